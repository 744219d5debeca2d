/*
 * Shows one conversation as bubbles and keeps them in step with the stored text. startReading
 * takes the partner from the statics of chatpanel_script_scene_zero and schedules ReadString,
 * which compares the text with previous_texting and starts GetallMessages when it differs. The
 * panel is hidden by its scale, which does not stop the reading, so the ways out cancel
 * "ReadString" themselves and the way back must go through startReading.
 */
#include "lobby/content_messages_script.h"

#include "lobby/Image_script_message.h"
#include "lobby/chatpanel_script_scene_zero.h"
#include "lobby/conversazioni.h"
#include "lobby/foto_dal_server.h"
#include "lobby/righe.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/scroll_list.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "platform/text_entry.h"

content_messages_script* content_messages_script::instance = nullptr;

namespace {

[[maybe_unused]] const bool statici_iniziali = [] {
    platform::register_reset_hook("content_messages_script",
                                  [] { content_messages_script::instance = nullptr; });
    return true;
}();

}  // namespace

void content_messages_script::on_created() {
    // The first instance stays; a later one removes its whole object.
    if (instance != nullptr && instance != this) {
        platform::destroy(object());
        return;
    }
    instance = this;
}

void content_messages_script::on_destroyed() {
    // The check matters when a duplicate goes: its end must not clear the pointer to the instance
    // that stays.
    if (instance == this) instance = nullptr;
}

void content_messages_script::startReading() {
    if (platform::settings().has_key(playerNamePrefKey))
        defaultName = platform::settings().get_string(playerNamePrefKey);
    msql_user_id = chatpanel_script_scene_zero::friend_to_chat_mysqlid;
    id_giocatore_partner = chatpanel_script_scene_zero::friend_to_chat_id;
    user_name = chatpanel_script_scene_zero::friend_to_chat_name;
    if (label_name != nullptr) label_name->set_text(user_name);
    if (avatar != nullptr)
        start_routine(social::mostra_foto_giocatore(avatar, id_giocatore_partner, "www no exist ",
                                                    anonymous_user));
    // An empty path1 means that the id gives no file; cancell_button_clicked then does nothing.
    path1 = social::file_conversazione(msql_user_id).value_or("");
    schedule("ReadString", 0, 2, [this] { ReadString(); });
}

void content_messages_script::ReadString() {
    const std::optional<std::string> testo = social::testo_conversazione(msql_user_id);
    if (!testo) {
        platform::log::write("chat never used with this id");
        // The rebuild stops before the rows go, or it would keep adding bubbles to the emptied
        // list. Clearing previous_texting lets the same text count as new if it is stored again.
        if (routine_running(ricostruzione_)) stop_routine(ricostruzione_);
        social::distruggi_righe(object());
        previous_texting.clear();
        return;
    }
    if (*testo == previous_texting) {
        platform::log::write("no new message arrives");
        return;
    }
    platform::log::write("new message arrives");
    // Remembered before the rebuild has finished, so reads that come meanwhile find the text
    // unchanged and let it run instead of starting it over.
    previous_texting = *testo;
    // A rebuild still under way is of an older text.
    if (routine_running(ricostruzione_)) stop_routine(ricostruzione_);
    ricostruzione_ = start_routine(GetallMessages(*testo));
}

platform::Routine content_messages_script::GetallMessages(std::string text) {
    platform::log::write("getallmessages:" + text);
    const std::vector<social::messaggio> messaggi = social::leggi_conversazione(text);
    social::distruggi_righe(object());
    for (const social::messaggio& m : messaggi) {
        // The sender's name alone decides whose bubble it is; it must equal the saved player name
        // exactly.
        const bool mio = m.mittente == defaultName;
        if (mio) platform::log::write("my message");
        if (contentPanel != nullptr && prefab != nullptr) {
            platform::SceneObject& bolla = platform::instantiate(*prefab, *contentPanel);
            if (auto* b = bolla.get_component<Image_script_message>()) b->Setup(m.testo, mio, "");
        }
        // One bubble per frame spreads the work: 40 messages take about 40 frames, and at each of
        // these pauses the routine can be stopped.
        co_await platform::next_frame();
    }
    // Done after the last bubble, so the position refers to the full list.
    if (scroll_rect != nullptr) scroll_rect->set_normalized_position(0);
    // Reached only when the rebuild runs to its end; one that is stopped halfway leaves the unread
    // marks in place.
    delete_nr_message_toRead(msql_user_id);
}

void content_messages_script::WriteString(const std::string& mess, const std::string& path) {
    social::aggiungi_alla_conversazione(path, mess);
}

void content_messages_script::write_button_clicked() {
    // Nothing needs reading while the composer covers the conversation; startReading takes it up
    // again after a message is sent.
    cancel("ReadString");
    if (chat_panel != nullptr) chat_panel->rect().local_scale = {1, 1};
    if (MessagesPanel != nullptr) MessagesPanel->rect().local_scale = {0, 0};
    if (chat_panel != nullptr) {
        if (auto* c = chat_panel->get_component_in_children<chatpanel_script_scene_zero>(true);
            c != nullptr && c->inputfield != nullptr) {
            // The field is made active first, so that it can take the focus.
            c->inputfield->object().set_active(true);
            c->inputfield->focus();
        }
    }
}

void content_messages_script::messages_Panel_disappear() {
    cancel("ReadString");
    if (MessagesPanel != nullptr) MessagesPanel->rect().local_scale = {0, 0};
}

// Brings back the panel only: reading resumes with startReading, not here.
void content_messages_script::messages_Panel_appear() {
    if (MessagesPanel != nullptr) MessagesPanel->rect().local_scale = {1, 1};
}

void content_messages_script::cancell_button_clicked() {
    if (path1.empty()) return;
    social::svuota_conversazione(msql_user_id);
    // A rebuild under way still holds the old messages and would list them again after the rows
    // are gone.
    if (routine_running(ricostruzione_)) stop_routine(ricostruzione_);
    social::distruggi_righe(object());
}

void content_messages_script::delete_nr_message_toRead(const std::string& user_sql_id) {
    social::togli_da_leggere(user_sql_id);
}
