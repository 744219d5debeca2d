#include "common/mazzo.h"

#include <algorithm>
#include <unordered_map>

#include "platform/log.h"

namespace common {

std::vector<std::string> GenerateDeck(bool burracoreale) {
    std::vector<std::string> deck;
    deck.reserve(108);
    for (const auto col : colore) {
        for (const auto val : valori) {
            for (const auto seme : semi) {
                std::string code;
                code.reserve(val.size() + seme.size() + col.size() + 2);
                code.append(val).append("_").append(seme).append("_").append(col);
                deck.push_back(std::move(code));
            }
        }
        if (!burracoreale) {
            deck.push_back("15_jolly1_" + std::string(col));
            deck.push_back("15_jolly2_" + std::string(col));
        }
    }
    return deck;
}

std::vector<std::string> Genera_mazzo_mischiato(const std::vector<std::string>& deck1,
                                                bool contro_computer) {
    platform::log::write("genero mazzo mischiato");

    // A code is placed by the parity of its first occurrence, so every device
    // derives the same order even from a deck with a repeated code.
    std::unordered_map<std::string_view, std::size_t> prima_posizione;
    prima_posizione.reserve(deck1.size());
    for (std::size_t i = 0; i < deck1.size(); ++i) prima_posizione.try_emplace(deck1[i], i);

    std::vector<std::string> r;
    r.reserve(deck1.size());
    for (int parita = 0; parita < 2; ++parita)
        for (const auto& code : deck1)
            if (prima_posizione[code] % 2 == static_cast<std::size_t>(parita)) r.push_back(code);
    std::reverse(r.begin(), r.end());

    if (!contro_computer) return r;

    const auto due =
        std::find_if(r.begin(), r.end(), [](const std::string& c) { return c.starts_with("02"); });
    if (due == r.end()) {
        platform::log::write("nessuna carta 02 nel mazzo: mazzo lasciato come e'");
        return r;
    }
    const auto da = static_cast<std::size_t>(due - r.begin());
    std::string carta_due = std::move(*due);
    r.erase(due);
    // A deck shorter than 15 codes has no position N - 15: the two goes first.
    const std::size_t a = r.size() >= 14 ? r.size() - 14 : 0;
    platform::log::write("carta 02 trovata: " + carta_due + " posizione: " + std::to_string(da));
    r.insert(r.begin() + static_cast<std::ptrdiff_t>(a), std::move(carta_due));
    platform::log::write("carta 02 nuova posizione: " + std::to_string(a));
    platform::log::write("numero carte mazzo: " + std::to_string(r.size()));
    return r;
}

bool e_permutazione_del_mazzo(const std::vector<std::string>& deck, bool burracoreale) {
    auto atteso = GenerateDeck(burracoreale);
    if (deck.size() != atteso.size()) return false;
    auto dato = deck;
    std::sort(atteso.begin(), atteso.end());
    std::sort(dato.begin(), dato.end());
    return dato == atteso;
}

std::vector<std::string> dividi_deck_string(std::string_view deck_string) {
    std::vector<std::string> deck;
    if (deck_string.empty()) return deck;
    for (std::size_t start = 0;;) {
        const auto sep = deck_string.find(',', start);
        if (sep == std::string_view::npos) {
            deck.emplace_back(deck_string.substr(start));
            break;
        }
        deck.emplace_back(deck_string.substr(start, sep - start));
        start = sep + 1;
    }
    return deck;
}

std::string unisci_deck_string(const std::vector<std::string>& deck) {
    std::string s;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (i) s += ',';
        s += deck[i];
    }
    return s;
}

}  // namespace common
