// The menu's settings: the five switches, the language, the table background
// and the warning that asks the player to allow notifications.
#include <optional>

#include "menu/lingua_sistema.h"
#include "menu/network_manager.h"
#include "menu/pannello_impostazioni.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/push.h"
#include "platform/settings_store.h"
#include "platform/toggle.h"
#include "table/game_manager.h"

namespace {

// A switch missing from the scene reads as off, so the handlers below need no null check of their
// own.
bool acceso(const platform::Toggle* t) {
    return t != nullptr && t->is_on();
}

void imposta(platform::Toggle* t, bool on) {
    if (t != nullptr) t->set_on(on);
}

// A stored switch: any value but 0 is on.
std::optional<bool> memorizzato(const char* key) {
    // Keeps "never stored" apart from "stored as off": no key gives no value, 0 gives false, 1 or
    // -1 gives true. The callers rely on this to leave their defaults alone when the player has
    // not chosen yet.
    platform::SettingsStore& s = platform::settings();
    if (!s.has_key(key)) return std::nullopt;
    return s.get_int(key, 1) != 0;
}

// The dropdown's position of a language name: any unknown name is Italian's.
int posizione_lingua(const std::string& nome) {
    // These numbers have to match the order of the dropdown's entries, with Italian at 0.
    // Reordering the entries means changing them here.
    if (nome == "Portuguese") return 1;
    if (nome == "Spanish") return 2;
    if (nome == "English") return 3;
    return 0;
}

}  // namespace

// Attaches the handlers to the widgets, skipping those that are absent. Each call adds listeners
// again, so a second call on the same widgets would attach each handler twice.
void NetworkManager::collega_impostazioni() {
    // The new value passed by the switch is ignored. The handlers read the switch itself, which
    // lets grant_permission_notification call one of them directly.
    auto collega = [this](platform::Toggle* t, void (NetworkManager::*gestore)()) {
        if (t != nullptr) t->add_listener([this, gestore](bool) { (this->*gestore)(); });
    };
    collega(notification_Toggle, &NetworkManager::ChangeToggleValueNotification);
    collega(autoreorder_Toggle, &NetworkManager::ChangeToggleValueReorder);
    collega(music_Toggle, &NetworkManager::ChangeToggleValueMusic);
    collega(voices_Toggle, &NetworkManager::ChangeToggleValueVoices);
    collega(score_Toggle, &NetworkManager::ChangeToggleValueHighScore);
    if (drop_language != nullptr) {
        // The pointer is copied into the listener, which then keeps to this dropdown whatever the
        // member points to later.
        platform::Dropdown* d = drop_language;
        d->add_listener([this, d](int) { DropdownValueChanged_lingua(*d); });
    }
    if (panelsetting != nullptr) {
        auto pulsante = [this](const char* nome, void (NetworkManager::*gestore)()) {
            // The buttons are found by object name. A renamed object is skipped without a log
            // line, and its button does nothing.
            platform::SceneObject* o = panelsetting->find_descendant(nome);
            platform::Button* b = o != nullptr ? o->get_component<platform::Button>() : nullptr;
            if (b != nullptr) b->add_listener([this, gestore] { (this->*gestore)(); });
        };
        pulsante("select_left_sfondo", &NetworkManager::select_left_sfondo);
        pulsante("select_right_sfondo", &NetworkManager::select_right_sfondo);
    }
    if (warning_notifications != nullptr) {
        auto pulsante = [this](const char* nome, void (NetworkManager::*gestore)()) {
            platform::SceneObject* o = warning_notifications->find_descendant(nome);
            platform::Button* b = o != nullptr ? o->get_component<platform::Button>() : nullptr;
            if (b == nullptr) return;
            b->add_listener([this, gestore] {
                (this->*gestore)();
                // Either answer closes the warning, after its handler has run.
                warning_notifications->set_active(false);
            });
        };
        pulsante("consenti_notifiche", &NetworkManager::grant_permission_notification);
        pulsante("rifiuta_notifiche", &NetworkManager::exit_btn_warning_avviso);
    }
}

void NetworkManager::inizializziamo_settings() {
    start_routine(inizializziamo_settings_cour());
}

platform::Routine NetworkManager::inizializziamo_settings_cour() {
    co_await platform::wait_seconds(0.5);
    // These three options start as on, both in the switches and in the table's static flags, and a
    // stored choice then replaces them below. Music and notifications get no such default here.
    imposta(autoreorder_Toggle, true);
    imposta(score_Toggle, true);
    imposta(voices_Toggle, true);
    GameManager::autoreorder = true;
    GameManager::UseHScore = true;
    GameManager::UseVoices = true;

    if (const auto v = memorizzato("ToggleValueautoreorder")) {
        // A stored choice goes to three places: this class's flag, the switch on the panel and the
        // flag the table reads.
        autoreorder = *v;
        imposta(autoreorder_Toggle, *v);
        GameManager::autoreorder = *v;
    }
    if (const auto v = memorizzato("ToggleValueScore")) {
        UseScore = *v;
        imposta(score_Toggle, *v);
        GameManager::UseHScore = *v;
    }
    // Notifications have no flag in GameManager, so the choice goes to this class and to the
    // switch.
    if (const auto v = memorizzato("ToggleValueNotification")) {
        UseNotifications = *v;
        imposta(notification_Toggle, *v);
    }
    if (audio != nullptr) audio->play();
    if (const auto v = memorizzato("ToggleValueMusic")) {
        UseMusic = *v;
        imposta(music_Toggle, *v);
    }
    if (const auto v = memorizzato("ToggleValueVoices")) {
        UseVoices = *v;
        imposta(voices_Toggle, *v);
        GameManager::UseVoices = *v;
    }

    platform::Localisation& l = loc != nullptr ? *loc : platform::localisation();
    // No value means that the player has not chosen a language, a case that matters twice below.
    const std::optional<std::string> scelta = l.stored_language_name();
    // The system's language is asked for only when nothing is stored. A stored "Spanish" gives 2,
    // and a name outside the list, such as "French", gives 0, Italian.
    const int posizione = posizione_lingua(scelta ? *scelta : lingua_di_sistema());
    // Set silently, so that placing the dropdown does not count as a choice by the player and does
    // not run DropdownValueChanged_lingua.
    if (drop_language != nullptr) drop_language->set_value_silently(posizione);
    // Until the player chooses, the texts speak the language the dropdown
    // shows.
    if (!scelta && drop_language != nullptr) l.set_language_by_name(drop_language->value_text());
}

