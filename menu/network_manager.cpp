/*
 * Takes the menu scene from creation to destruction. Creation chooses between introduction and
 * main menu and claims the shared instance, enabling starts the badge poll and the settings, and
 * the start hands the server path to the table and restores the stored background. The static
 * members outlive a scene: that is how the table's choice of panel reaches the next menu, and why
 * destruction must take this object's listeners out of the static lists. Scene references may be
 * unset, and the panel handlers then do nothing.
 */
#include "menu/network_manager.h"

#include <charconv>
#include <locale>

#include "lobby/inviti_inviati.h"
#include "menu/lingua_sistema.h"
#include "menu/nameplayerpanel_script.h"
#include "menu/nomi_avversari.h"
#include "menu/servizi_tavolo.h"
#include "platform/audio.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"

NetworkManager* NetworkManager::instance = nullptr;
int NetworkManager::openscorepanel = 0;
int NetworkManager::sfondo_index = 0;
platform::ListenerList<> NetworkManager::attiva_panel_confirm;
platform::ListenerList<> NetworkManager::disattiva_panel_confirm;

namespace {

constexpr std::string_view versione_app = "1.0.0";

// The bool exists only so that its initialiser runs while the program loads and registers the
// hook. A static added to the class needs a line in the hook too, or its value survives a reset.
[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("NetworkManager", [] {
        NetworkManager::instance = nullptr;
        NetworkManager::openscorepanel = 0;
        NetworkManager::sfondo_index = 0;
        NetworkManager::attiva_panel_confirm.clear();
        NetworkManager::disattiva_panel_confirm.clear();
    });
    return true;
}();

void mostra(NetworkManager::SceneObject* o, bool si) {
    if (o != nullptr) o->set_active(si);
}

}  // namespace

void NetworkManager::on_created() {
    // The callbacks hold this object while the lists are static, so the ids are kept for
    // on_destroyed; a callback left behind would run on a destroyed manager.
    ascolto_attiva_ = attiva_panel_confirm.add([this] { attiva_pannello_confirm(); });
    ascolto_disattiva_ = disattiva_panel_confirm.add([this] { diattiva_pannello_confirm(); });

    // The introduction until the player has been through it once.
    const bool vista = platform::settings().has_key("anteprima_gia_vista") &&
                       platform::settings().get_int("anteprima_gia_vista", 0) == 1;
    // Exactly one of the two is asked to show. A missing key or a value other than 1 counts as not
    // yet seen.
    mostra(MainMenupanel, vista);
    mostra(Slides_presentazione, !vista);

    audio = get_component<platform::AudioSource>();
    platform::log::write("system language: " + lingua_di_sistema());

    // The manager that registered first keeps its place. When the newcomer goes, the check in
    // on_destroyed stops it from clearing the other's pointer.
    if (instance != nullptr && instance != this) {
        platform::log::write("NetworkManager: a manager is live already, this one goes");
        platform::destroy(object());
    } else {
        instance = this;
    }

    // Numbers and dates are read and written the same way everywhere.
    std::locale::global(std::locale::classic());
    // A table set by the scene wins; the shared one is only the fallback.
    if (loc == nullptr) loc = &platform::localisation();
    registra_frasi_menu(*loc);
}

void NetworkManager::on_enabled() {
    schedule("get_number_notification", 5, 5, [this] { get_number_notification(); });
    inizializziamo_settings();
}

void NetworkManager::on_start() {
    if (version != nullptr) version->set_text("version: " + std::string(versione_app));
    // The screen keeps the system's own sleep setting.
    platform::log::write("screen sleep: the system's setting");

    // Both are copies, so shuffling them here leaves the lists in nomi_avversari in file order.
    array_bot = nomi_avversari::handle();
    liste_nomi = nomi_avversari::liste();
    // The table asks the menu for the handles and the settings panel.
    menu::collega_tavolo();

    autoreorder = true;
    UseScore = true;
    previous = {"null"};

    // With 3 the high scores replace the main menu that on_created may have shown; with 0 or 2 the
    // choice made there stands.
    if (openscorepanel == 1 || openscorepanel == 3) {
        mostra(openscorepanel == 1 ? scorepanel : HSpanel, true);
        mostra(MainMenupanel, false);
    }

    // Every request to the game server takes its address from here.
    GameManager::server_path = server_path;
    GameManager::UseHScore = UseScore;
    nameplayerpanel_script::server_path = server_path;

    // Without a stored choice this is 0. The static copy is what the table's settings panel starts
    // from.
    const int scelto = platform::settings().get_int("sfondo_lastSelected", 0);
    sfondo_index = scelto;
    set_sfondo(sfondo_index);

    set_background_image();
}

void NetworkManager::set_background_image() {
    if (background1 == nullptr || engine() == nullptr) return;
    const platform::Vec2 schermo = engine()->screen_size();
    // A 1080 by 1920 screen gets the portrait picture; a square one counts as landscape.
    background1->picture = schermo.x < schermo.y ? background1_portr : background1_land;
}

void NetworkManager::on_screen_size_changed(platform::Vec2) {
    // The background follows a turn of the screen rather than stretch.
    set_background_image();
}

void NetworkManager::on_destroyed() {
    attiva_panel_confirm.remove(ascolto_attiva_);
    disattiva_panel_confirm.remove(ascolto_disattiva_);
    if (instance == this) instance = nullptr;
}

void NetworkManager::attiva_pannello_confirm() {
    mostra(confirmplay_panel, true);
}

void NetworkManager::diattiva_pannello_confirm() {
    mostra(confirmplay_panel, false);
}

void NetworkManager::finita_presentazione() {
    mostra(MainMenupanel, true);
    mostra(Slides_presentazione, false);
    // The stored 1 makes on_created open the main menu from the next load on.
    platform::settings().set_int("anteprima_gia_vista", 1);
}

void NetworkManager::back_button_pressed_from_notification_panel() {
    if (contentPanel_notification == nullptr) return;
    // Each withdrawal takes its row away, so the rows are collected first.
    std::vector<Image_notification_item_multip_script*> righe;
    // Children without the row component are passed over.
    for (const auto& figlio : contentPanel_notification->children())
        if (auto* r = figlio->get_component<Image_notification_item_multip_script>())
            righe.push_back(r);
    for (auto* r : righe) r->ClickedButtonDecline();
}

void NetworkManager::quit_application() {
    platform::log::write("application quit");
    if (platform::Engine* e = engine()) e->quit();
}

// The whole text must be a number below the size of carte: "3" gives carte[3] if there are at
// least four entries, while "", "3a", "-1" and a number too large all give an empty string.
std::string NetworkManager::get_carte(const std::string& index) const {
    std::size_t i = 0;
    const auto [fine, errore] = std::from_chars(index.data(), index.data() + index.size(), i);
    if (errore != std::errc{} || fine != index.data() + index.size() || i >= carte.size())
        return {};
    return carte[i];
}
