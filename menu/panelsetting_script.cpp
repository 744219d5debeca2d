/*
 * Works the settings panel at the table. Once collega has bound the controls, each showing starts
 * a routine that brings stored values back into the switches, and every switch handler reads its
 * switch and writes the result to the settings store. Sorting and voices also go to GameManager's
 * statics and music to the running match, so these take effect during play. Both arrows end in
 * set_sfondo, which updates preview, store and table.
 */
#include "menu/panelsetting_script.h"

#include "menu/network_manager.h"
#include "menu/pannello_impostazioni.h"
#include "platform/button.h"
#include "platform/push.h"
#include "platform/settings_store.h"
#include "table/game_manager.h"

namespace {
// A switch that was never set counts as off, so its handler would store 0.
bool stato(const platform::Toggle* t) {
    return t != nullptr && t->is_on();
}
}  // namespace

// The members of p are references, so the pointers taken here lead to the controls themselves and
// outlast p. Call this before the panel first shows, or on_created finds no preview to fill.
void panelsetting_script::collega(const menu::pannello_impostazioni& p) {
    autoreorder_Toggle = &p.autoreorder_Toggle;
    music_Toggle = &p.music_Toggle;
    voices_Toggle = &p.voices_Toggle;
    score_Toggle = &p.score_Toggle;
    notification_Toggle = &p.notification_Toggle;
    anteprima_sfondo = &p.anteprima_sfondo;
    // The handlers take no argument and read the switch themselves, so the reported value is
    // dropped.
    auto interruttore = [this](platform::Toggle* t, void (panelsetting_script::*handler)()) {
        t->add_listener([this, handler](bool) { (this->*handler)(); });
    };
    interruttore(autoreorder_Toggle, &panelsetting_script::ChangeToggleValueReorder);
    interruttore(music_Toggle, &panelsetting_script::ChangeToggleValueMusic);
    interruttore(voices_Toggle, &panelsetting_script::ChangeToggleValueVoices);
    interruttore(notification_Toggle, &panelsetting_script::ChangeToggleValueNotification);
    interruttore(score_Toggle, &panelsetting_script::ChangeToggleValueHighScore);
    p.select_left_sfondo.add_listener([this] { select_left_sfondo(); });
    p.select_right_sfondo.add_listener([this] { select_right_sfondo(); });
}

// Later steps change this copy and the store, not the menu's static; the menu reads the store
// again in its on_start.
void panelsetting_script::on_created() {
    // The background the menu showed last.
    sfondo_index = NetworkManager::sfondo_index;
    if (anteprima_sfondo != nullptr)
        menu::anteprima(*anteprima_sfondo, sfondo_index, sfondi_legnosi);
}

void panelsetting_script::on_enabled() {
    start_routine(inizializzo_toggle());
}

platform::Routine panelsetting_script::inizializzo_toggle() {
    co_await platform::wait_seconds(0.5);
    platform::SettingsStore& s = platform::settings();
    // A key never stored leaves the switch as the scene set it. Any stored value but 0 means on.
    auto applica = [&s](const char* key, platform::Toggle* t) {
        if (s.has_key(key) && t != nullptr) t->set_on(s.get_int(key, 1) != 0);
    };
    applica("ToggleValueautoreorder", autoreorder_Toggle);
    // Set directly, so the match gets the stored value even when no switch is bound.
    if (s.has_key("ToggleValueautoreorder"))
        GameManager::autoreorder = s.get_int("ToggleValueautoreorder", 1) != 0;
    applica("ToggleValueScore", score_Toggle);
    applica("ToggleValueVoices", voices_Toggle);
    if (s.has_key("ToggleValueVoices"))
        GameManager::UseVoices = s.get_int("ToggleValueVoices", 1) != 0;
    applica("ToggleValueNotification", notification_Toggle);
}

void panelsetting_script::ChangeToggleValueReorder() {
    const bool on = stato(autoreorder_Toggle);
    platform::settings().set_int("ToggleValueautoreorder", on ? 1 : 0);
    GameManager::autoreorder = on;
}

void panelsetting_script::ChangeToggleValueMusic() {
    const bool on = stato(music_Toggle);
    // Without a match object the choice is only stored.
    if (game_manager_obj != nullptr) {
        if (auto* gm = game_manager_obj->get_component<GameManager>())
            gm->scena.audio_music.set_muted(!on);
    }
    platform::settings().set_int("ToggleValueMusic", on ? 1 : 0);
}

void panelsetting_script::ChangeToggleValueVoices() {
    const bool on = stato(voices_Toggle);
    platform::settings().set_int("ToggleValueVoices", on ? 1 : 0);
    GameManager::UseVoices = on;
}

void panelsetting_script::ChangeToggleValueNotification() {
    const bool on = stato(notification_Toggle);
    platform::push::set_push_enabled(on);
    platform::settings().set_int("ToggleValueNotification", on ? 1 : 0);
}

void panelsetting_script::ChangeToggleValueHighScore() {
    // The match in progress keeps its own flag; the next launch reads this.
    platform::settings().set_int("ToggleValueScore", stato(score_Toggle) ? 1 : 0);
}

void panelsetting_script::select_right_sfondo() {
    // The step wraps round, so the index stays within the range that the preview accepts.
    sfondo_index = menu::sfondo_a_destra(sfondo_index);
    set_sfondo(sfondo_index);
}

void panelsetting_script::select_left_sfondo() {
    sfondo_index = menu::sfondo_a_sinistra(sfondo_index);
    set_sfondo(sfondo_index);
}

void panelsetting_script::set_sfondo(int index) {
    if (anteprima_sfondo != nullptr) menu::anteprima(*anteprima_sfondo, index, sfondi_legnosi);
    // Stored before the table is told: imposta_sfondo receives no index, and by the time it runs
    // the settings already hold the new one.
    platform::settings().set_int("sfondo_lastSelected", index);
    if (game_manager_obj != nullptr) {
        if (auto* gm = game_manager_obj->get_component<GameManager>()) gm->imposta_sfondo();
    }
}
