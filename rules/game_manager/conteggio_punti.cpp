// The settlement of a hand closed by a seat: both sides scored, the score
// panel shows who closed and the sheet, the totals go to the match, and the
// settled hands are counted for the store's review prompt.
#include "platform/settings_store.h"
#include "rules/conteggio_smazzata.h"
#include "rules/fine_partita.h"
#include "rules/game_manager/punteggio_scena.h"
#include "rules/game_manager/statistiche_partita.h"
#include "table/game_manager.h"
#include "table/servizi_menu.h"

void GameManager::calcolo_punteggi(int giocatore_che_ha_chiuso) {
    apri_pannello_punteggio();
    const int S = calcola_punteggio_tutte_le_liste();
    const int N = calcola_punteggio_tutte_le_liste_nord();
    scena.panel_giocatore.set_active(false);
    scena.panel_giocatore_nord.set_active(false);
    scena.button_msg.set_active(false);

    const punteggio_scena::lati l = punteggio_scena::lati_di(*this, S, N);
    const rules::foglio_punteggio f =
        rules::calcolo_punteggi(giocatore_che_ha_chiuso, numero_di_giocatori_totali, l.sud, l.nord,
                                punteggio_scena::nomi_di(*this), punteggio_scena::testi_di(*this));
    if (f.conteggiata) punteggio_scena::scrivi_foglio(*this, f);

    const int n = rules::conta_smazzata_chiusa(platform::settings());
    if (rules::chiedi_recensione(n)) menu_del_tavolo().review_now_funt();
}
