/*
 * Keeps conversations and unread marks as text files, and converts between that text and the
 * values the program uses. A message goes out through voce_conversazione, which encodes it, and
 * aggiungi_alla_conversazione, which puts it at the end of the partner's file. It comes back
 * through testo_conversazione and leggi_conversazione, which splits and decodes. Conversation
 * paths come from file_conversazione alone, so an id that fails id_database reaches no file.
 * Nothing is held in memory between calls: the files are the only state.
 */
#include "lobby/conversazioni.h"

#include "lobby/testi_social.h"
#include "platform/files.h"
#include "platform/log.h"

namespace social {
namespace {

using platform::files::FileStatus;
using platform::files::Folder;

// "%" has to be escaped as well, or a typed "%23" would be read back as "#"; it is stored as
// "%2523". ":" is escaped only in a name, because the reader ends the name at the first ":" and
// leaves later ones to the message.
std::string codifica(std::string_view testo, bool nome) {
    std::string out;
    out.reserve(testo.size());
    for (const char c : testo) {
        if (c == '%') {
            out += "%25";
        } else if (c == '#') {
            out += "%23";
        } else if (c == ':' && nome) {
            out += "%3A";
        } else {
            out += c;
        }
    }
    return out;
}

// One pass from left to right, and a decoded character is not looked at again: "%2523" gives "%"
// and then "23", so the result is "%23" and not "#".
std::string decodifica(std::string_view testo) {
    std::string out;
    out.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size(); ++i) {
        // An escape needs three characters, so a "%" among the last two is copied as it stands.
        if (testo[i] == '%' && i + 2 < testo.size()) {
            const std::string_view e = testo.substr(i, 3);
            // '\0' stands for "not one of our escapes": "%41", or "%3a" in lower case, stays as
            // written.
            const char c = e == "%25" ? '%' : e == "%23" ? '#' : e == "%3A" ? ':' : '\0';
            if (c != '\0') {
                out += c;
                // Skips two characters here; the loop's own step passes the third.
                i += 2;
                continue;
            }
        }
        out += testo[i];
    }
    return out;
}

void errore_di_scrittura(FileStatus s) {
    platform::log::write(std::string("File Write Error\n") +
                         std::string(platform::files::status_name(s)));
}

// True when the folder is there or has just been made. The functions that append, empty or mark
// call it before they write.
bool cartella() {
    if (platform::files::exists(Folder::data, cartella_messaggi)) return true;
    platform::log::write("Creating subdirectory");
    const FileStatus s = platform::files::create_folder(Folder::data, cartella_messaggi);
    if (s != FileStatus::ok) errore_di_scrittura(s);
    return s == FileStatus::ok;
}

// The last id gets its comma too, so a new mark can be appended without looking at what is there:
// {"12", "7"} gives "12,7,".
std::string unisci_segni(const std::vector<std::string>& segni) {
    std::string out;
    for (const std::string& s : segni) out += s + ",";
    return out;
}

}  // namespace

std::optional<std::string> file_conversazione(std::string_view id_database) {
    if (!social::id_database(id_database)) return std::nullopt;
    return std::string(cartella_messaggi) + "/" + std::string(id_database) + ".txt";
}

// Sender "Al:x" with message "#1" becomes "##Al%3Ax:", a line feed and "%231".
std::string voce_conversazione(std::string_view mittente, std::string_view messaggio) {
    return "##" + codifica(mittente, true) + ":\n" + codifica(messaggio, false);
}

std::vector<messaggio> leggi_conversazione(std::string_view testo_file) {
    std::vector<messaggio> out;
    for (const std::string& pezzo : pezzi(testo_file, std::string_view("##"))) {
        // Only the first ":" separates: after "Al", a text "ore 10:30" keeps its own colon.
        const std::size_t due_punti = pezzo.find(':');
        if (due_punti == std::string::npos) {
            out.push_back({"", decodifica(senza_spazi(pezzo))});
            continue;
        }
        out.push_back({decodifica(pezzo.substr(0, due_punti)),
                       decodifica(senza_spazi(std::string_view(pezzo).substr(due_punti + 1)))});
    }
    return out;
}

