#pragma once
// The four part folders of composed avatars (Bodies, Hairs, Kits, Faces).
// Every part is a square picture of avatar_part_side drawn at the same place
// of one head and one bust, transparent around the part, so that any body,
// hair style, kit and face stack into one person on a round ground.
#include <string>

namespace gen {

// Writes every part under out_dir; false on a write error.
bool write_avatar_parts(const std::string& out_dir);

}  // namespace gen
