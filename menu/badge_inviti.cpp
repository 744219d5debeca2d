// The invitation badge of the main menu: a poll every 5 s of the invitations
// that other players have open for this player.
#include <string_view>

#include "menu/network_manager.h"
#include "menu/servizio_push.h"
#include "online/server_gioco.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/text.h"

namespace {

// The pieces of `testo` between separators, empty ones dropped.
std::vector<std::string> pezzi(std::string_view testo, char separatore) {
    std::vector<std::string> out;
    std::size_t inizio = 0;
    while (inizio <= testo.size()) {
        const std::size_t fine = std::min(testo.find(separatore, inizio), testo.size());
        if (fine > inizio) out.emplace_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return out;
}

}  // namespace

void NetworkManager::get_number_notification() {
    start_routine(get_number_notification_couroutine());
}

platform::Routine NetworkManager::get_number_notification_couroutine() {
    const std::optional<std::string> id = servizio_push::getuserID();
    if (!id || id->empty()) {
        platform::log::write("badge: no player id yet, no request");
        co_return;
    }
    // One request at a time: a slow reply is waited for, never overtaken by a
    // newer one, so the reply applied is always the latest.
    if (badge_in_corso_) {
        platform::log::write("badge: the last request has not answered yet");
        co_return;
    }
    badge_in_corso_ = true;
    const std::string mio_id = *id;
    platform::Pending<platform::HttpReply> richiesta = server_gioco::posta_modulo(
        "getallnotification.php", {{"userid", mio_id}, {"invitation", "2"}});
    const platform::HttpReply risposta = co_await richiesta;
    badge_in_corso_ = false;
    if (!risposta.ok()) {
        platform::log::write("badge: " + risposta.message);
        co_return;
    }
    aggiorna_badge(risposta.text(), mio_id);
}

void NetworkManager::aggiorna_badge(const std::string& risposta, const std::string& id) {
    std::vector<std::string> record = pezzi(risposta, ';');
    if (record == previous) return;
    previous = record;
    notifications_number = 0;
    if (notifications_number_text != nullptr) notifications_number_text->set_text("0");
    if (notifications_badge != nullptr) notifications_badge->set_active(false);
    for (const std::string& r : record) {
        const std::vector<std::string> campi = pezzi(r, ',');
        if (campi.size() < 3) continue;
        if (campi[2] != id || campi[1] != "0") continue;
        if (notifications_badge != nullptr) notifications_badge->set_active(true);
        ++notifications_number;
        if (notifications_number_text != nullptr)
            notifications_number_text->set_text(std::to_string(notifications_number));
    }
}
