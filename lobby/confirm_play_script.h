#pragma once
// The challenge confirmation (the menu's confirmplay_panel, tagged
// "confirmplayer"): a friend row hands it the player to challenge through
// the statics below and the menu shows it; its confirm button sends that
// player a push naming the lobby room where this player waits, and opens
// the lobby. The game server delivers the push for this player; the app
// holds no key of the push service.
//
// The panel's children 3, 4, 5 and 6 are texts with the friend's name, age,
// province and country.
#include <map>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/picture.h"
#include "platform/push.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
}

class confirm_play_script : public platform::Component {
  public:
    // ---- Written by the friend rows before the panel shows ----
    static std::string friendtoinvite_id;
    static std::string friendtoinvite_name;
    // As the player's record has them; emptied each time the panel shows.
    static std::string age;
    static std::string provincia;
    static std::string paese;
    // The row was on the list of players for a 4-seat table: nothing is sent.
    static bool players_4_tag;
    // The room named in a challenge's push: 1000 until the lobby is first
    // shown after the app starts (the lobby writes it).
    static int stanza_da_gioco;

    // Opens the confirmation for the player `id` shown as `nome`: the entry
    // point of a friend row that challenges (`quattro`: the row is on the
    // list of players for a 4-seat table).
    static void apri_sfida(const std::string& id, const std::string& nome, bool quattro = false);

    // The push for a challenge from `inviter` while the inviter's lobby is
    // in `stanza` (0 to 5) to `destinatario`.
    static platform::push::Notification invitation_push(const std::string& inviter, int stanza,
                                                        const std::string& destinatario);

    // ---- Scene references ----
    platform::SceneObject* continue_button = nullptr;
    platform::PictureRef lettera;
    platform::SceneObject* notification_label = nullptr;
    platform::SceneObject* notification_panel = nullptr;
    platform::SceneObject* multiplayer_panel = nullptr;
    std::string ricevera_una_notifica_con_il_tuo_invito;

    confirm_play_script() = default;
    confirm_play_script(const confirm_play_script&) = delete;

    void sendmessage();
    platform::Routine Sendmessage_2_playersAsync();
    platform::Routine avvisa_messaggio_inviato();
    // The room the push names: the lobby's room in use.
    int stanza_dell_invito() const;

  protected:
    void on_enabled() override;

  private:
    void mostra_etichetta_bottone(bool si);
    bool invio_in_corso_ = false;
};
