#pragma once
// Decks: the fixed tables, the ordered deck of each variant, the shuffle,
// the next hand's deck and the deck string.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Random;
}

namespace common {

inline constexpr std::array<std::string_view, 4> semi{"fiori", "quadri", "cuori", "picche"};
inline constexpr std::array<std::string_view, 13> valori{"01", "02", "03", "04", "05", "06", "07",
                                                         "08", "09", "10", "11", "12", "13"};
inline constexpr std::array<std::string_view, 2> colore{"rosso", "blue"};

// 108 codes (classic) or 104 (reale, no jokers): the red half, then the blue.
std::vector<std::string> GenerateDeck(bool burracoreale);

// The deck in a random order: each position, from the last down, exchanged
// with a random position at or below it, so one seed gives one deck.
std::vector<std::string> mischia(std::vector<std::string> deck, platform::Random& caso);

// Moves the code at `da` to position (length - 1) - 14, where the deal gives
// it to the computer (the first position for a deck of 15 codes or fewer),
// and answers that position.
std::size_t metti_al_computer(std::vector<std::string>& deck, std::size_t da);

// The position of the last code of `deck` that is a two ("02..."), or none.
std::optional<std::size_t> ultimo_due(const std::vector<std::string>& deck);

// The next hand's deck from the previous hand's deck, in deck-string order.
// Against the computer the first two found is moved to position N - 15, so
// that the deal gives it to the computer.
std::vector<std::string> Genera_mazzo_mischiato(const std::vector<std::string>& deck1,
                                                bool contro_computer);

// True when `deck` holds every code of the variant's ordered deck exactly once.
bool e_permutazione_del_mazzo(const std::vector<std::string>& deck, bool burracoreale);

// Deck string <-> list of codes. Splitting keeps empty pieces, so a stray ","
// shows up as an empty code; the empty string is the empty list.
std::vector<std::string> dividi_deck_string(std::string_view deck_string);
std::string unisci_deck_string(const std::vector<std::string>& deck);

}  // namespace common
