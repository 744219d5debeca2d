#pragma once
// The player's own pending invitations, in the invitations panel: a list
// polled every 5 s while it is shown, one row a record. Each row asks the
// server every 3 s whether its invitation has been taken; when it has, this
// device becomes position 2 of a 2-player match and downloads the deck the
// accepting player had dealt. An open random request that nobody takes
// becomes a match against the computer instead, once the server confirms
// that it withdrew the request before anybody took it.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class AudioSource;
class SceneObject;
class Text;
}  // namespace platform

class Image_notification_item_multip_script;

// The sent list: on the object whose children are its rows (the menu
// manager's contentPanel_notification).
class content_notification_multip_script : public platform::Component {
  public:
    std::shared_ptr<const platform::SceneObject> modello_riga;
    std::vector<std::string> previous{"null"};
    // The waiting indicator, hidden once a reply holds a record.
    platform::SceneObject* wait = nullptr;

    content_notification_multip_script() = default;
    content_notification_multip_script(const content_notification_multip_script&) = delete;

    void getnotification_invited();
    platform::Routine GetallNotification();
    void aggiorna_righe(const std::string& risposta);
    void stop_repeat_funct();
    // The deck download of the row that launches, run by the list.
    void scaricamazzo(Image_notification_item_multip_script& riga, const std::string& password);
    platform::Routine scarica_mazzo1(Image_notification_item_multip_script* riga,
                                     std::string password_game);

  protected:
    void on_enabled() override;
    void on_disabled() override;

  private:
    bool in_corso_ = false;
};

// One pending invitation: child 0 the status line, child 1 the withdraw
// button, child 2 the target score.
class Image_notification_item_multip_script : public platform::Component {
  public:
    platform::Text* _user_from = nullptr;
    std::string _password;
    std::string _accepted;
    std::string _punteggio_obbiettivo;
    std::string _variante;
    std::string enemyname;
    // The opponent's id, from the acceptance reply.
    std::string _enemyID;
    int contatore = 0;
    bool audio_played = false;
    platform::AudioSource* effect_accept = nullptr;
    platform::Text* punteggio_obbiettivo_txt = nullptr;

    // Rows are copies of a template: a copy takes its texts and buttons
    // from its own object when it first needs them.
    Image_notification_item_multip_script() = default;

    void Setup(const std::string& user, const std::string& password, const std::string& accepted,
               const std::string& punteggio_obbiettivo, const std::string& variante = "");
    void Check_if_accepted_funct();
    platform::Routine Check_if_accepted();
    // Applies one acceptance reply.
    void leggi_accettazione(const std::string& risposta);
    void ClickedButtonAccept();
    void ClickedButtonDecline();
    // The download failed: a later acceptance reply may launch again.
    void lancio_fallito();

    // A match started from this row (online, or the computer's): nothing
    // launches again.
    bool lanciato() const { return lanciato_; }

  protected:
    void on_created() override;
    void on_enabled() override;
    void on_disabled() override;
    void on_application_pause(bool paused) override;

  private:
    platform::Routine ritira_per_il_computer();
    content_notification_multip_script* lista() const;
    void stato(const std::string& testo);
    void collega();
    bool in_corso_ = false;
    bool collegato_ = false;
    bool lanciato_ = false;
    bool ritiro_in_corso_ = false;
};
