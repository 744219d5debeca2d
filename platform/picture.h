#pragma once
// A picture in memory: straight (not premultiplied) RGBA, row 0 at the top.
// Pictures are shared and immutable once made; backends that draw them keep
// their own texture caches keyed by the picture's address.
//
// A picture can also stand for a PNG file whose pixels are read only when a
// backend draws it (png::open_file): it knows its size and its file, and
// holds no pixels. The window decodes it off the main thread at the size the
// game shows it, makes its texture and drops the decoded pixels (and decodes
// it again should the renderer lose its textures); the headless backend
// never reads it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// Where a picture's pixels are, when they are not in memory.
struct PictureFile {
    std::filesystem::path path;
    // The largest size, in logical units, at which the game draws the
    // picture (0: its own size in pixels); the window decodes it to that
    // size in its own pixels, never larger than the file. Set by the game on
    // the main thread (show_at_most).
    Vec2 largest_shown{0, 0};
};

struct Picture {
    int width = 0;  // in pixels, as in its file for a picture kept as a file
    int height = 0;
    std::vector<std::uint8_t> rgba;     // width * height * 4 bytes; empty when kept as a file
    std::string name;                   // where it came from, for logs and lookups
    std::shared_ptr<PictureFile> file;  // set for a picture kept as its file

    // Neither pixels nor a file: a picture that stands for a name only.
    bool blank() const { return rgba.empty() && !file; }
};

using PictureRef = std::shared_ptr<const Picture>;

// Tells the backends that the game never draws `picture` larger than
// `logical_size` (only a picture kept as its file takes note).
void show_at_most(const PictureRef& picture, Vec2 logical_size);

// The picture scaled to width x height pixels: each pixel the average of the
// ones its area covers, colour weighted by alpha so that transparent pixels
// lend no colour to their neighbours. Pixels in memory only.
Picture scaled_to(const Picture& picture, int width, int height);

}  // namespace platform
