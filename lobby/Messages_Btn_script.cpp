/*
 * Keeps the unread badge of the messages button current while a profile name is stored. on_enabled
 * starts the listening, reads the name and then either starts the polling of check_messages or
 * stops it and locks the button.
 */
#include "lobby/Messages_Btn_script.h"

#include "lobby/conversazioni.h"
#include "lobby/messaggio_push.h"
#include "platform/button.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/settings_store.h"
#include "platform/text.h"

void Messages_Btn_script::on_created() {
    noactiveObject = object().find_descendant("notification_badge_tot_msg");
}

void Messages_Btn_script::on_enabled() {
    social::ascolta_messaggi();
    const std::string nome = platform::settings().get_string(playerNamePrefKey, "");
    platform::log::write("start message " + nome);
    auto* b = get_component<platform::Button>();
    // The name is read at each enabling, so one stored in the meantime takes effect the next time
    // the button is enabled.
    if (!nome.empty()) {
        defaultName = nome;
        schedule("check_messages", 0.5, 2, [this] { check_messages(); });
        if (b != nullptr) b->interactable = true;
    } else {
        if (b != nullptr) b->interactable = false;
        cancel("check_messages");
    }
}

int Messages_Btn_script::chek_nr_message_to_read() {
    return social::da_leggere_in_tutto(social::segni_da_leggere());
}

void Messages_Btn_script::check_messages() {
    const int totale = chek_nr_message_to_read();
    platform::log::write("total messages: " + std::to_string(totale));
    if (noactiveObject == nullptr) return;
    // At zero the badge is hidden and its text left alone; the old number is overwritten before it
    // matters again.
    noactiveObject->set_active(totale > 0);
    if (totale <= 0) return;
    if (auto* t = noactiveObject->get_component_in_children<platform::Text>(true))
        t->set_text(std::to_string(totale));
}
