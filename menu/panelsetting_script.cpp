#include "menu/panelsetting_script.h"

#include "assets/plain_backgrounds.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/settings_store.h"
#include "table/game_manager.h"

namespace {
bool stato(const platform::Toggle* t) {
    return t != nullptr && t->is_on();
}
}  // namespace

void panelsetting_script::collega_interruttori() {
    auto collega = [this](platform::Toggle* t, void (panelsetting_script::*handler)()) {
        if (t != nullptr) t->add_listener([this, handler](bool) { (this->*handler)(); });
    };
    collega(autoreorder_Toggle, &panelsetting_script::ChangeToggleValueReorder);
    collega(music_Toggle, &panelsetting_script::ChangeToggleValueMusic);
    collega(voices_Toggle, &panelsetting_script::ChangeToggleValueVoices);
    collega(notification_Toggle, &panelsetting_script::ChangeToggleValueNotification);
    collega(score_Toggle, &panelsetting_script::ChangeToggleValueHighScore);
}

void panelsetting_script::on_start() {
    // The menu keeps the stored choice as its own index; so does the panel.
    const int scelta = platform::settings().get_int("sfondo_lastSelected", 0);
    sfondo_index = scelta >= 0 && scelta <= 14 ? scelta : 0;
}

void panelsetting_script::on_enabled() {
    start_routine(inizializzo_toggle());
}

platform::Routine panelsetting_script::inizializzo_toggle() {
    co_await platform::wait_seconds(0.5);
    platform::SettingsStore& s = platform::settings();
    auto applica = [&s](const char* key, platform::Toggle* t) {
        if (s.has_key(key) && t != nullptr) t->set_on(s.get_int(key, 1) != 0);
    };
    applica("ToggleValueautoreorder", autoreorder_Toggle);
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
    // No push service in this build: the choice is only kept.
    platform::log::write(on ? "notifications on" : "notifications off");
    platform::settings().set_int("ToggleValueNotification", on ? 1 : 0);
}

void panelsetting_script::ChangeToggleValueHighScore() {
    // The match in progress keeps its own flag; the next launch reads this.
    platform::settings().set_int("ToggleValueScore", stato(score_Toggle) ? 1 : 0);
}

void panelsetting_script::select_right_sfondo() {
    sfondo_index = sfondo_index >= 14 ? 0 : sfondo_index + 1;
    set_sfondo(sfondo_index);
}

void panelsetting_script::select_left_sfondo() {
    sfondo_index = sfondo_index <= 0 ? 14 : sfondo_index - 1;
    set_sfondo(sfondo_index);
}

void panelsetting_script::set_sfondo(int index) {
    if (auto* anteprima = get_component<platform::Image>()) {
        if (index >= 0 && index <= 3) {
            const assets::Rgba& c =
                assets::plain_background_colours[static_cast<std::size_t>(index)];
            anteprima->picture = nullptr;
            anteprima->color = {c.r, c.g, c.b, c.a};
        } else if (index >= 4 && index <= 14) {
            anteprima->picture = sfondi_legnosi[static_cast<std::size_t>(index - 4)];
            anteprima->color = {1, 1, 1, 1};
        }
    }
    platform::settings().set_int("sfondo_lastSelected", index);
    if (game_manager_obj != nullptr) {
        if (auto* gm = game_manager_obj->get_component<GameManager>()) gm->imposta_sfondo();
    }
}
