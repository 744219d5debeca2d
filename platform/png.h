#pragma once
// PNG pictures: decode (bytes or a file into a Picture) and encode (a Picture
// into PNG bytes or a file). Bytes often come from the game server, so a
// decode refuses anything that is not a whole, sane PNG, including pictures
// wider or taller than the caller's side limit, before it allocates their
// pixels.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture.h"

namespace platform::png {

// The project's own pictures.
inline constexpr int max_side = 4096;
// A picture from the game server is a profile picture, which the server
// takes up to 1024 px a side: anything larger is refused unread.
inline constexpr int server_picture_max_side = 1024;

enum class PngError {
    none,
    not_png,    // not a PNG at all (or empty)
    damaged,    // a PNG whose data is broken or cut short
    too_large,  // wider or taller than the side limit
    io_error,   // the file could not be read or written
};

struct Decoded {
    PictureRef picture;  // null unless ok()
    PngError error = PngError::none;
    std::string message;

    bool ok() const { return error == PngError::none; }
};

// `name` goes into the picture for logs and lookups.
Decoded decode(std::span<const std::uint8_t> bytes, std::string name = {},
               int side_limit = max_side);
// What an encoded file keeps of the picture's channels: all four, or red,
// green and blue alone (an opaque picture such as a screenshot).
enum class Channels { rgba, rgb };
// Empty when the picture is empty or its pixels do not match its size.
std::vector<std::uint8_t> encode(const Picture& picture, Channels channels = Channels::rgba);

// `name` defaults to the path.
Decoded load_file(const std::filesystem::path& path, std::string name = {});
// A picture kept as its file (see picture.h): only the file's header is
// read now. A file that is no PNG, or wider or taller than max_side, is
// refused as load_file refuses it; damage further in shows when it is drawn.
Decoded open_file(const std::filesystem::path& path, std::string name = {});
// The pixels of a picture kept as its file, scaled to width x height (its
// own size when either is 0). Safe on any thread.
Decoded read_pixels(const Picture& kept, int width = 0, int height = 0);
// Replaces the file in one step; false (and a log line) when it could not.
bool save_file(const std::filesystem::path& path, const Picture& picture);

}  // namespace platform::png
