#pragma once
// The invitations that other players have open for this player, in the
// invitations panel: a list polled from the game server every 3 s while it
// is shown, one row a record, each row with accept and decline. Accepting
// makes this player position 1 of a 2-player match: the server is told, the
// deck is dealt and the table scene loads.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class Button;
class SceneObject;
class Text;
}  // namespace platform

// The received list: on the object whose children are its rows.
class content_notification_script : public platform::Component {
  public:
    // The row template (detached, shared by the copies of the list).
    std::shared_ptr<const platform::SceneObject> modello_riga;
    // The records of the last reply shown.
    std::vector<std::string> previous{"null"};
    // Usable only while a player name is stored.
    platform::Button* AddMatchBtn = nullptr;
    // Where a failed acceptance is told for a few seconds (may be none).
    platform::Text* avviso = nullptr;
    static constexpr const char* playerNamePrefKey = "PlayerName";

    content_notification_script() = default;
    content_notification_script(const content_notification_script&) = delete;

    void getnotification();
    platform::Routine GetallNotification();
    // Applies one reply of the server.
    void aggiorna_righe(const std::string& risposta);
    void stop_repeat_funct();
    // Polls again, as when the list is shown (after an acceptance failed).
    void riprendi();
    void mostra_avviso(const std::string& chiave);

  protected:
    void on_enabled() override;
    void on_disabled() override;

  private:
    bool in_corso_ = false;
};

// One received invitation: child 0 the inviter's name, child 1 the accept
// button, child 2 the decline button, child 3 the target score.
class Image_notification_item_script : public platform::Component {
  public:
    platform::Text* _user_from = nullptr;
    platform::Text* punteggio_obbiettivo_txt = nullptr;
    platform::Button* accept_button = nullptr;
    std::string enemyname;
    std::string _password;
    std::string _punteggio_obbiettivo;
    // "1" classic, "2" reale; empty when the record does not say.
    std::string _variante;

    // Rows are copies of a template: a copy takes its texts and buttons
    // from its own object when it first needs them.
    Image_notification_item_script() = default;

    void Setup(const std::string& user, const std::string& password,
               const std::string& punteggio_obbiettivo, const std::string& variante = "");
    void ClickedButtonFriend();
    void ClickedButtonDecline();
    platform::Routine accetta_notifica();
    platform::Routine generate_deck(std::string password);
    bool accettazione_in_corso() const { return in_corso_; }

  protected:
    void on_created() override;

  private:
    content_notification_script* lista() const;
    void fallita(const std::string& chiave);
    void collega();
    bool in_corso_ = false;
    bool collegato_ = false;
};
