#pragma once
// The push-notification service's wrapper in the menu scene, and the player
// id. The component starts the service at every start of the menu scene and
// links the desktop stand-in to the game server's push script; its two
// statics make and read the player id that every server call of the app
// names the player by.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/push.h"

namespace platform {
class Engine;
}

class servizio_push : public platform::Component {
  public:
    // The service's application id: configuration of the scene.
    std::string app_id;
    // The server base path the pushes are fetched from.
    std::string server_path;

    // A cache of the id: the service's subscription id after the start
    // step, the player id after either operation below found or made one.
    static std::optional<std::string> userID;

    // Fixes the player id if none is stored yet and returns it: the
    // service's subscription id, or a generated one when the service has
    // none (a random text from the system's secure source, 128 bits or
    // more, followed by "generated"). The profile's confirm calls it.
    static std::string get_create_userID();
    // The id to fix when none is stored, from the service's subscription
    // state: its subscription id, or a generated one when there is no
    // state, no id or an empty one.
    static std::string nuovo_id(const std::optional<platform::push::SubscriptionState>& stato);
    // The stored player id; none while no id is fixed. Stores nothing.
    static std::optional<std::string> getuserID();

    // Links the desktop stand-in to the game server's push script at
    // `server_path` for the stored player id, with the player's secret;
    // false (and a log line) while no id is stored. The menu's start calls
    // it; so may the code that fixes the id.
    static bool collega_al_server(platform::Engine& engine, const std::string& server_path);

    // The service's in-app messages held back during a match (true) and
    // shown again after it.
    static void pause_in_app_messages(bool pausa);

    // Pushes received from the game server since the process started.
    static int notifiche_ricevute;

    // The desktop stand-in's poll of the push script: the form it posts and
    // the notifications one reply carries (one line a push: "<sender
    // id>\t<sender's database id>\t<sender's name>\t<payload>", the middle
    // two being the server's record of the sender). A notification's data
    // holds "sender", "sender_sql_id", "sender_name" and "payload".
    static platform::Form modulo_ricezione(const std::string& player_id);
    // A send: the receivers' ids and the notification as one line of JSON.
    static platform::Form modulo_invio(const std::string& player_id,
                                       const platform::push::Notification& n);
    static std::string contenuto_notifica(const platform::push::Notification& n);
    static std::vector<platform::push::Notification> leggi_notifiche(std::string_view risposta);

  protected:
    void on_start() override;
};
