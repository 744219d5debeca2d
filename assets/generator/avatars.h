#pragma once
#include <string>

#include "glyphs.h"

namespace gen {

inline constexpr int avatar_side = 256;

// Writes the computer players' pictures and the ranking badges under
// out_dir; false on a write error.
bool write_avatars(Glyphs& glyphs, const std::string& out_dir);

}  // namespace gen
