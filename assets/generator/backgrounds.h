#pragma once
#include <string>

namespace gen {

// Half of a 1080 x 1920 portrait screen; the table stretches them.
inline constexpr int wood_width = 540;
inline constexpr int wood_height = 960;

// Writes the eleven wood table backgrounds under out_dir; false on a write error.
bool write_wood_backgrounds(const std::string& out_dir);

}  // namespace gen
