// Stand-ins for the online synchronisation until it lands: nothing reaches
// the game server. A discard notice is taken as accepted in the next frame,
// which is when the real one would pass the turn at the earliest. The exit
// routine and the abandon button are whole: against the computer they send
// nothing anyway.
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/servizi_menu.h"

namespace {
// The code is taken by value because the caller's string is gone by the time the routine resumes.
// gm is a reference and has to outlive the wait.
platform::Routine accetta_scarto(GameManager& gm, std::string codice) {
    co_await platform::next_frame();
    // Read after the frame's wait, so a match or hand that ended meanwhile passes no turn. The pot
    // marker 1 is shorter than four characters and passes none either.
    if (!GameManager::is_gameover && !gm.in_corso.smazzata_terminata && codice.size() >= 4)
        gm.cambia_turno_giocatore();
}
}  // namespace

void GameManager::notifica_gioco_al_server(SceneObject* scarto, int pozzetto_preso) {
    if (contro_computer) return;
    const std::string codice =
        scarto == nullptr
            ? ""
            : (pozzetto_preso == 1 && scarto->name() == "nulla" ? "1" : scarto->name());
    platform::log::write("notifica_gioco_al_server: " + codice);
    // Melds without a discard start no routine, so the turn stays with the player.
    if (scarto != nullptr) start_routine(accetta_scarto(*this, codice));
}

platform::Routine GameManager::notifica_presa_mazzo_o_scarti_al_server_cour(int da_notificare) {
    platform::log::write("notifica_presa_mazzo_o_scarti_al_server_cour: " +
                         std::to_string(da_notificare));
    // Makes the body a coroutine, which is how it yields a Routine without returning one.
    co_return;
}

void GameManager::controlla_carte_avversario() {}

void GameManager::controlla_carte_avversario4() {}

platform::Routine GameManager::game_over(std::string password) {
    platform::log::write("game_over: " + password);
    co_return;
}

platform::Routine GameManager::alza_dal_tavolo_se_seduto_cour() {
    platform::log::write("alza_dal_tavolo_se_seduto_cour");
    co_return;
}

// Shows the message for two seconds, then loads the menu. messaggio is held by value since it is
// compared again after the wait.
platform::Routine GameManager::esci_gioco(std::string messaggio) {
    platform::log::write("esci_gioco");
    menu_del_tavolo().pause_in_app_messages(false);
    platform::log::write("messaggio warning: " + messaggio);
    if (scena.panel_warning.child_count() > 0)
        if (auto* t = scena.panel_warning.child(0)->get_component<Text>()) t->set_text(messaggio);
    scena.panel_warning.set_active(true);
    // The text itself tells the cases apart: a caller reporting an abandonment must pass
    // hai_abbandonato_gioco_str unchanged, or the sad face stays hidden and an interstitial may
    // show.
    const bool hai_abbandonato = messaggio == hai_abbandonato_gioco_str;
    scena.faccia_triste.set_active(hai_abbandonato);
    co_await platform::wait_seconds(2);
    scena.faccia_triste.set_active(false);
    menu_del_tavolo().openscorepanel(1);
    if (!hai_abbandonato && messaggio != momentaneamente_disconnesso_str) mostro_interstitial();
    if (platform::Engine* e = engine()) e->load_scene("menu_scene");
}

void GameManager::btn_abbandona_gioco_rosso_cliccked() {
    platform::log::write("btn_abbandona_gioco_rosso_cliccked");
    menu_del_tavolo().openscorepanel(1);
    cancel(numero_di_giocatori_totali == 4 ? "controlla_carte_avversario4"
                                           : "controlla_carte_avversario");
    // The exit suspends for its two seconds, so the reports below start before the menu is loaded.
    start_routine(esci_gioco(hai_abbandonato_gioco_str));
    if (!contro_computer) {
        start_routine(time_out_funct(password_game, 7));
        start_routine(game_over(password_game));
    }
}
