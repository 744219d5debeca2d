// The automatic move of an idle online player and the pause compensation.
// When the local turn's time runs out the app moves for the player: a random
// draw first, then, at the next expiry 5 s later, a random discard, each told
// to the server by the ordinary notices. Time spent with the app paused is
// taken off the running turn.
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "table/dragable.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

void GameManager::mossa_automatica() {
    platform::log::write("mossa automatica");
    // The discard already made waits for the server; a second one would
    // discard twice.
    if (in_corso.scarto_in_attesa_del_server) {
        platform::log::write("mossa automatica: lo scarto aspetta il server");
        return;
    }
    notifica_warning_info_funct("Computer");
    if (giocatore_ha_pescato_o_raccolto) {
        platform::log::write("gestisci_scarto_carta_btn automatico");
        SceneObject& mano = scena.carte_mano_giocatore_tavolo;
        // Only while a pot is on its way can the hand be empty: nothing to
        // discard until it lands.
        if (mano.child_count() == 0) {
            platform::log::write("mossa automatica: nessuna carta in mano");
            return;
        }
        const int carta_acaso = platform::random::range(0, static_cast<int>(mano.child_count()));
        platform::log::write("carta_acaso:" + std::to_string(carta_acaso));
        for (const auto& c : mano.children()) {
            if (dragable* d = c->get_component<dragable>(); d != nullptr && d->cliccked) {
                d->cliccked = false;
                d->abbassa_carta();
            }
        }
        if (dragable* d =
                mano.child(static_cast<std::size_t>(carta_acaso))->get_component<dragable>())
            d->cliccked = true;
        gestisci_scarto_carta_btn();
        return;
    }
    platform::log::write("pesca_carta_dal_mazzo automatico");
    const int scelta = platform::random::range(0, 2);
    platform::log::write("scelta:" + std::to_string(scelta));
    if (scelta == 1)
        pesca_carta_da_scarti();
    else
        pesca_carta_dal_mazzo();
    if (timer_game_script* t = timer_script()) t->restartTime(5);
}

void GameManager::on_application_pause(bool paused) {
    platform::log::write(std::string("OnApplicationPause: ") + (paused ? "true" : "false"));
    platform::Engine* e = engine();
    if (e == nullptr) return;
    const float adesso = static_cast<float>(e->clock().real_time_since_startup());
    if (paused) {
        partita_online.lastInterval = adesso;
        return;
    }
    partita_online.tempo_da_recuperare = adesso - partita_online.lastInterval;
    if (in_corso.smazzata_terminata) return;
    timer_game_script* t = timer_script();
    if (t == nullptr || timer_game_script::timeLeft <= 0) return;
    const float resta = timer_game_script::timeLeft - partita_online.tempo_da_recuperare;
    t->restartTime(static_cast<int>(std::trunc(resta)));
}
