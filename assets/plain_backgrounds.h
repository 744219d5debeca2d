#pragma once
// The four plain table backgrounds (stored choices 0 to 3); choices 4 to 14
// are the wood pictures of asset_paths.h, shown on white.
#include <array>

namespace assets {

struct Rgba {
    float r, g, b, a;
};

inline constexpr std::array<Rgba, 4> plain_background_colours = {{
    {0.0317f, 0.9622f, 0.2251f, 0.9843f},
    {1.0f, 0.0f, 0.0f, 1.0f},
    {0.1975f, 0.1975f, 0.3773f, 1.0f},
    {0.1145f, 0.6226f, 0.1145f, 1.0f},
}};

}  // namespace assets
