/*
 * Plain text helpers without shared state: splitting into copied pieces, checking ids, parsing
 * numbers and writing the local time. Bad input shows as false, not as an error.
 */
#include "lobby/testo_server.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/clock.h"

namespace lobby {

std::vector<std::string> dividi(std::string_view testo, char separatore, bool vuoti) {
    std::vector<std::string> pezzi;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = testo.find(separatore, inizio);
        const std::string_view pezzo = testo.substr(
            inizio, fine == std::string_view::npos ? std::string_view::npos : fine - inizio);
        // "a||b" split at '|' gives a, "" and b with vuoti set, so fields keep their places;
        // without it, a and b. Empty text gives one empty piece or none.
        if (vuoti || !pezzo.empty()) pezzi.emplace_back(pezzo);
        if (fine == std::string_view::npos) return pezzi;
        inizio = fine + 1;
    }
}

bool id_per_file(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_';
    });
}

std::string data_server() {
    const platform::LocalDateTime d = platform::date_clock::local_now();
    char testo[32];
    // The zero padding gives fixed widths, such as "2024-03-05 09:07:00".
    std::snprintf(testo, sizeof testo, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day,
                  d.hour, d.minute, d.second);
    return testo;
}

// On failure valore keeps its old value, so callers can preset a default.
bool intero(std::string_view testo, int& valore) {
    if (!testo.empty() && testo.front() == '+') testo.remove_prefix(1);
    int v = 0;
    const auto [fine, errore] = std::from_chars(testo.data(), testo.data() + testo.size(), v);
    if (testo.empty() || errore != std::errc{} || fine != testo.data() + testo.size()) return false;
    valore = v;
    return true;
}

}  // namespace lobby
