/*
 * Splits search replies into records and reads, builds and edits the saved list of friends, all as
 * plain text functions that keep no state.
 */
#include "lobby/amici.h"

#include "lobby/testi_social.h"

namespace social {

std::vector<std::vector<std::string>> record_della_ricerca(std::string_view risposta) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& r : pezzi(risposta, ',')) out.push_back(pezzi(r, ';'));
    return out;
}

// Field 3 is skipped on purpose of the format: campi[4] is already the points. The size test
// covers the highest index used, 7.
std::optional<friend_row_record> leggi_record_amico(const std::vector<std::string>& campi) {
    if (campi.size() < 8) return std::nullopt;
    return friend_row_record{campi[0], campi[1], campi[2], campi[4], campi[5], campi[6], campi[7]};
}

std::string voce_amico(std::string_view nome, std::string_view id_giocatore) {
    return std::string(nome) + "#" + std::string(id_giocatore) + "##";
}

std::vector<std::vector<std::string>> pezzi_amici(std::string_view salvati) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& p : pezzi(salvati, std::string_view("##")))
        out.push_back(pezzi(p, '#'));
    return out;
}

// Both name and id must match. From "Ada#7##Bob#9##", removing Ada with id 7 drops the first piece
// and writes "Bob#9##" back; pieces without exactly two parts are kept.
std::string senza_amico(std::string_view salvati, std::string_view nome,
                        std::string_view id_giocatore) {
    std::string out;
    for (const std::vector<std::string>& p : pezzi_amici(salvati)) {
        if (p.size() == 2 && p[0] == nome && p[1] == id_giocatore) continue;
        for (std::size_t i = 0; i < p.size(); ++i) out += (i > 0 ? "#" : "") + p[i];
        out += "##";
    }
    return out;
}

}  // namespace social
