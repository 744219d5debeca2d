#pragma once
// A picture in memory: straight (not premultiplied) RGBA, row 0 at the top.
// Pictures are shared and immutable once made; backends that draw them keep
// their own texture caches keyed by the picture's address.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
    std::string name;                // where it came from, for logs and lookups
};

using PictureRef = std::shared_ptr<const Picture>;

}  // namespace platform
