#pragma once
#include <string>

#include "glyphs.h"

namespace gen {

// Writes the sheet of the chat's emoji under out_dir; false on a write error.
bool write_emoji(Glyphs& glyphs, const std::string& out_dir);

}  // namespace gen
