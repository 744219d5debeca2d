#pragma once
#include <string>

namespace gen {

// Writes the hourglass the profile shows while its registration waits for
// the game server; false on a write error.
bool write_hourglass(const std::string& out_dir);

}  // namespace gen
