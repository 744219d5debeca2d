#include "hourglass.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/asset_names.h"
#include "canvas.h"

namespace gen {
namespace {

// The share of the pixel's 4 x 4 samples inside the shape, painted (y down).
template <class Inside>
void paint(Canvas& c, Inside inside, Colour col) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
            if (hits > 0) c.blend(x, y, col, hits / 16.0f);
        }
}

}  // namespace

bool write_hourglass(const std::string& out_dir) {
    const float s = assets::hourglass_side, m = s / 2;
    Canvas c(assets::hourglass_side, assets::hourglass_side);
    const Colour gold = rgb8(226, 170, 56), gold_dark = rgb8(150, 100, 24);
    const Colour glass = rgb8(252, 246, 228), sand = rgb8(214, 150, 60);
    const float top = s * 0.17f, bottom = s * 0.83f, half_width = s * 0.27f, neck = s * 0.035f;
    // Half the glass's width at height y: wide at the caps, narrow at the neck.
    auto width_at = [=](float y) {
        const float t = std::fabs(y - m) / (m - top);
        return neck + (half_width - neck) * std::pow(std::clamp(t, 0.0f, 1.0f), 0.8f);
    };
    auto in_glass = [=](float x, float y) {
        return y > top && y < bottom && std::fabs(x - m) < width_at(y);
    };
    // A shadow, the glass with a dark rim, then the sand: the lower heap and
    // what is left above, with the thread falling through the neck.
    paint(c, [=](float x, float y) { return in_glass(x - 4, y - 5); }, {0, 0, 0, 0.3f});
    paint(
        c,
        [=](float x, float y) {
            return y > top && y < bottom && std::fabs(x - m) < width_at(y) + 5;
        },
        gold_dark);
    paint(c, in_glass, glass);
    paint(
        c,
        [=](float x, float y) { return in_glass(x, y) && y > m + s * 0.06f && y < m + s * 0.14f; },
        sand);
    paint(
        c,
        [=](float x, float y) {
            return in_glass(x, y) && y >= m + s * 0.14f &&
                   std::fabs(x - m) <
                       width_at(y) * std::min(1.0f, (y - m - s * 0.1f) / (s * 0.12f));
        },
        sand);
    paint(
        c,
        [=](float x, float y) {
            return in_glass(x, y) && y > top + s * 0.16f && y < m - s * 0.02f;
        },
        sand);
    paint(
        c,
        [=](float x, float y) {
            return std::fabs(x - m) < 2.5f && y >= m - s * 0.02f && y <= m + s * 0.14f;
        },
        sand);
    // The two caps.
    for (const float cap : {top, bottom}) {
        c.fill_rounded_rect(m - half_width - s * 0.08f, cap - s * 0.045f,
                            m + half_width + s * 0.08f, cap + s * 0.045f, s * 0.03f, gold_dark);
        c.fill_rounded_rect(m - half_width - s * 0.07f, cap - s * 0.035f,
                            m + half_width + s * 0.07f, cap + s * 0.025f, s * 0.025f, gold);
    }
    const std::string file = out_dir + "/" + std::string(assets::hourglass_file);
    if (!c.save_png(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.c_str());
        return false;
    }
    return true;
}

}  // namespace gen
