// The after-discard step, one for every seat: the local player's runs when
// the discard is tapped, the other seats' when their card lands on the pile.
// An exhausted stock ends the hand; otherwise the seat's pot state may close
// the hand or give the seat a pot; then the turn passes.
#include <string>

#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

void GameManager::dopo_scarto_di(int seat) {
    const bool locale = seat == 1;
    // The local card spaces the pile itself when it lands.
    if (!locale) spaziatura_pila_se_non_entra();
    if (seat == 3) rimoduliamo_spazio_carte_nord();
    // A discard onto a hand or a match that is already over settles
    // nothing a second time.
    const bool gia_finita = is_gameover || in_corso.smazzata_terminata;
    if (!gia_finita && scena.deck_tavolo.child_count() <= 2) {
        in_corso.controlla_carte_avversario4_bloccato = true;
        in_corso.smazzata_terminata = true;
        calcolo_punteggi_fine_carte();
    }
    if (!locale) aggiorna_conteggi_carte();
    if (gia_finita || in_corso.smazzata_terminata) return;

    const std::string stato = ottobre22_controlla_pozzetto(false, seat);
    if (stato == rules::smazzata_terminata) {
        calcolo_punteggi(seat);
        const bool finita = verifica_se_partita_finita();
        cancel("controlla_carte_avversario");
        in_corso.controlla_carte_avversario4_bloccato = true;
        if (!finita) {
            preparazione_smazzata_successiva();
            // The 2-player first mover of the next hand; a 4-player hand and
            // a hand against the computer settle theirs when they start.
            if (seat == 1 || seat == 3) giocatore_attivo = posizione_al_tavolo == 1 ? 3 : 1;
        }
        return;
    }
    if (stato == rules::pozzetto_non_al_volo)
        prende_pozzetto(rules::pozzetto_da_prendere(pozzetti), seat, false);

    // Online the local turn passes when the server accepts the discard.
    if (locale && !contro_computer) return;
    if (seat == 3) in_corso.carta_pescata_da_nord = false;
    cambia_turno_giocatore();
}
