#pragma once
#include <string>

#include "glyphs.h"

namespace gen {

// Card pictures are drawn at twice the largest table card (216 x 314 on a
// 1080 x 1920 screen), keeping the table card's 1.452 aspect.
inline constexpr int card_picture_width = 432;
inline constexpr int card_picture_height = 628;

// Writes the 54 faces and the two backs under out_dir; false on a write error.
bool write_cards(Glyphs& glyphs, const std::string& out_dir);

}  // namespace gen
