#pragma once
// A private message travels to the partner as a push through the game
// server's push store (the payload message_push); the partner's push link
// fetches it and files it in the conversation of its sender with an unread
// mark. The sender a message is filed under is the one the server names
// with the push (its database id and name), never what the payload says.
#include <optional>
#include <string>
#include <string_view>

#include "platform/push.h"

namespace social {

// headings {"en": own name}, contents {"en": the message}, data
// {"id_sender": own database id}, to the partner's player id.
platform::push::Notification message_push(std::string_view nome_proprio, std::string_view messaggio,
                                          std::string_view id_database_proprio,
                                          std::string_view id_giocatore_partner);

struct messaggio_ricevuto {
    std::string id_database;  // the sender's, as the server knows it
    std::string nome;         // the same
    std::string testo;
};

// The message a push carries; none for a push that is no message, or whose
// sender the server does not name as a registered player.
std::optional<messaggio_ricevuto> leggi_messaggio_ricevuto(const platform::push::Notification& n);

// Appends the message to its sender's conversation and marks it unread.
bool archivia_messaggio(const messaggio_ricevuto& m);

// From the first call on, for the rest of the process (in the menu and at
// the table), every message push received is filed.
void ascolta_messaggi();

}  // namespace social
