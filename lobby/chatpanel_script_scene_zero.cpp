/*
 * Stores a typed private message in the partner's conversation, hands it to the push store and
 * brings the conversation view back. send_button starts Sendmessage, which appends the entry,
 * starts consegna as a routine of its own and then waits for message_sent, so the way back to the
 * conversation does not hang on the network. The partner comes from the friend_to_chat statics,
 * which must be filled before a send; content_messages_script reads the same ones in startReading.
 */
#include "lobby/chatpanel_script_scene_zero.h"

#include "lobby/content_messages_script.h"
#include "lobby/conversazioni.h"
#include "lobby/messaggio_push.h"
#include "lobby/testi_social.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/push.h"
#include "platform/reset.h"
#include "platform/settings_store.h"
#include "platform/text_entry.h"

int chatpanel_script_scene_zero::openchatpanel = 0;
std::string chatpanel_script_scene_zero::friend_to_chat_id;
std::string chatpanel_script_scene_zero::friend_to_chat_name;
std::string chatpanel_script_scene_zero::friend_to_chat_mysqlid;

namespace {

// Statics outlive the component, so the hook puts them back to their starting values; a static
// added to the class needs a line here too.
[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("chatpanel_script_scene_zero", [] {
        chatpanel_script_scene_zero::openchatpanel = 0;
        chatpanel_script_scene_zero::friend_to_chat_id.clear();
        chatpanel_script_scene_zero::friend_to_chat_name.clear();
        chatpanel_script_scene_zero::friend_to_chat_mysqlid.clear();
    });
    return true;
}();

}  // namespace

void chatpanel_script_scene_zero::send_button() {
    // The stripped text serves only for the check: a message of blanks is dropped, any other is
    // sent as typed.
    if (inputfield == nullptr || social::senza_spazi(inputfield->text()).empty()) return;
    start_routine(Sendmessage(inputfield->text()));
}

platform::Routine chatpanel_script_scene_zero::Sendmessage(std::string message) {
    platform::SettingsStore& s = platform::settings();
    // A key that is not saved leaves the member at its earlier value.
    if (s.has_key(playerNamePrefKey)) player_name = s.get_string(playerNamePrefKey);
    if (s.has_key(playerIdPrefKey)) my_mysql_id = s.get_string(playerIdPrefKey);
    const bool scritto = social::aggiungi_alla_conversazione(
        friend_to_chat_mysqlid, social::voce_conversazione(player_name, message));
    if (scritto && social::id_giocatore(friend_to_chat_id)) {
        // The partner's device files it under this player's record on the
        // server; this device shows it from its own file.
        start_routine(consegna(player_name, message, my_mysql_id, friend_to_chat_id));
    }
    co_await message_sent();
}

// The strings are taken by value because the routine sleeps while the request runs: by then
// Sendmessage may have ended, and a tap on another row may have changed friend_to_chat_id.
platform::Routine chatpanel_script_scene_zero::consegna(std::string nome, std::string messaggio,
                                                        std::string id_proprio,
                                                        std::string partner) {
    const platform::Pending<std::optional<std::string>> invio = platform::push::post_notification(
        social::message_push(nome, messaggio, id_proprio, partner));
    const std::optional<std::string> risposta = co_await invio;
    // Delivered means a reply of exactly "ok"; no reply and any other text both lead to the
    // warning.
    if (risposta && *risposta == "ok") co_return;
    platform::log::write("message_push: not delivered");
    if (warning_non_consegnato == nullptr) co_return;
    warning_non_consegnato->set_active(true);
    co_await platform::wait_seconds(3);
    warning_non_consegnato->set_active(false);
}

platform::Routine chatpanel_script_scene_zero::message_sent() {
    if (warning != nullptr) warning->set_active(true);
    co_await platform::wait_seconds(0.5);
    if (warning != nullptr) warning->set_active(false);
    if (inputfield != nullptr) inputfield->set_text("");
    chatPanel_disappear();
    messages_panel_appear();
}

void chatpanel_script_scene_zero::chatPanel_disappear() {
    object().rect().local_scale = {0, 0};
}

void chatpanel_script_scene_zero::messages_panel_appear() {
    if (MessagePanels == nullptr) return;
    MessagePanels->rect().local_scale = {1, 1};
    // write_button_clicked cancelled the scheduled ReadString when the composer opened, so
    // startReading has to schedule it again or the message just stored would not appear.
    if (auto* view = MessagePanels->get_component_in_children<content_messages_script>(true))
        view->startReading();
}
