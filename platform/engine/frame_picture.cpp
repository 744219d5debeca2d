// The picture of a frame painted from its draw list, for backends with no
// screen to read.
#include <algorithm>
#include <cmath>

#include "platform/backend.h"
#include "platform/image.h"

namespace platform {
namespace {

// Clamped before the cast, so an overbright value stops at 255 and does not wrap; 0.5 rounds to
// 128.
std::uint8_t channel(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Paints the images of the list in order over opaque black, later items over earlier ones. Text is
// left out: an item without an image is skipped.
Picture Backend::read_frame(const DrawList& list) {
    Picture p;
    p.name = "frame";
    p.width = std::max(0, static_cast<int>(std::lround(list.screen_size.x)));
    p.height = std::max(0, static_cast<int>(std::lround(list.screen_size.y)));
    p.rgba.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4, 0);
    // Alpha is set here once; the painting below writes just the three colour bytes.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    for (const DrawItem& item : list.items) {
        const Image* image = item.image;
        if (image == nullptr) continue;
        const Rect r = image->drawn_rect(item.local_rect);
        // The rectangle's box on screen (a turned one paints its bounding box).
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        for (const Vec2 c : {r.min, Vec2{r.min.x, r.max.y}, r.max, Vec2{r.max.x, r.min.y}}) {
            const Vec2 w = item.world.apply(c);
            lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
            hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        }
        // The clip may leave the box inside out when the two do not meet; the test of x1 against
        // x0 and y1 against y0 then skips the item.
        if (item.clipped) {
            lo = {std::max(lo.x, item.clip.min.x), std::max(lo.y, item.clip.min.y)};
            hi = {std::min(hi.x, item.clip.max.x), std::min(hi.y, item.clip.max.y)};
        }
        // World y points up; picture rows run down from the top.
        const int x0 = std::max(0, static_cast<int>(std::lround(lo.x)));
        const int x1 = std::min(p.width, static_cast<int>(std::lround(hi.x)));
        // On a screen 100 high, a box from y 70 to 90 covers rows 10 up to but not including 30.
        const int y0 = std::max(0, static_cast<int>(std::lround(list.screen_size.y - hi.y)));
        const int y1 = std::min(p.height, static_cast<int>(std::lround(list.screen_size.y - lo.y)));
        if (x1 <= x0 || y1 <= y0) continue;
        // A picture without pixels or size counts as none, and the rectangle is filled with the
        // plain colour.
        const Picture* source = image->picture && !image->picture->rgba.empty() &&
                                        image->picture->width > 0 && image->picture->height > 0
                                    ? image->picture.get()
                                    : nullptr;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color c = image->color;
                if (source != nullptr) {
                    // Nearest pixel, no smoothing: a source 4 wide over 8 pixels takes column 2
                    // for pixel 5.
                    const int sx =
                        std::min(source->width - 1, (x - x0) * source->width / (x1 - x0));
                    const int sy =
                        std::min(source->height - 1, (y - y0) * source->height / (y1 - y0));
                    const std::uint8_t* s =
                        &source->rgba[(static_cast<std::size_t>(sy) * source->width + sx) * 4];
                    c = {c.r * s[0] / 255.0f, c.g * s[1] / 255.0f, c.b * s[2] / 255.0f,
                         c.a * s[3] / 255.0f};
                }
                // The image's colour, the picture's pixel and the group transparency multiply
                // together. White at a = 0.25 over black gives 63.75, stored as 64.
                const float a = c.a * item.alpha;
                if (a <= 0) continue;
                std::uint8_t* d = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
                d[0] = channel(c.r * a + d[0] / 255.0f * (1 - a));
                d[1] = channel(c.g * a + d[1] / 255.0f * (1 - a));
                d[2] = channel(c.b * a + d[2] / 255.0f * (1 - a));
            }
        }
    }
    return p;
}

}  // namespace platform
