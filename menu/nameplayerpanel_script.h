#pragma once
// The profile panel (the menu manager's NamePlayerPanel): the name, age,
// province and country other players see, the player's statistics, the
// avatar or photo, and the registration with the game server
// ("adduser.php"), after which the lobby opens. The profile lives in the
// settings store; the form is rebuilt from it the first time the panel shows
// after each load of the menu scene.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/picture.h"
#include "platform/routine.h"

namespace platform {
class Button;
class Dropdown;
class Image;
class Localisation;
class SceneObject;
class Text;
class TextEntry;
}  // namespace platform

class nameplayerpanel_script : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;

    // ---- Objects of the scene, set by the scene builder ----
    platform::TextEntry* inputField = nullptr;
    platform::Button* continue_btn = nullptr;
    platform::Dropdown* m_dropdownAges_np = nullptr;
    platform::Dropdown* m_dropdownProvince_np = nullptr;
    platform::Dropdown* m_dropdownPaese_np = nullptr;
    // A message box; its first child holds the text.
    SceneObject* warning = nullptr;
    SceneObject* clessidra_panel = nullptr;
    SceneObject* multiplayerPanel = nullptr;
    // The picture shown; its parent is the frame it is fitted into.
    platform::Image* avatar = nullptr;
    SceneObject* avatar_creator_gmobj = nullptr;
    platform::Text* punti_text = nullptr;
    platform::Text* partite_vinteTMP = nullptr;
    platform::Text* partite_perseTMP = nullptr;
    platform::Text* monete_text = nullptr;

    // ---- Kept at run time ----
    // The stored age, province and country ("-" when not stored) and the
    // options selected now ("-" until a list changes).
    std::string age = "-", provincia = "-", paese = "-";
    std::string new_age = "-", new_provincia = "-", new_paese = "-";
    // The player id as this panel knows it: none before the first confirm.
    std::optional<std::string> PlayerID;
    // The stored name; empty when none is stored.
    static std::string defaultName;
    // The game server's base path, copied in by the menu manager.
    static std::string server_path;

    // The options of the three lists, in order.
    static const std::vector<std::string>& opzioni_eta();
    static const std::vector<std::string>& opzioni_province();
    static const std::vector<std::string>& opzioni_paesi();

    // Fills the lists, attaches the listeners and puts the stored (or the
    // default) profile into the form.
    void start_setname();
    void DropdownValueChangedAge(platform::Dropdown& changeP);
    void DropdownValueChangedProvincia(platform::Dropdown& changeP);
    void DropdownValueChangedPaese(platform::Dropdown& changeP);
    // The name filter: letters a-z and A-Z, digits, blanks and '-' stay,
    // without leading blanks; the confirm is enabled only while something is
    // left. The confirm posts the name trimmed.
    void SetPlayerName(const std::string& value);
    static std::string nome_filtrato(const std::string& value);
    // The confirm: fixes the player id and registers the profile. A press
    // while a registration waits for its reply sends nothing.
    void registername();
    platform::Routine PostUser(std::string new_username, std::string userID);
    bool registrazione_in_corso() const { return registrazione_in_corso_; }
    void delete_memory();

    // The random avatar shown the first time the panel shows without a photo.
    platform::Routine genera_avatar_a_caso();
    void mostra_statistiche();
    // Hides the warning box (its own close control).
    void chiudi_warning();

    // ---- The photo ----
    static constexpr const char* percorso_foto = "profilo/AvatarPhoto.png";
    static bool esiste_foto();
    // Writes the picture as the photo file and uploads it under PlayerID.
    void save_picked_image(platform::PictureRef tex);
    void uploadPNG(const std::vector<std::uint8_t>& bytes);
    platform::Routine UploadPNG(std::vector<std::uint8_t> bytes, std::string playerID);
    static platform::PictureRef duplicateTexture(const platform::PictureRef& texture);
    // Shows the photo file, when there is one, fitted into its frame.
    platform::Routine ReadMyPNG();
    // The photo control: opens the gallery picker for one PNG no larger than
    // maxSize a side and returns at once; the picked picture shows whole at
    // once, and its disc crop is saved and uploaded as the photo
    // (foto_galleria.cpp).
    void PickImage(int maxSize);
    // The largest side of a picked picture.
    static constexpr int lato_massimo_foto = 512;

    // The texts of the panel's own screen, in the four languages.
    static void registra_frasi_profilo(platform::Localisation& table);

  protected:
    void on_created() override;
    void on_enabled() override;

  private:
    platform::Routine dopo_la_scelta(int maxSize);
    // The picked picture for 5 s on a square in the middle of the screen.
    void anteprima(const platform::PictureRef& foto);
    void mostra_warning(const std::string& testo, bool davanti);
    void rimetti_profilo_salvato();
    void apri_lobby();
    bool mostrato_ = false;
    bool registrazione_in_corso_ = false;
};

// The main menu's companion: reads the stored name each time the menu shows.
class mainmenupanel_script : public platform::Component {
  public:
    std::string defaultName;

  protected:
    void on_enabled() override;
};
