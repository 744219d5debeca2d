#pragma once
// The menu scene's controller (its name notwithstanding): one component on
// the object "NetworkManager" of "menu_scene". It runs the menu's start-up
// (the first-run introduction, the phrases, the settings, the invitation
// badge, the panel a match asked for on its return, the server base path),
// the settings panel, the table backgrounds, the computer opponents' names
// and the single-player launch. A new one is made at every load of the menu
// scene.
//
// The scene builder sets every reference below before the object is
// enabled; they name objects of the same scene and die with it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/listeners.h"
#include "platform/picture.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace platform {
class AudioSource;
class Dropdown;
class Image;
class Localisation;
class SceneObject;
class Text;
class Toggle;
}  // namespace platform

class NetworkManager : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;

    NetworkManager() = default;
    NetworkManager(const NetworkManager&) = delete;

    // ---- Panels and objects of the scene ----
    SceneObject* MainMenupanel = nullptr;
    SceneObject* Slides_presentazione = nullptr;
    SceneObject* scorepanel = nullptr;
    SceneObject* NotificationPanel = nullptr;
    SceneObject* HSpanel = nullptr;
    SceneObject* confirmplay_panel = nullptr;
    SceneObject* notifications_badge = nullptr;
    platform::Text* notifications_number_text = nullptr;
    // The rows of the player's sent invitations.
    SceneObject* contentPanel_notification = nullptr;
    platform::Text* version = nullptr;
    platform::Image* background1 = nullptr;
    platform::PictureRef background1_portr, background1_land;
    platform::Localisation* loc = nullptr;
    // The game server's base path.
    std::string server_path;
    // Seconds per turn handed to every match.
    int max_time = 15;
    SceneObject* MultiPlayerPanel = nullptr;
    SceneObject* NamePlayerPanel = nullptr;
    SceneObject* FindFriendPanel = nullptr;
    SceneObject* FindFriend_4_Panel = nullptr;
    SceneObject* panelsetting = nullptr;
    SceneObject* panelrules = nullptr;
    SceneObject* Message_panel = nullptr;
    SceneObject* Chat_panel = nullptr;
    SceneObject* Lista_amici_panel = nullptr;
    SceneObject* Privacy_panel = nullptr;
    SceneObject* warning_notifications = nullptr;

    // ---- Settings (impostazioni_menu.cpp) ----
    platform::Toggle* notification_Toggle = nullptr;
    platform::Toggle* autoreorder_Toggle = nullptr;
    platform::Toggle* music_Toggle = nullptr;
    platform::Toggle* voices_Toggle = nullptr;
    platform::Toggle* score_Toggle = nullptr;
    platform::Dropdown* drop_language = nullptr;
    // The menu's copy of each switch.
    bool UseNotifications = true;
    bool autoreorder = true;
    bool UseMusic = true;
    bool UseVoices = true;
    bool UseScore = true;
    // The table background the menu shows and stores, 0 to 14.
    static int sfondo_index;
    // sfondo_legnoso ... sfondo_legnoso10.
    std::array<platform::PictureRef, 11> sfondi_legnosi;
    // Where the settings panel previews the background.
    platform::Image* anteprima_sfondo = nullptr;

    // ---- Kept at run time ----
    platform::AudioSource* audio = nullptr;  // the menu music
    // The records of the last badge reply processed.
    std::vector<std::string> previous;
    int notifications_number = 0;

    // ---- Computer opponents (partita_singola.cpp) ----
    std::vector<std::string> array_bot;
    std::vector<std::vector<std::string>> liste_nomi;

    // ---- Statics ----
    // The live menu manager; none while no menu scene is loaded.
    static NetworkManager* instance;
    // The panel to open when the menu starts: 1 the score list, 3 the
    // high scores, any other value the main menu. The table writes it.
    static int openscorepanel;
    // Raised by the friend rows: show and hide the challenge confirmation.
    static platform::ListenerList<> attiva_panel_confirm;
    static platform::ListenerList<> disattiva_panel_confirm;

    // ---- The menu (network_manager.cpp) ----
    void attiva_pannello_confirm();
    void diattiva_pannello_confirm();
    // The control that ends the introduction.
    void finita_presentazione();
    // The badge poll's repeating call: one run of the routine per call.
    void get_number_notification();
    platform::Routine get_number_notification_couroutine();
    // Applies one badge reply of the player `id` (badge_inviti.cpp).
    void aggiorna_badge(const std::string& risposta, const std::string& id);
    // Withdraws every sent invitation shown under contentPanel_notification.
    void back_button_pressed_from_notification_panel();
    void quit_application();
    // The menu's background for the screen's orientation.
    void set_background_image();
    std::string get_carte(const std::string& index) const;
    std::vector<std::string> carte;

    // ---- Settings (impostazioni_menu.cpp) ----
    void inizializziamo_settings();
    platform::Routine inizializziamo_settings_cour();
    void ChangeToggleValueNotification();
    void ChangeToggleValueReorder();
    void ChangeToggleValueMusic();
    void ChangeToggleValueVoices();
    void ChangeToggleValueHighScore();
    void DropdownValueChanged_lingua(platform::Dropdown& dropdown);
    void select_right_sfondo();
    void select_left_sfondo();
    void set_sfondo(int index);
    void privacy_control_notification_permission();
    platform::Routine control_notification_permission();
    void grant_permission_notification();
    void exit_btn_warning_avviso();
    // Binds the settings panel's and the warning's controls to the handlers
    // above; the scene builder calls it once.
    void collega_impostazioni();

    // ---- Table creation (crea_tavolo.cpp) ----
    // The template of a created table, and the lobby list it goes into.
    std::shared_ptr<const SceneObject> tavolo_prfab;
    SceneObject* panel_tavoli_da_gioco_content = nullptr;
    // Makes a 2-seat table on the device and registers it with the server;
    // the server's reply names the table.
    void crea_tavolo();
    platform::Routine inserisci_tavolo(platform::ObjectHandle tavolo_creato);

    // ---- Banner, store page and text share (banner_menu.cpp, condivisione_menu.cpp) ----
    // Moves one edge of each of the 16 panels away from a banner `height`
    // pixels high: the top edge down when `top` is 1, the bottom edge up
    // when it is 0; any other call moves nothing. Offsets are set, not added.
    void adatta_al_banner(float height, int top);
    // The text share's subject and text (the app's store page).
    std::string subject = "Gioca a burraco";
    std::string body;
    // Opens the app's page in the store (logged on a desktop).
    void rate_me();
    void OnAndroidTextSharingClick();
    platform::Routine ShareAndroidText();

    // ---- Single-player launch (partita_singola.cpp) ----
    void singlePlayer(const std::string& bot_name);
    void scegliamo_avversario_computer();
    static void Shuffle(std::vector<std::string>& list);

    // The menu's phrases, in the four languages (frasi_menu.cpp).
    static void registra_frasi_menu(platform::Localisation& table);

  protected:
    void on_created() override;
    void on_enabled() override;
    void on_start() override;
    void on_destroyed() override;
    void on_screen_size_changed(platform::Vec2 schermo) override;

  private:
    platform::ListenerList<>::Id ascolto_attiva_ = 0, ascolto_disattiva_ = 0;
    // The badge poll has a request in flight.
    bool badge_in_corso_ = false;
};
