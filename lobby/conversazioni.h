#pragma once
// The private conversations kept on the device, under the persistent data
// folder: one file "messages/<database id>.txt" per partner, and the unread
// marks "messages/to_read.txt".
//
// A conversation file is its entries one after the other: "##", the
// sender's name, ":", a line feed, the message. The name and the message are
// written with "%" as "%25" and "#" as "%23" (and ":" in the name as "%3A")
// and read back decoded, so no text can open an entry of its own or change
// its sender; files written before, with plain texts, read as they were
// (only those three escapes are decoded).
//
// The unread marks are database ids, each followed by ",": one per message
// not read yet. A file is named only by a database id made of digits alone.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace social {

inline constexpr std::string_view cartella_messaggi = "messages";
inline constexpr std::string_view file_da_leggere = "messages/to_read.txt";

// "messages/<id>.txt", or nothing for an id that is not a database id.
std::optional<std::string> file_conversazione(std::string_view id_database);

// One entry, ready to be appended.
std::string voce_conversazione(std::string_view mittente, std::string_view messaggio);

struct messaggio {
    std::string mittente;
    // Trimmed of the blanks and line breaks around it.
    std::string testo;
    friend bool operator==(const messaggio&, const messaggio&) = default;
};

// The messages of a conversation file, in order. A piece without ":" (from
// a file of before, whose message held "##") is a message without a sender.
std::vector<messaggio> leggi_conversazione(std::string_view testo_file);

// The marks of the unread-mark text.
int da_leggere_di(std::string_view segni, std::string_view id_database);
int da_leggere_in_tutto(std::string_view segni);
std::string senza_segni_di(std::string_view segni, std::string_view id_database);

// ---- The files (a failed write is logged as "File Write Error") ----

// Appends `voce` to the partner's conversation, making the folder first when
// it is missing. False when nothing was written.
bool aggiungi_alla_conversazione(std::string_view id_database, std::string_view voce);
// Empties the conversation: the file stays, empty.
bool svuota_conversazione(std::string_view id_database);
// The file's text; none when it does not exist (or the id names no file).
std::optional<std::string> testo_conversazione(std::string_view id_database);

// The unread-mark file's text, "" when it does not exist.
std::string segni_da_leggere();
// Adds one mark of the id (creating the file).
bool segna_da_leggere(std::string_view id_database);
// Removes every mark of the id; a missing file is not created.
void togli_da_leggere(std::string_view id_database);

}  // namespace social
