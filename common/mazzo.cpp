/*
 * Builds, shuffles, reorders and checks decks held as lists of card codes, and turns them to and
 * from the comma-joined deck string. The next hand's deck is computed from the previous one with
 * no random step, so equal input gives equal order; only the shuffle draws from the generator.
 */
#include "common/mazzo.h"

#include <algorithm>
#include <unordered_map>

#include "platform/log.h"
#include "platform/random.h"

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

std::vector<std::string> mischia(std::vector<std::string> deck, platform::Random& caso) {
    for (std::size_t i = deck.size(); i > 1; --i) {
        // The upper bound has to be exclusive: k picks among the i codes not yet fixed, 0 to i -
        // 1, and drawing i - 1 leaves the code in place.
        const int k = caso.range(0, static_cast<int>(i));
        std::swap(deck[i - 1], deck[static_cast<std::size_t>(k)]);
    }
    return deck;
}

std::size_t metti_al_computer(std::vector<std::string>& deck, std::size_t da) {
    // A position past the end is answered as it came, with the deck untouched.
    if (da >= deck.size()) return da;
    std::string codice = std::move(deck[da]);
    deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(da));
    // The size is read after the erase, so for 108 codes it is 107 and a is 93; the insert then
    // leaves exactly 14 codes behind the moved one.
    const std::size_t a = deck.size() >= 14 ? deck.size() - 14 : 0;
    deck.insert(deck.begin() + static_cast<std::ptrdiff_t>(a), std::move(codice));
    return a;
}

std::optional<std::size_t> ultimo_due(const std::vector<std::string>& deck) {
    for (std::size_t i = deck.size(); i-- > 0;)
        if (deck[i].starts_with("02")) return i;
    return std::nullopt;
}

std::vector<std::string> Genera_mazzo_mischiato(const std::vector<std::string>& deck1,
                                                bool contro_computer) {
    platform::log::write("genero mazzo mischiato");

    // A code is placed by the parity of its first occurrence, so every device
    // derives the same order even from a deck with a repeated code.
    std::unordered_map<std::string_view, std::size_t> prima_posizione;
    prima_posizione.reserve(deck1.size());
    // The keys are views into deck1's strings, which outlive the map; try_emplace keeps the first
    // position of a repeated code.
    for (std::size_t i = 0; i < deck1.size(); ++i) prima_posizione.try_emplace(deck1[i], i);

    std::vector<std::string> r;
    r.reserve(deck1.size());
    // Even positions come first, then odd ones, and the whole is reversed: a,b,c,d,e becomes
    // a,c,e,b,d and then d,b,e,c,a.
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
    // Taken as an index before the move, because the erase and insert invalidate the iterator.
    const auto da = static_cast<std::size_t>(due - r.begin());
    platform::log::write("carta 02 trovata: " + *due + " posizione: " + std::to_string(da));
    const std::size_t a = metti_al_computer(r, da);
    platform::log::write("carta 02 nuova posizione: " + std::to_string(a));
    platform::log::write("numero carte mazzo: " + std::to_string(r.size()));
    return r;
}

bool e_permutazione_del_mazzo(const std::vector<std::string>& deck, bool burracoreale) {
    auto atteso = GenerateDeck(burracoreale);
    if (deck.size() != atteso.size()) return false;
    auto dato = deck;
    // Sorting both copies compares the codes with their repeats, so a duplicate standing in for
    // another code is caught even when the sizes match.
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

// A list holding one empty code joins to the same empty string as an empty list, and splits back
// to no codes.
std::string unisci_deck_string(const std::vector<std::string>& deck) {
    std::string s;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        if (i) s += ',';
        s += deck[i];
    }
    return s;
}

}  // namespace common
