#pragma once
// The card record used by the rule logic: a plain value, mirrored from a card
// object's parsed name. Two records are the same physical card when all three
// fields are equal.
#include <string>

struct carta {
    int valore = 0;      // 1..13 (ace 1), 14 an ace above the king, 15 a joker
    std::string seme;    // "fiori", "quadri", "cuori", "picche", "jolly1", "jolly2"
    std::string colore;  // deck back colour: "rosso" or "blue"

    carta() = default;
    carta(int val, std::string seme_, std::string colore_)
        : valore(val), seme(std::move(seme_)), colore(std::move(colore_)) {}

    bool operator==(const carta&) const = default;
};

namespace common {

// A wild card by its face: every 2 and every joker, wherever it lies. Only
// the meld analysis knows when a 2 lies in a run as a natural card.
inline bool e_matta(const carta& c) {
    return c.valore == 2 || c.valore == 15;
}

}  // namespace common
