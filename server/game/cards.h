#pragma once
// Card codes, meld strings and the decks the server deals.
#include <string>
#include <string_view>
#include <vector>

namespace bserver {

// "05_cuori_rosso", "15_jolly1_blue", ...: a card of the classic deck.
bool is_card_code(std::string_view code);

// A side's melds: each card code followed by ",", each meld closed by ";";
// the empty string is no melds.
bool is_meld_string(std::string_view melds);

// A full deck of the variant, in a fixed order: 108 codes for the classic
// game (variant 1), 104 without jokers for the reale game (variant 2).
std::vector<std::string> full_deck(int variant);

// A full deck of the variant shuffled with the system's cryptographic random
// source, as a deck string (codes joined by ",").
std::string shuffled_deck_string(int variant);

}  // namespace bserver
