/*
 * Counts the active seat's turn down to endTime, shows the seconds left and acts once they run
 * out. restartTime and stopTime switch the countdown; while it runs, updateTime does the work of a
 * frame and next_update_due tells the engine when that work is next needed. Out of time, the local
 * seat 1 gets an automatic move online but loses the match against the computer, and a person more
 * than ten seconds late counts as gone. The turn, the kind of opponent and the end of the game are
 * read from GameManager's statics.
 */
#include "table/timer_game_script.h"

#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "table/game_manager.h"

float timer_game_script::timeLeft = 0;
int timer_game_script::max_time = 15;

namespace {
// The variable exists only so that its initialiser registers the hook at program start. The hook
// repeats the two defaults above, so a new default must be changed in both places.
[[maybe_unused]] const bool statics_iniziali = [] {
    platform::register_reset_hook("timer_game_script", [] {
        timer_game_script::timeLeft = 0;
        timer_game_script::max_time = 15;
    });
    return true;
}();

GameManager* controller_di(const platform::SceneObject* o) {
    return o != nullptr ? o->get_component<GameManager>() : nullptr;
}

std::string nome_seat(int giocatore) {
    switch (giocatore) {
        case 1:
            return "Sud";
        case 2:
            return "Ovest";
        case 3:
            return "Nord";
        case 4:
            return "Est";
        default:
            return "";
    }
}
}  // namespace

void timer_game_script::on_start() {
    platform::log::write("first start timer max:" + std::to_string(max_time));
    // Counting begins only with a restartTime after this point; one made earlier is switched off
    // here.
    keepTime = false;
    endTime = static_cast<float>(time()) + static_cast<float>(max_time);
    if (textMesh == nullptr) textMesh = get_component<platform::Text>();
    const GameManager* gm = controller_di(gameController);
    ha_abbandonato = gm != nullptr ? gm->frase("ha_abbandonato")
                                   : platform::localisation().text("ha_abbandonato");
}

void timer_game_script::on_update() {
    if (keepTime) updateTime();
}

double timer_game_script::next_update_due(double now) const {
    if (!keepTime) return not_due;
    const platform::Engine* e = engine();
    if (e == nullptr) return now;
    // What updateTime would do in the next frame, reckoned as it reckons.
    const platform::Clock& clock = e->clock();
    const float left = endTime - static_cast<float>(clock.time_of(clock.frame() + 1));
    const int giocatore = GameManager::giocatore_attivo;
    const bool turno_del_computer = GameManager::contro_computer && giocatore != 1;
    // These tests mirror the branches of updateTime, so a condition changed there must change here
    // too, or a step may come late.
    if (left < 0 && giocatore == 1 && !GameManager::is_gameover) return now;
    if (left < -10 && !turno_del_computer && !bloccato) return now;
    if (left < 11 && invoca_tick && giocatore == 1) return now;
    const int secondi = static_cast<int>(std::nearbyint(left));
    if (textMesh != nullptr && textMesh->text() != "<b>" + std::to_string(secondi) + "</b>")
        return now;
    // Otherwise the first of the moments at which one of those begins, a
    // little early: from there every frame is asked again.
    constexpr double anticipo = 0.05;
    // With endTime 100 and 7.3 seconds left, 7 is shown. It turns to 6 when 6.5 are left, at 93.5,
    // so the next call is due at 93.45.
    double prossimo = endTime - (secondi - 0.5) - anticipo;  // the next second shown
    if (invoca_tick && giocatore == 1) prossimo = std::min(prossimo, endTime - 11.0 - anticipo);
    if (giocatore == 1 && !GameManager::is_gameover)
        prossimo = std::min(prossimo, endTime - anticipo);
    if (!turno_del_computer && !bloccato) prossimo = std::min(prossimo, endTime + 10.0 - anticipo);
    return prossimo;
}

