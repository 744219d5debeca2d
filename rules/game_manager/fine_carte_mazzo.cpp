// The settlement of a hand ended by the exhausted stock: table points and
// missed pots only, then the match-end test and, when the match goes on, the
// next hand.
#include "platform/log.h"
#include "rules/conteggio_smazzata.h"
#include "rules/fine_partita.h"
#include "rules/game_manager/punteggio_scena.h"
#include "table/game_manager.h"

// The order carries the result: both sides are scored from the melds, writing the sheet stores the
// new totals, and only then can the match-end test compare them with the target.
void GameManager::calcolo_punteggi_fine_carte() {
    apri_pannello_punteggio();
    const int S = calcola_punteggio_tutte_le_liste();
    const int N = calcola_punteggio_tutte_le_liste_nord();
    scena.panel_giocatore.set_active(false);
    scena.panel_giocatore_nord.set_active(false);
    scena.button_msg.set_active(false);

    const punteggio_scena::lati l = punteggio_scena::lati_di(*this, S, N);
    punteggio_scena::scrivi_foglio(
        *this, rules::calcolo_punteggi_fine_carte(numero_di_giocatori_totali, l.sud, l.nord,
                                                  punteggio_scena::nomi_di(*this),
                                                  punteggio_scena::testi_di(*this)));

    const bool finita = verifica_se_partita_finita();
    platform::log::write(std::string("partita_finita con fine carte: ") +
                         (finita ? "True" : "False"));
    // The routine to cancel is named by table size, while the flag below is set for both sizes,
    // despite the 4 in its name.
    cancel(numero_di_giocatori_totali == 4 ? "controlla_carte_avversario4"
                                           : "controlla_carte_avversario");
    in_corso.controlla_carte_avversario4_bloccato = true;
    // A finished match skips this block, so no new hand is prepared under the final result. The
    // next seat is worked out from giocatore_attivo as it stands after the preparation call.
    if (!finita) {
        platform::log::write("facciamo un altra smazzata");
        preparazione_smazzata_successiva();
        giocatore_attivo = rules::giocatore_attivo_prossima_smazzata(
            numero_di_giocatori_totali, posizione_al_tavolo, giocatore_attivo);
    }
    platform::log::write("finite carte nel mazzo");
}
