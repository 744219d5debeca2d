// The match-end test after every settlement: a side that has won ends the
// match on this device, and the result goes to the statistics, the local
// history, the game server and the score post.
#include "rules/fine_partita.h"
#include "platform/clock.h"
#include "platform/settings_store.h"
#include "rules/game_manager/punteggio_scena.h"
#include "rules/game_manager/statistiche_partita.h"
#include "rules/storico_punteggi.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

bool GameManager::verifica_se_partita_finita() {
    const rules::esito_partita esito = rules::verifica_se_partita_finita(
        punti_giocatore_sud, punti_giocatore_nord, punteggio_finale_obbiettivo);
    if (esito == rules::esito_partita::in_corso) return false;
    const bool vinta = esito == rules::esito_partita::vinta;

    titolo_pannello_punteggio(vinta ? hai_vinto_str : hai_perso_str);
    pronuncia_frase(vinta ? "hai_vinto" : "hai_perso");
    // A lost match leaves the timer running; its expiry does nothing once
    // the match is over.
    if (vinta)
        if (timer_game_script* t = timer_script()) t->stopTime();
    start_routine(time_out_funct(password_game, 5));
    start_routine(game_over(password_game));
    if (vinta) scena.native_share_btn.set_active(true);
    scena.Button_continua_panel_punteggio.set_active(false);
    is_gameover = true;
    scena.abbandona_btn.set_active(false);
    scena.monete_image.set_active(vinta);
    if (vinta) scena.button_rivincita.set_active(false);

    const std::string record = rules::local_history_record(
        punti_giocatore_sud, punti_giocatore_nord,
        rules::data_storico(platform::date_clock::local_now()),
        rules::nomi_del_record(numero_di_giocatori_totali, punteggio_scena::nomi_di(*this)));
    const std::string data = rules::data_punteggio(platform::date_clock::local_now());
    const rules::statistiche_registrate stat =
        rules::registra_fine_partita(platform::settings(), esito, record);

    if (UseHScore) {
        if (!vinta) enemyname = rules::nome_avversario_post(esito, enemyname);
        start_routine(PostScores(playername, stat.punti_classifica, data, enemyname,
                                 punti_giocatore_nord, punti_giocatore_sud));
    }
    mostro_interstitial();
    return true;
}