void timer_game_script::restartTime() {
    keepTime = true;
    endTime = static_cast<float>(time()) + static_cast<float>(max_time);
}

void timer_game_script::restartTime(int tempo) {
    keepTime = true;
    endTime = static_cast<float>(time()) + static_cast<float>(tempo);
    cancel("suona_secondo");
    invoca_tick = true;
    platform::log::write("restart time per: " + std::to_string(tempo));
}

// Arms the tick again, so even a plain restartTime after a stop can sound it.
void timer_game_script::stopTime() {
    invoca_tick = true;
    keepTime = false;
    cancel("suona_secondo");
}

void timer_game_script::suona_secondo() {
    if (audiosource != nullptr) audiosource->play_one_shot(tik_clock);
}

void timer_game_script::mostra_abbandono(const std::string& testo) {
    if (panel_warning == nullptr) return;
    if (panel_warning->child_count() > 0)
        if (auto* t = panel_warning->child(0)->get_component<platform::Text>()) t->set_text(testo);
    panel_warning->set_active(true);
}

platform::Routine timer_game_script::notifica_abbandono() {
    co_await platform::wait_seconds(3);
    if (platform::Engine* e = engine()) e->load_scene("menu_scene");
    platform::destroy(object());
}

void timer_game_script::updateTime() {
    GameManager* gm = controller_di(gameController);
    timeLeft = endTime - static_cast<float>(time());
    // The seat is read once, so the checks below still concern the seat whose time was measured,
    // even if the automatic move passes the turn.
    const int giocatore = GameManager::giocatore_attivo;

    if (timeLeft < 0 && GameManager::contro_computer && giocatore == 1 &&
        !GameManager::is_gameover) {
        // Set before anything else, this makes the branch run once: later frames fail its
        // condition while the notice waits its three seconds.
        GameManager::is_gameover = true;
        platform::log::write("hai abbandonato contro pc");
        mostra_abbandono("SUD " + ha_abbandonato);
        cancel("suona_secondo");
        start_routine(notifica_abbandono());
        return;
    }

    if (timeLeft < 0 && giocatore == 1 && !GameManager::is_gameover) {
        if (gm != nullptr) gm->mossa_automatica();
        // Without a new end moment timeLeft would stay below zero and the automatic move would be
        // repeated on every frame. It follows the move, so these five seconds replace any time the
        // move may have set.
        restartTime(5);
        if (gm != nullptr) gm->disattivo_carte_giocatore_funct();
    }

    // The computer's turn is paced by its own pauses, which can outlast the
    // turn time when it lays many melds; only a person can walk away.
    const bool turno_del_computer = GameManager::contro_computer && giocatore != 1;
    // With a turn of 15 seconds this is reached 25 seconds after restartTime.
    if (timeLeft < -10 && !turno_del_computer) {
        if (!GameManager::is_gameover && !bloccato) {
            GameManager::is_gameover = true;
            mostra_abbandono(nome_seat(giocatore) + " " + ha_abbandonato);
            start_routine(notifica_abbandono());
            if (gm != nullptr) {
                gm->time_out_fu();
                gm->game_over_funct(GameManager::password_game);
            }
            platform::log::write("game over da notificare al server");
        }
        // Set even if the game was already over, so next_update_due stops asking for frames on
        // account of this branch.
        bloccato = true;
    }

    // Halves go to the even number, as the shown seconds always have.
    timeLeft = std::nearbyint(timeLeft);
    const int secondi = static_cast<int>(timeLeft);
    if (textMesh != nullptr) textMesh->set_text("<b>" + std::to_string(secondi) + "</b>");

    // timeLeft is already rounded here, so the tick starts when 10 is shown, from 10.5 seconds
    // left. Clearing invoca_tick keeps later frames from scheduling it again.
    if (timeLeft < 11 && invoca_tick && giocatore == 1) {
        schedule("suona_secondo", 0.001, 1, [this] { suona_secondo(); });
        invoca_tick = false;
    }
}
