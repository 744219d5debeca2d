#pragma once
// The push-notification service. A desktop has no push network: this
// stand-in keeps the service's state (initialised, the enable switch, the
// pause of in-app messages), has no subscription id, tells its subscription
// listeners when the switch changes, and logs each call.
//
// Notifications go through the game server. Connected to it, the stand-in
// sends a notification as a form post to "<base path>/<send script>" and,
// while pushes are enabled, polls "<base path>/<poll script>" every few
// seconds of game time (never while the app is paused; one request at a
// time) with the player id; a parser of the caller's turns each reply into
// the notifications it carries, which the notification listeners hear.
// Unconnected, nothing is polled and a send fails at once.
//
// The log names calls and counts, never a notification's texts or ids.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "platform/pending.h"

namespace platform {
class Engine;
}

namespace platform::push {

struct SubscriptionState {
    std::optional<std::string> subscription_id;  // none on a desktop
    std::string push_token;
    bool push_disabled = false;
};

struct SubscriptionChange {
    SubscriptionState now;
    SubscriptionState before;
};

// Texts by language code ("it", "en", "es", "pt").
struct Notification {
    std::map<std::string, std::string> headings;
    std::map<std::string, std::string> contents;
    std::map<std::string, std::string> data;
    std::vector<std::string> include_player_ids;
    friend bool operator==(const Notification&, const Notification&) = default;
};

using ListenerId = std::uint64_t;

// Start-up, in the order the menu makes these calls.
ListenerId add_subscription_listener(std::function<void(const SubscriptionChange&)> listener);
void remove_subscription_listener(ListenerId id);
void initialize(std::string_view app_id);
bool initialized();
void set_links_open_in_app(bool in_app);
void set_location_shared(bool shared);
// A desktop asks nobody: the answer is true, ready at once.
Pending<bool> prompt_for_permission();
// None until the service is initialised.
std::optional<SubscriptionState> subscription_state();

// The enable switch; a change tells the subscription listeners.
void set_push_enabled(bool enabled);
bool push_enabled();

// In-app messages are paused during a match and shown again on the way back.
void pause_in_app_messages(bool paused);
bool in_app_messages_paused();

struct ServerLink {
    std::string server_base_path;  // e.g. "http://127.0.0.1:8080/burraco"
    std::string player_id;
    std::string poll_script = "push_poll.php";
    std::string send_script = "push_send.php";
    std::string player_field = "userid";
    double poll_seconds = 3;
    // Required: the notifications one poll reply carries (none for an empty
    // or unreadable reply).
    std::function<std::vector<Notification>(std::string_view reply)> parse_reply;
    // The form a send posts; unset, the default below.
    std::function<Form(const Notification&)> encode_send;
    // The form a poll posts; unset, player_field = the player id.
    std::function<Form()> encode_poll;
    // Headers every poll and send carries (values never logged).
    Headers headers;
};

// The default send form: player_field = the own id, "include_player_ids" =
// the ids joined by ",", then "headings_<code>", "contents_<code>" and
// "data_<key>" for each entry, in key order.
Form default_send_form(const ServerLink& link, const Notification& n);

// Polls through the engine's service ticks from now on (false, with a log
// line, without a base path, a player id or a parser). Connecting again
// replaces the link.
bool connect(Engine& engine, ServerLink link);
void disconnect();
bool connected();

ListenerId add_notification_listener(std::function<void(const Notification&)> listener);
void remove_notification_listener(ListenerId id);

// The server's reply text, or none when the send failed (not connected,
// network or HTTP error).
Pending<std::optional<std::string>> post_notification(const Notification& n);

}  // namespace platform::push
