#include "platform/push.h"

#include <utility>

#include "platform/engine.h"
#include "platform/listeners.h"
#include "platform/log.h"
#include "platform/reset.h"

namespace platform::push {
namespace {

struct Service {
    bool initialized = false;
    bool enabled = true;
    bool in_app_paused = false;
    ListenerList<const SubscriptionChange&> subscription_listeners;
    ListenerList<const Notification&> notification_listeners;

    bool linked = false;
    ServerLink link;
    double next_poll = 0;
    bool polling = false;  // a poll is in flight
    Pending<HttpReply> poll_reply;
    bool failing = false;  // the last poll failed (logged once per run of failures)
    struct Send {
        Pending<HttpReply> reply;
        Pending<std::optional<std::string>> result;
    };
    std::vector<Send> sends;
};

Service& service() {
    static Service s;
    return s;
}

[[maybe_unused]] const bool hook = [] {
    register_reset_hook("push", [] { service() = Service{}; });
    return true;
}();

SubscriptionState state_now() {
    SubscriptionState s;
    s.push_disabled = !service().enabled;
    return s;
}

std::string url(const ServerLink& link, const std::string& script) {
    return link.server_base_path + "/" + script;
}

void handle_poll_reply(const HttpReply& reply) {
    Service& s = service();
    if (!reply.ok()) {
        if (!s.failing) log::write("push: poll failed: " + reply.message);
        s.failing = true;
        return;
    }
    if (s.failing) log::write("push: poll answered again");
    s.failing = false;
    const std::vector<Notification> received = s.link.parse_reply(reply.body);
    if (received.empty()) return;
    log::write("push: " + std::to_string(received.size()) + " notification(s) received");
    for (const Notification& n : received) s.notification_listeners.call(n);
}

void forward_sends() {
    auto& sends = service().sends;
    for (auto it = sends.begin(); it != sends.end();) {
        if (!it->reply.ready()) {
            ++it;
            continue;
        }
        const HttpReply& reply = it->reply.value();
        if (reply.ok()) {
            it->result.resolve(reply.body);
        } else {
            log::write("push: notification not sent: " + reply.message);
            it->result.resolve(std::nullopt);
        }
        it = sends.erase(it);
    }
}

void tick(const Engine& engine) {
    Service& s = service();
    forward_sends();
    if (!s.linked) return;
    if (s.polling) {
        if (!s.poll_reply.ready()) return;
        s.polling = false;
        const HttpReply reply = s.poll_reply.value();
        s.poll_reply = {};
        // Replies that come after the switch went off are dropped.
        if (s.enabled) handle_poll_reply(reply);
        return;
    }
    const double now = engine.clock().time();
    if (!s.enabled || engine.paused() || now + 1e-9 < s.next_poll) return;
    s.next_poll = now + s.link.poll_seconds;
    s.polling = true;
    const Form form =
        s.link.encode_poll ? s.link.encode_poll() : Form{{s.link.player_field, s.link.player_id}};
    s.poll_reply = http::post_form(url(s.link, s.link.poll_script), form, s.link.headers);
}

}  // namespace

ListenerId add_subscription_listener(std::function<void(const SubscriptionChange&)> listener) {
    return service().subscription_listeners.add(std::move(listener));
}

void remove_subscription_listener(ListenerId id) {
    service().subscription_listeners.remove(id);
}

void initialize(std::string_view app_id) {
    service().initialized = true;
    log::write("push: initialised with an application id of " + std::to_string(app_id.size()) +
               " characters (no push network on a desktop)");
}

bool initialized() {
    return service().initialized;
}

void set_links_open_in_app(bool in_app) {
    log::write(in_app ? "push: notification links open in the app"
                      : "push: notification links open outside the app");
}

void set_location_shared(bool shared) {
    log::write(shared ? "push: location shared" : "push: location not shared");
}

Pending<bool> prompt_for_permission() {
    log::write("push: permission asked (a desktop grants it)");
    Pending<bool> answer;
    answer.resolve(true);
    return answer;
}

std::optional<SubscriptionState> subscription_state() {
    if (!service().initialized) return std::nullopt;
    return state_now();
}

void set_push_enabled(bool enabled) {
    Service& s = service();
    if (s.enabled == enabled) return;
    const SubscriptionState before = state_now();
    s.enabled = enabled;
    log::write(enabled ? "push: pushes enabled" : "push: pushes disabled");
    s.subscription_listeners.call(SubscriptionChange{state_now(), before});
}

bool push_enabled() {
    return service().enabled;
}

void pause_in_app_messages(bool paused) {
    service().in_app_paused = paused;
    log::write(paused ? "push: in-app messages paused" : "push: in-app messages resumed");
}

bool in_app_messages_paused() {
    return service().in_app_paused;
}

Form default_send_form(const ServerLink& link, const Notification& n) {
    Form form{{link.player_field, link.player_id}};
    std::string ids;
    for (const std::string& id : n.include_player_ids) {
        if (!ids.empty()) ids += ',';
        ids += id;
    }
    form.push_back({"include_player_ids", ids});
    for (const auto& [code, text] : n.headings) form.push_back({"headings_" + code, text});
    for (const auto& [code, text] : n.contents) form.push_back({"contents_" + code, text});
    for (const auto& [key, value] : n.data) form.push_back({"data_" + key, value});
    return form;
}

bool connect(Engine& engine, ServerLink link) {
    if (link.server_base_path.empty() || link.player_id.empty() || !link.parse_reply) {
        log::write(
            "push: not connected to the game server (a base path, a player id and a "
            "reply parser are needed)");
        return false;
    }
    Service& s = service();
    s.link = std::move(link);
    s.linked = true;
    s.polling = false;
    s.poll_reply = {};
    s.failing = false;
    s.next_poll = engine.clock().time();
    engine.add_service_tick("push", [&engine] { tick(engine); });
    log::write("push: polling the game server every " + std::to_string(s.link.poll_seconds) + " s");
    return true;
}

void disconnect() {
    Service& s = service();
    if (s.linked) log::write("push: disconnected from the game server");
    s.linked = false;
    s.polling = false;
    s.poll_reply = {};
    for (auto& send : s.sends) send.result.resolve(std::nullopt);
    s.sends.clear();
}

bool connected() {
    return service().linked;
}

ListenerId add_notification_listener(std::function<void(const Notification&)> listener) {
    return service().notification_listeners.add(std::move(listener));
}

void remove_notification_listener(ListenerId id) {
    service().notification_listeners.remove(id);
}

Pending<std::optional<std::string>> post_notification(const Notification& n) {
    Pending<std::optional<std::string>> result;
    Service& s = service();
    if (!s.linked) {
        log::write("push: notification not sent (not connected to the game server)");
        result.resolve(std::nullopt);
        return result;
    }
    const Form form = s.link.encode_send ? s.link.encode_send(n) : default_send_form(s.link, n);
    log::write("push: notification to " + std::to_string(n.include_player_ids.size()) +
               " player(s) posted");
    // The push tick hands the reply over when the HTTP poll has it.
    s.sends.push_back(
        {http::post_form(url(s.link, s.link.send_script), form, s.link.headers), result});
    return result;
}

}  // namespace platform::push
