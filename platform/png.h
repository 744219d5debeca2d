#pragma once
// PNG pictures: decode (bytes or a file into a Picture) and encode (a Picture
// into PNG bytes or a file). Bytes often come from the game server, so a
// decode refuses anything that is not a whole, sane PNG, including pictures
// wider or taller than max_side, before it allocates their pixels.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace platform::png {

inline constexpr int max_side = 4096;

enum class PngError {
    none,
    not_png,    // not a PNG at all (or empty)
    damaged,    // a PNG whose data is broken or cut short
    too_large,  // wider or taller than max_side
    io_error,   // the file could not be read or written
};

struct Decoded {
    PictureRef picture;  // null unless ok()
    PngError error = PngError::none;
    std::string message;

    bool ok() const { return error == PngError::none; }
};

// `name` goes into the picture for logs and lookups.
Decoded decode(std::span<const std::uint8_t> bytes, std::string name = {});
// Empty when the picture is empty or its pixels do not match its size.
std::vector<std::uint8_t> encode(const Picture& picture);

Decoded load_file(const std::filesystem::path& path);
// Replaces the file in one step; false (and a log line) when it could not.
bool save_file(const std::filesystem::path& path, const Picture& picture);

}  // namespace platform::png
