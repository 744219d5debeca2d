// The reports that tell the game server how an online match ends (the match
// reports of generate_deck.php), and every way out of the table scene: the
// forfeit and time-out handling, the exit routine with its warning, the
// abandon button, the score panel's buttons, the release of the lobby seat
// and the interstitial on the way out.
#include <cstdio>
#include <string>

#include "online/server_gioco.h"
#include "platform/ads.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/servizi_menu.h"

namespace {

constexpr int action_match_over = 2;
constexpr int action_forfeit = 4;
constexpr int action_time_out = 5;
constexpr int action_abandon = 7;

std::string giocatori_del_campo() {
    return GameManager::numero_di_giocatori_totali == 4 ? "4" : "2";
}

// The culture's general date and time, as the menu sets it: en-US,
// month/day/year with a 12-hour time and its seconds.
std::string data_generale() {
    const platform::LocalDateTime d = platform::date_clock::local_now();
    const int ora = d.hour % 12 == 0 ? 12 : d.hour % 12;
    char testo[40];
    std::snprintf(testo, sizeof testo, "%d/%d/%04d %d:%02d:%02d %s", d.month, d.day, d.year, ora,
                  d.minute, d.second, d.hour < 12 ? "AM" : "PM");
    return testo;
}

}  // namespace

platform::Routine GameManager::game_over(std::string password) {
    if (contro_computer) co_return;
    const platform::Form campi{{"password_game", password},
                               {"action", std::to_string(action_match_over)},
                               {"players", giocatori_del_campo()}};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("generate_deck.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (risposta.ok())
        platform::log::write("game over notificato al server");
    else
        platform::log::write("errore nel gameover: " + risposta.message);
}

platform::Routine GameManager::time_out_funct(std::string password, int accepted) {
    if (contro_computer) co_return;
    const platform::Form campi{{"password_game", password},
                               {"action", std::to_string(accepted)},
                               {"players", giocatori_del_campo()}};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("generate_deck.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (risposta.ok())
        platform::log::write("time out notificato al server");
    else
        platform::log::write("errore action " + std::to_string(accepted) + ": " + risposta.message);
}

void GameManager::game_over_funct(const std::string& password) {
    start_routine(game_over(password));
}

void GameManager::time_out_fu() {
    start_routine(time_out_funct(password_game, action_time_out));
}

void GameManager::gameover(int looser) {
    std::string messaggio;
    if (numero_di_giocatori_totali == 2) {
        if (!contro_computer) start_routine(time_out_funct(password_game, action_forfeit));
        if (looser == 1) {
            cancel("controlla_carte_avversario");
            start_routine(game_over(password_game));
            messaggio = hai_abbandonato_gioco_str;
            if (contro_computer)
                start_routine(PostScores(enemyname, 1000000, data_generale(), playername,
                                         punti_giocatore_nord, punti_giocatore_sud));
        } else if (looser == 3) {
            cancel("controlla_carte_avversario");
            messaggio = frase("avversario_abbandonato_gioco");
        }
    } else if (numero_di_giocatori_totali == 4) {
        start_routine(time_out_funct(password_game, action_forfeit));
        if (looser == 1) {
            cancel("controlla_carte_avversario4");
            start_routine(game_over(password_game));
            messaggio = hai_abbandonato_gioco_str;
        } else if (looser >= 2 && looser <= 4) {
            cancel("controlla_carte_avversario4");
            messaggio = frase("avversario_abbandonato_gioco");
            static const char* const posti[] = {"OVEST", "NORD", "EST"};
            platform::log::write(std::string("l'avversario ") + posti[looser - 2] +
                                 " ha impiegato troppo tempo a giocare");
        }
    } else {
        return;
    }
    start_routine(esci_gioco(messaggio));
}

platform::Routine GameManager::esci_gioco(std::string messaggio) {
    platform::log::write("esci_gioco");
    menu_del_tavolo().pause_in_app_messages(false);
    platform::log::write("messaggio warning: " + messaggio);
    if (scena.panel_warning.child_count() > 0)
        if (auto* t = scena.panel_warning.child(0)->get_component<Text>()) t->set_text(messaggio);
    scena.panel_warning.set_active(true);
    const bool hai_abbandonato = messaggio == hai_abbandonato_gioco_str;
    scena.faccia_triste.set_active(hai_abbandonato);
    co_await platform::wait_seconds(2);
    scena.faccia_triste.set_active(false);
    menu_del_tavolo().openscorepanel(pannello_al_ritorno());
    if (!hai_abbandonato && messaggio != momentaneamente_disconnesso_str) mostro_interstitial();
    if (platform::Engine* e = engine()) e->load_scene("menu_scene");
}

void GameManager::btn_abbandona_gioco_rosso_cliccked() {
    platform::log::write("btn_abbandona_gioco_rosso_cliccked");
    menu_del_tavolo().openscorepanel(pannello_al_ritorno());
    cancel(numero_di_giocatori_totali == 4 ? "controlla_carte_avversario4"
                                           : "controlla_carte_avversario");
    start_routine(esci_gioco(hai_abbandonato_gioco_str));
    if (!contro_computer) {
        start_routine(time_out_funct(password_game, action_abandon));
        start_routine(game_over(password_game));
    }
}

namespace {
// The controller's object goes at once, and with it every routine of the
// table; the reports already posted still reach the server (a request nobody
// waits for runs to its end). The menu loads at the end of this frame.
void lascia_il_tavolo(GameManager& gm, bool con_resa) {
    platform::Engine* engine = gm.engine();
    // The reports go out first: a destroyed controller starts no routine.
    if (con_resa) gm.gameover(1);
    platform::destroy(gm.object());
    menu_del_tavolo().openscorepanel(gm.pannello_al_ritorno());
    platform::log::write("PauseInAppMessages(false)");
    menu_del_tavolo().pause_in_app_messages(false);
    if (engine != nullptr) engine->load_scene("menu_scene");
}
}  // namespace

void GameManager::esci_gioco_da_punteggiPanel() {
    platform::log::write("esci_gioco_da_punteggiPanel");
    lascia_il_tavolo(*this, true);
}

void GameManager::indietro_gioco_da_punteggiPanel() {
    lascia_il_tavolo(*this, false);
}

platform::Routine GameManager::alza_dal_tavolo_se_seduto_cour() {
    platform::log::write("alza_dal_tavolo_se_seduto_cour");
    const std::string script = numero_di_giocatori_totali == 4
                                   ? "seduta_al_tavolo_notifications4players.php"
                                   : "seduta_al_tavolo_notifications4.php";
    const platform::Form campi{{"author", server_gioco::id_giocatore().value_or("")},
                               {"tavolo", password_game},
                               {"rimuovi", std::to_string(posizione_al_tavolo)}};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo(script, campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (risposta.ok())
        platform::log::write("results alza_dal_tavolo_se_seduto_cour: " + risposta.text());
    else
        platform::log::write("results alza_dal_tavolo_se_seduto_cour: " + risposta.message);
}

void GameManager::mostro_interstitial() {
    platform::log::write("mostro_interstitial");
    if (platform::ads::interstitial_loaded())
        platform::ads::show_interstitial();
    else
        platform::log::write("interstitial non caricato");
}

void GameManager::rate_me() {
    // The desktop has no store: the stand-in only says where it would go.
    platform::log::write("rate_me: pagina dello store");
    platform::settings().set_int("Rated_playstore", 1);
}

void GameManager::fine_partita_fuori_sincrono(const std::string& motivo) {
    if (is_gameover) return;
    platform::log::write("partita fuori sincrono: " + motivo);
    is_gameover = true;
    cancel(numero_di_giocatori_totali == 4 ? "controlla_carte_avversario4"
                                           : "controlla_carte_avversario");
    in_corso.controlla_carte_avversario4_bloccato = false;
    // Reported as an abandonment, so that every other device leaves at its
    // next poll instead of waiting for this seat's time to run out.
    start_routine(time_out_funct(password_game, action_abandon));
    start_routine(game_over(password_game));
    start_routine(esci_gioco(frase("partita_fuori_sincrono")));
}
