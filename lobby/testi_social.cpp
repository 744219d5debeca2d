/*
 * Splits, checks and parses pieces of text, keeping no state between calls. The strings returned
 * are copies, so they may outlive the text passed in.
 */
#include "lobby/testi_social.h"

#include <algorithm>
#include <charconv>

namespace social {

std::vector<std::string> pezzi(std::string_view testo, char separatore) {
    return pezzi(testo, std::string_view(&separatore, 1));
}

std::vector<std::string> pezzi(std::string_view testo, std::string_view separatore) {
    std::vector<std::string> out;
    // An empty separator is found at every position without moving forward, so the loop below
    // would never end.
    if (separatore.empty()) {
        if (!testo.empty()) out.emplace_back(testo);
        return out;
    }
    std::size_t inizio = 0;
    // "a##b####c" with "##" gives a, b and c: the empty piece between the two middle separators is
    // dropped.
    for (;;) {
        const std::size_t fine = testo.find(separatore, inizio);
        const std::string_view pezzo = testo.substr(
            inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio);
        if (!pezzo.empty()) out.emplace_back(pezzo);
        if (fine == std::string_view::npos) return out;
        inizio = fine + separatore.size();
    }
}

// Eighteen digits are sure to fit a signed 64-bit number.
bool id_database(std::string_view id) {
    return !id.empty() && id.size() <= 18 &&
           std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool id_giocatore(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

// std::from_chars takes '-' but not '+', hence the strip. It must also reach the end, so "12a"
// fails, as does a number too large for int; valore is then left untouched.
bool intero(std::string_view testo, int& valore) {
    if (!testo.empty() && testo.front() == '+') testo.remove_prefix(1);
    int v = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    if (testo.empty() || errore != std::errc{} || fine != testo.data() + testo.size()) return false;
    valore = v;
    return true;
}

std::string senza_spazi(std::string_view testo) {
    constexpr std::string_view bianchi = " \t\r\n\v\f";
    const std::size_t inizio = testo.find_first_not_of(bianchi);
    if (inizio == std::string_view::npos) return {};
    const std::size_t fine = testo.find_last_not_of(bianchi);
    return std::string(testo.substr(inizio, fine - inizio + 1));
}

}  // namespace social
