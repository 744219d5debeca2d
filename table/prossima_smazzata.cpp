// The hands after the first: the table is cleared, the per-hand state reset,
// the first mover settled and the next deal started, 10 s after the hand
// before was settled; online the server hears of the new hand at 7 s.
#include <string>

#include "online/server_gioco.h"
#include "platform/button.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/text.h"
#include "table/game_manager.h"

platform::Routine GameManager::inizia_successiva_smazzata() {
    co_await platform::wait_seconds(10);
    scena.panel_punteggio.set_active(false);
    inizializzo_il_campo();
    inizio_smazzata_successiva();
}

platform::Routine GameManager::prepara_nuova_smazzata(std::string password) {
    if (contro_computer) co_return;
    co_await platform::wait_seconds(7);
    const platform::Form campi{{"password_game", password},
                               {"action", "6"},
                               {"players", numero_di_giocatori_totali == 4 ? "4" : "2"}};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("generate_deck.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (risposta.ok())
        platform::log::write("prepara_nuova_smazzata notificato al server");
    else
        platform::log::write("errore nella prepara_nuova_smazzata: " + risposta.message);
}

void GameManager::inizializzo_il_campo() {
    auto svuota = [](SceneObject& area) {
        // destroy() takes the child out of the list at once.
        while (area.child_count() > 0) platform::destroy(*area.child(area.child_count() - 1));
    };
    svuota(scena.giocate_est_ovest);
    svuota(scena.giocate_sud_nord);
    svuota(scena.carte_mano_giocatore_tavolo);
    svuota(scena.carte_mano_nord_tavolo);
    if (numero_di_giocatori_totali == 4) {
        svuota(scena.carte_mano_est_tavolo);
        svuota(scena.carte_mano_ovest_tavolo);
    }
    svuota(scena.carte_in_terra_tavolo);
    svuota(scena.pozzetto1_tavolo);
    svuota(scena.pozzetto2_tavolo);
    svuota(scena.deck_tavolo);

    pozzetti.giocatore_sud_pozzetto_preso = false;
    pozzetti.giocatore_nord_pozzetto_preso = false;
    if (numero_di_giocatori_totali == 4) {
        pozzetti.giocatore_sud_nord_pozzetto_preso = false;
        pozzetti.giocatore_est_ovest_pozzetto_preso = false;
    }
}

void GameManager::inizio_smazzata_successiva() {
    const bool quattro = numero_di_giocatori_totali == 4;
    azzera_smazzata();
    scena.panel_giocatore_nord.set_active(true);
    scena.button_msg.set_active(true);
    ++smazzata;
    if (quattro) {
        scena.panel_giocatore_est.set_active(true);
        scena.panel_giocatore_ovest.set_active(true);
    }
    scena.pozzetto_preso_spia.set_active(false);

    // Against the computer the local player opens every later hand. The seat
    // left by the end of the hand follows the online rule, which reads the
    // table position, and a position left over from an earlier online match
    // must neither hand the first turn to the computer nor leave the pile
    // without its discard handler.
    if (contro_computer) giocatore_attivo = 1;
    if (platform::Button* pila = pulsante_di(scena.carte_in_terra_tavolo)) {
        pila->remove_all_listeners();
        if (giocatore_attivo == 1) aggiungi_scarto_alla_pila();
    }

    scena.punti_giocatore.set_text("");
    scena.punti_avversario.set_text("");

    if (!quattro) {
        segna_primo_di_mano_due_giocatori();
        PlayCards();
        return;
    }

    player_di_mano = 1;
    giocatore_attivo = giocatore_attivo_calcola(posizione_al_tavolo);
    if (giocatore_attivo > 4) giocatore_attivo -= 4;
    platform::log::write("inizio_smazzata_successiva giocatore_attivo: " +
                         std::to_string(giocatore_attivo));
    if (giocatore_attivo < 1 || giocatore_attivo > 4) {
        PlayCards();
        return;
    }
    if (giocatore_attivo == 1)
        cancel("controlla_carte_avversario4");
    else
        schedule("controlla_carte_avversario4", 5, 5, [this] { controlla_carte_avversario4(); });
    // The seat left by the end of the hand may not be the first mover's: the
    // local player who opens the hand needs the pile's discard handler.
    if (giocatore_attivo == 1) aggiungi_scarto_alla_pila();
    siedi_quattro_giocatori();
    for (int seat = 1; seat <= 4; ++seat) evidenzia_mano(*area_di(seat), seat == giocatore_attivo);
    PlayCards();
}