void NetworkManager::ChangeToggleValueNotification() {
    UseNotifications = acceso(notification_Toggle);
    // The push service is told at once, and the stored key also marks the question as answered for
    // control_notification_permission.
    platform::push::set_push_enabled(UseNotifications);
    platform::settings().set_int("ToggleValueNotification", UseNotifications ? 1 : 0);
}

void NetworkManager::ChangeToggleValueReorder() {
    autoreorder = acceso(autoreorder_Toggle);
    platform::settings().set_int("ToggleValueautoreorder", autoreorder ? 1 : 0);
    // The next match sorts, or not, as the player just chose.
    GameManager::autoreorder = autoreorder;
}

void NetworkManager::ChangeToggleValueMusic() {
    UseMusic = acceso(music_Toggle);
    // The music is muted rather than stopped, so the source is left alone when the switch goes
    // off.
    if (audio != nullptr) audio->set_muted(!UseMusic);
    platform::settings().set_int("ToggleValueMusic", UseMusic ? 1 : 0);
}

void NetworkManager::ChangeToggleValueVoices() {
    UseVoices = acceso(voices_Toggle);
    platform::settings().set_int("ToggleValueVoices", UseVoices ? 1 : 0);
    GameManager::UseVoices = UseVoices;
}

void NetworkManager::ChangeToggleValueHighScore() {
    UseScore = acceso(score_Toggle);
    platform::settings().set_int("ToggleValueScore", UseScore ? 1 : 0);
}

void NetworkManager::DropdownValueChanged_lingua(platform::Dropdown& dropdown) {
    // Uses the component given to the menu if there is one, else the shared one, the same choice
    // as at start-up, so both act on the same texts.
    platform::Localisation& l = loc != nullptr ? *loc : platform::localisation();
    if (!l.set_language_by_name(dropdown.value_text()))
        platform::log::write("language not known: " + dropdown.value_text());
}

void NetworkManager::select_right_sfondo() {
    // The neighbour's index comes from a helper and is kept in the member, so each press starts
    // from the last background shown.
    sfondo_index = menu::sfondo_a_destra(sfondo_index);
    set_sfondo(sfondo_index);
}

void NetworkManager::select_left_sfondo() {
    sfondo_index = menu::sfondo_a_sinistra(sfondo_index);
    set_sfondo(sfondo_index);
}

void NetworkManager::set_sfondo(int index) {
    if (anteprima_sfondo != nullptr) menu::anteprima(*anteprima_sfondo, index, sfondi_legnosi);
    // The index is stored even when there is no preview to update, so the choice is not lost.
    platform::settings().set_int("sfondo_lastSelected", index);
}

void NetworkManager::privacy_control_notification_permission() {
    start_routine(control_notification_permission());
}

platform::Routine NetworkManager::control_notification_permission() {
    co_await platform::wait_seconds(0.1);
    // The presence of the key is what counts, not its value: a stored 0 is an answer too, and a
    // player who declined is not asked again.
    if (!platform::settings().has_key("ToggleValueNotification") &&
        warning_notifications != nullptr)
        warning_notifications->set_active(true);
}

void NetworkManager::grant_permission_notification() {
    platform::settings().set_string("acceptedRules", "1");
    // The switch's handler turns the pushes on and stores the answer; when
    // the switch is on already it is run all the same, so that the answer
    // is kept and the warning does not come back.
    if (notification_Toggle == nullptr) {
        // Without a switch there is no handler to rely on, so its three steps are done here: the
        // flag, the push service and the stored answer.
        UseNotifications = true;
        platform::push::set_push_enabled(true);
        platform::settings().set_int("ToggleValueNotification", 1);
    } else if (!notification_Toggle->is_on()) {
        // Changing the switch makes its listener run ChangeToggleValueNotification, which does the
        // rest.
        notification_Toggle->set_on(true);
    } else {
        ChangeToggleValueNotification();
    }
}

void NetworkManager::exit_btn_warning_avviso() {
    // Declining turns the pushes off too, through the switch.
    if (notification_Toggle != nullptr && notification_Toggle->is_on()) {
        notification_Toggle->set_on(false);
    } else {
        // The switch is missing or already off, so no change would reach the handler; the flag and
        // the push service are set directly.
        UseNotifications = false;
        platform::push::set_push_enabled(false);
    }
    // Needed for the branch just above, which stores nothing: without the key the warning would
    // come back. After the other branch it writes the same 0 that the handler has stored.
    platform::settings().set_int("ToggleValueNotification", 0);
}
