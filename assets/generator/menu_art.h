#pragma once
#include <string>

#include "glyphs.h"

namespace gen {

// Writes the menu scene's pictures (backgrounds, title, buttons, badge and
// icons) under out_dir; false on a write error.
bool write_menu_art(Glyphs& glyphs, const std::string& out_dir);

}  // namespace gen
