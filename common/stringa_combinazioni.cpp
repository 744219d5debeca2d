/*
 * Writes melds as text and parses that text back in two levels, first at semicolons into melds and
 * then at commas into codes. Both levels share one splitter that drops empty pieces, which is how
 * the separators after the last code and meld vanish on reading. Reading is all or nothing: one
 * bad code discards the whole result.
 */
#include "common/stringa_combinazioni.h"

#include "common/codice_carta.h"

namespace common {
namespace {

std::vector<std::string> dividi(std::string_view testo, char separatore) {
    std::vector<std::string> parti;
    std::size_t inizio = 0;
    // The limit is inclusive, and inizio ends at size + 1; empty text runs one pass and yields no
    // parts.
    while (inizio <= testo.size()) {
        std::size_t fine = testo.find(separatore, inizio);
        if (fine == std::string_view::npos) fine = testo.size();
        if (fine > inizio) parti.emplace_back(testo.substr(inizio, fine - inizio));
        inizio = fine + 1;
    }
    return parti;
}

}  // namespace

std::string scrivi_stringa_combinazioni(const std::vector<std::vector<std::string>>& combinazioni) {
    std::string s;
    for (const auto& combinazione : combinazioni) {
        for (const std::string& codice : combinazione) {
            s += codice;
            s += ',';
        }
        s += ';';
    }
    return s;
}

std::vector<std::string> dividi_combinazioni(std::string_view stringa) {
    return dividi(stringa, ';');
}

std::vector<std::string> dividi_carte(std::string_view testo_combinazione) {
    return dividi(testo_combinazione, ',');
}

std::optional<std::vector<std::vector<carta>>> leggi_stringa_combinazioni(
    std::string_view stringa) {
    std::vector<std::vector<carta>> combinazioni;
    for (const std::string& testo : dividi_combinazioni(stringa)) {
        std::vector<carta> carte;
        for (const std::string& codice : dividi_carte(testo)) {
            std::optional<carta> c = carta_da_codice(codice);
            if (!c) return std::nullopt;
            carte.push_back(std::move(*c));
        }
        // A meld text made only of separators is no meld of a table.
        if (carte.empty()) return std::nullopt;
        combinazioni.push_back(std::move(carte));
    }
    // An empty string gets here with no melds: a valid empty list, not a failure.
    return combinazioni;
}

}  // namespace common