int da_leggere_di(std::string_view segni, std::string_view id_database) {
    int n = 0;
    // Whole ids are compared, so in "12,123,12," the id "12" counts 2 and "123" adds nothing.
    for (const std::string& s : pezzi(segni, ',')) n += s == id_database ? 1 : 0;
    return n;
}

int da_leggere_in_tutto(std::string_view segni) {
    return static_cast<int>(pezzi(segni, ',').size());
}

// The other marks keep their order: "12,7,12," without "12" is "7,".
std::string senza_segni_di(std::string_view segni, std::string_view id_database) {
    std::vector<std::string> resto;
    for (std::string& s : pezzi(segni, ','))
        if (s != id_database) resto.push_back(std::move(s));
    return unisci_segni(resto);
}

bool aggiungi_alla_conversazione(std::string_view id_database, std::string_view voce) {
    const std::optional<std::string> file = file_conversazione(id_database);
    if (!file || !cartella()) return false;
    const platform::files::TextRead prima = platform::files::read_text(Folder::data, *file);
    // A missing file is simply a conversation that starts now. Any other read failure stops here,
    // because the write below replaces the whole file and would leave only the new entry.
    if (prima.status != FileStatus::ok && prima.status != FileStatus::not_found) {
        errore_di_scrittura(prima.status);
        return false;
    }
    platform::log::write("writing in " + std::string(cartella_messaggi) + " file: " + *file);
    const FileStatus s =
        platform::files::write_text(Folder::data, *file, prima.text + std::string(voce));
    if (s != FileStatus::ok) errore_di_scrittura(s);
    return s == FileStatus::ok;
}

// Afterwards testo_conversazione gives an empty text, not nullopt, so an emptied conversation
// differs from one that has no file.
bool svuota_conversazione(std::string_view id_database) {
    const std::optional<std::string> file = file_conversazione(id_database);
    if (!file || !cartella()) return false;
    platform::log::write("deleting in " + *file);
    const FileStatus s = platform::files::write_text(Folder::data, *file, "");
    if (s != FileStatus::ok) errore_di_scrittura(s);
    return s == FileStatus::ok;
}

std::optional<std::string> testo_conversazione(std::string_view id_database) {
    const std::optional<std::string> file = file_conversazione(id_database);
    if (!file) return std::nullopt;
    platform::files::TextRead r = platform::files::read_text(Folder::data, *file);
    if (r.status != FileStatus::ok) return std::nullopt;
    return std::move(r.text);
}

std::string segni_da_leggere() {
    platform::files::TextRead r = platform::files::read_text(Folder::data, file_da_leggere);
    return r.status == FileStatus::ok ? std::move(r.text) : std::string();
}

// The id is checked before it is written, since a comma inside it would count as a separator.
// Marking the same id again adds a second mark, one per message.
bool segna_da_leggere(std::string_view id_database) {
    if (!social::id_database(id_database) || !cartella()) return false;
    const FileStatus s = platform::files::write_text(
        Folder::data, file_da_leggere, segni_da_leggere() + std::string(id_database) + ",");
    if (s != FileStatus::ok) errore_di_scrittura(s);
    return s == FileStatus::ok;
}

// The file is rewritten even if the id had no mark in it. The last log line is reached only after
// a successful write.
void togli_da_leggere(std::string_view id_database) {
    if (!platform::files::exists(Folder::data, file_da_leggere)) return;
    const std::string resto = senza_segni_di(segni_da_leggere(), id_database);
    platform::log::write("removing :" + std::string(id_database) + " from " + resto);
    const FileStatus s = platform::files::write_text(Folder::data, file_da_leggere, resto);
    if (s != FileStatus::ok) {
        errore_di_scrittura(s);
        return;
    }
    platform::log::write("re-writing :" + resto);
}

}  // namespace social
