/*
 * Edits and sends the table's chat line. Emoji go into the entry as sprite tags, and send_button
 * drops a blank line, then picks the local bubble or the online routine by the match password
 * alone. The entry and the game object may be unset, so both are checked before use.
 */
#include "table/chatpanel_script.h"

#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/text_entry.h"
#include "platform/utf8.h"
#include "table/game_manager.h"

namespace {

std::string_view senza_spazi_ai_lati(std::string_view s) {
    const auto primo = s.find_first_not_of(" \t\r\n");
    // A line of nothing but blanks gives an empty view. Otherwise the result points into the
    // caller's string, which must outlive it.
    if (primo == std::string_view::npos) return {};
    const auto ultimo = s.find_last_not_of(" \t\r\n");
    return s.substr(primo, ultimo - primo + 1);
}

bool contro_il_computer(const std::string& password) {
    return password == "sfida_bot" || password == "bzbtq_anr_yuxgdh_hfppcs";
}

}  // namespace

void chatpanel_script::on_enabled() {
    if (inputfield_tmp != nullptr) inputfield_tmp->set_text("");
}

void chatpanel_script::aggiungi_emojoi(int index_emojoi) {
    if (inputfield_tmp == nullptr) return;
    const std::string& testo = inputfield_tmp->text();
    // The length is checked before the tag is added: an entry of exactly 90 characters still takes
    // "<sprite=12>" and ends at 101.
    if (platform::utf8::count(testo) > limite_emoji) return;
    inputfield_tmp->set_text(testo + "<sprite=" + std::to_string(index_emojoi) + ">");
    // The button took the focus: typing goes on in the entry.
    inputfield_tmp->focus();
}

void chatpanel_script::send_button() {
    if (inputfield_tmp == nullptr) return;
    const std::string testo = inputfield_tmp->text();
    const std::string_view riga = senza_spazi_ai_lati(testo);
    if (riga.empty()) return;
    if (contro_il_computer(GameManager::password_game)) {
        if (GameManager* gm = game != nullptr ? game->get_component<GameManager>() : nullptr)
            gm->appare_messaggio(2, std::string(riga), "giocatore");
        chiudi();
        return;
    }
    start_routine(Sendmessage(testo));
}

void chatpanel_script::chatPanel_disappear() {
    object().rect().local_scale = {0, 0};
}

void chatpanel_script::chiudi() {
    if (inputfield_tmp != nullptr) inputfield_tmp->unfocus();
    object().set_active(false);
}
