#pragma once
// What the computer counts as a wild card: every 2 and every joker, wherever
// it lies. The meld analysis alone knows when a 2 is natural in a run.
#include <array>
#include <string_view>

#include "common/carta.h"

namespace computer {

inline bool e_matta(const carta& c) {
    return c.valore == 2 || c.valore == 15;
}

// The suit words in the order every search walks them.
inline constexpr std::array<std::string_view, 4> semi{"fiori", "quadri", "cuori", "picche"};

}  // namespace computer
