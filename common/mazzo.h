#pragma once
// Decks: the fixed tables, the ordered deck of each variant, the next hand's
// deck and the deck string.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::array<std::string_view, 4> semi{"fiori", "quadri", "cuori", "picche"};
inline constexpr std::array<std::string_view, 13> valori{"01", "02", "03", "04", "05", "06", "07",
                                                         "08", "09", "10", "11", "12", "13"};
inline constexpr std::array<std::string_view, 2> colore{"rosso", "blue"};

// 108 codes (classic) or 104 (reale, no jokers): the red half, then the blue.
std::vector<std::string> GenerateDeck(bool burracoreale);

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
