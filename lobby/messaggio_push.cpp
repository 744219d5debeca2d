/*
 * Builds the push that carries a private message, and files the messages that arrive. The listener
 * hands a push to leggi_messaggio_ricevuto, which returns none for what is not a usable message,
 * and the result goes on to archivia_messaggio. The flag in_ascolto keeps the listener from being
 * added twice.
 */
#include "lobby/messaggio_push.h"

#include "lobby/conversazioni.h"
#include "lobby/payload_notifica.h"
#include "lobby/testi_social.h"
#include "platform/log.h"
#include "platform/reset.h"

namespace social {
namespace {

bool in_ascolto = false;

[[maybe_unused]] const bool statici_iniziali = [] {
    // Clearing the flag lets ascolta_messaggi add its listener again after a reset.
    platform::register_reset_hook("messaggio_push", [] { in_ascolto = false; });
    return true;
}();

std::string campo(const std::map<std::string, std::string>& m, const char* chiave) {
    auto it = m.find(chiave);
    return it == m.end() ? std::string() : it->second;
}

}  // namespace

platform::push::Notification message_push(std::string_view nome_proprio, std::string_view messaggio,
                                          std::string_view id_database_proprio,
                                          std::string_view id_giocatore_partner) {
    platform::push::Notification n;
    n.headings["en"] = std::string(nome_proprio);
    n.contents["en"] = std::string(messaggio);
    n.data["id_sender"] = std::string(id_database_proprio);
    n.include_player_ids.emplace_back(id_giocatore_partner);
    return n;
}

std::optional<messaggio_ricevuto> leggi_messaggio_ricevuto(const platform::push::Notification& n) {
    const std::optional<payload_notifica> p = leggi_payload(campo(n.data, "payload"));
    // The presence of id_sender marks the push as a message; its value is not used. It has to be a
    // JSON string, because leggi_payload keeps string members only.
    if (!p || !p->data.contains("id_sender")) return std::nullopt;
    messaggio_ricevuto m{campo(n.data, "sender_sql_id"), campo(n.data, "sender_name"), {}};
    if (!id_database(m.id_database) || m.nome.empty()) {
        platform::log::write("message from a sender the server does not name: not kept");
        return std::nullopt;
    }
    m.testo = campo(p->contents, "en");
    // Without an "en" text the first in key order serves: of "de" and "it", the "de" one.
    if (m.testo.empty() && !p->contents.empty()) m.testo = p->contents.begin()->second;
    if (senza_spazi(m.testo).empty()) return std::nullopt;
    return m;
}

bool archivia_messaggio(const messaggio_ricevuto& m) {
    // When the append fails, the conversation gets no unread mark.
    if (!aggiungi_alla_conversazione(m.id_database, voce_conversazione(m.nome, m.testo)))
        return false;
    return segna_da_leggere(m.id_database);
}

void ascolta_messaggi() {
    if (in_ascolto) return;
    in_ascolto = true;
    platform::push::add_notification_listener([](const platform::push::Notification& n) {
        if (const std::optional<messaggio_ricevuto> m = leggi_messaggio_ricevuto(n)) {
            if (archivia_messaggio(*m)) platform::log::write("new private message kept");
        }
    });
}

}  // namespace social
