/*
 * Checks card codes and meld strings, and builds decks from the same suit and colour tables the
 * checks use, so every dealt code passes is_card_code. is_meld_string applies that check card by
 * card, and shuffled_deck_string permutes the output of full_deck.
 */
#include "server/game/cards.h"

#include <array>

#include "server/game/secure_random.h"

namespace bserver {
namespace {

constexpr std::array<std::string_view, 4> kSuits = {"fiori", "quadri", "cuori", "picche"};
constexpr std::array<std::string_view, 2> kColours = {"rosso", "blue"};

}  // namespace

bool is_card_code(std::string_view code) {
    size_t first = code.find('_');
    // Also covers a missing '_' and guarantees the two value characters read below.
    if (first != 2) return false;
    size_t second = code.find('_', first + 1);
    if (second == std::string_view::npos) return false;
    std::string_view value = code.substr(0, 2);
    std::string_view suit = code.substr(3, second - 3);
    // Takes everything after the second '_', so a code with a third one fails the colour check.
    std::string_view colour = code.substr(second + 1);
    bool colour_ok = false;
    for (auto c : kColours) colour_ok = colour_ok || colour == c;
    if (!colour_ok) return false;
    if (value == "15") return suit == "jolly1" || suit == "jolly2";
    // The digits alone allow 00 to 19; the range check below narrows that to 1 to 13.
    if (value[0] < '0' || value[0] > '1' || value[1] < '0' || value[1] > '9') return false;
    int v = (value[0] - '0') * 10 + (value[1] - '0');
    if (v < 1 || v > 13) return false;
    for (auto s : kSuits) {
        if (suit == s) return true;
    }
    return false;
}

bool is_meld_string(std::string_view melds) {
    size_t i = 0;
    while (i < melds.size()) {
        // one meld: one or more "code," then ";"
        size_t cards = 0;
        while (i < melds.size() && melds[i] != ';') {
            size_t comma = melds.find(',', i);
            // Every card needs its own comma, the last one too: "05_cuori_rosso,;" passes and
            // "05_cuori_rosso;" does not.
            if (comma == std::string_view::npos) return false;
            if (!is_card_code(melds.substr(i, comma - i))) return false;
            i = comma + 1;
            ++cards;
        }
        // Refuses a meld that is not closed and one without cards, such as a lone ";".
        if (i >= melds.size() || cards == 0) return false;
        ++i;  // the ";"
    }
    return true;
}

// Two colours of 13 values in 4 suits make 104 cards. Any variant other than 2 adds two jokers per
// colour, making 108.
std::vector<std::string> full_deck(int variant) {
    std::vector<std::string> deck;
    for (auto colour : kColours) {
        for (int v = 1; v <= 13; ++v) {
            std::string value = (v < 10 ? "0" : "") + std::to_string(v);
            for (auto suit : kSuits) {
                deck.push_back(value + "_" + std::string(suit) + "_" + std::string(colour));
            }
        }
        if (variant != 2) {
            deck.push_back("15_jolly1_" + std::string(colour));
            deck.push_back("15_jolly2_" + std::string(colour));
        }
    }
    return deck;
}

std::string shuffled_deck_string(int variant) {
    std::vector<std::string> deck = full_deck(variant);
    for (size_t i = deck.size() - 1; i > 0; --i) {
        // Fisher-Yates shuffle: the bound i + 1 lets a card stay in place, which equal odds for
        // every order require.
        size_t j = static_cast<size_t>(secure_uniform(i + 1));
        std::swap(deck[i], deck[j]);
    }
    std::string out;
    for (size_t i = 0; i < deck.size(); ++i) {
        if (i) out += ',';
        out += deck[i];
    }
    return out;
}

}  // namespace bserver
