/*
 * Turns a push notification that carries a challenge into a strip over the menu, and a tap on the
 * strip into the choice of the inviter's room. The listener passes the payload to frase_sfida,
 * mostra shows the phrase and keeps the room in stanza_, and tocco reads it later.
 */
#include "lobby/avviso_invito.h"

#include "lobby/multiplayerPanel_script.h"
#include "lobby/payload_notifica.h"
#include "platform/dropdown.h"
#include "platform/localisation.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/text.h"

// English is tried only when the language has no entry: an entry without " Room: " gives none,
// even if the English one has it.
std::optional<std::string> avviso_invito::frase_sfida(std::string_view payload,
                                                      std::string_view codice) {
    const std::optional<social::payload_notifica> p = social::leggi_payload(payload);
    if (!p) return std::nullopt;
    std::optional<std::string> f;
    if (const auto it = p->contents.find(std::string(codice)); it != p->contents.end()) {
        f = it->second;
    } else if (const auto en = p->contents.find("en"); en != p->contents.end()) {
        f = en->second;
    }
    // A challenge names the room where the inviter waits.
    if (!f || f->find(" Room: ") == std::string::npos) return std::nullopt;
    return f;
}

void avviso_invito::on_created() {
    // The listener captures `this`, so on_destroyed has to remove it before the object is gone.
    ascolto_ =
        platform::push::add_notification_listener([this](const platform::push::Notification& n) {
            const auto p = n.data.find("payload");
            if (p == n.data.end()) return;
            const std::string_view codice =
                platform::language_code(platform::localisation().language());
            if (const std::optional<std::string> f = frase_sfida(p->second, codice)) mostra(*f);
        });
}

void avviso_invito::on_destroyed() {
    platform::push::remove_notification_listener(ascolto_);
}

void avviso_invito::mostra(const std::string& frase) {
    platform::log::write("challenge received: shown in the menu");
    if (testo != nullptr) testo->set_text(frase);
    stanza_.reset();
    // " Room: " is 7 characters long, so at + 7 is the digit and at + 8 == size means nothing
    // follows it. A phrase ending in " Room: 5" gives 4; with "7" or "12" stanza_ stays empty and
    // a tap only opens the lobby. The last match is used because the text before it may hold the
    // same words.
    const std::size_t at = frase.rfind(" Room: ");
    if (at != std::string::npos && at + 8 == frase.size() && frase[at + 7] >= '1' &&
        frase[at + 7] <= '6')
        stanza_ = frase[at + 7] - '1';
    if (striscia == nullptr) return;
    striscia->set_active(true);
    // Over every panel open at the moment.
    object().set_as_last_sibling();
    platform::SceneObject* s = striscia;
    call_after("nascondi", durata, [s] { s->set_active(false); });
}

void avviso_invito::tocco() {
    if (striscia != nullptr) striscia->set_active(false);
    if (lobby == nullptr) return;
    lobby->set_active(true);
    auto* mp = lobby->get_component<multiplayerPanel_script>();
    if (mp == nullptr || !stanza_ || *stanza_ == mp->stanza_in_uso) return;
    // As the player would choose it in the room's dropdown.
    if (*stanza_ < 3) {
        if (mp->myDropdown_stanze != nullptr) mp->myDropdown_stanze->set_value(*stanza_);
    } else if (mp->myDropdown_stanze_4_players != nullptr) {
        mp->myDropdown_stanze_4_players->set_value(*stanza_ - 3);
    }
}
