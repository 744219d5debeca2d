/*
 * Paints boards of wood pixel by pixel from seeded noise and saves one PNG per style. For each
 * picture, wood first fixes what belongs to a whole board (tone, grain offset, knots), then
 * combines grain, knot rings, fibre and blotches into one light-to-dark value per pixel. The
 * pictures share only read-only data, so write_wood_backgrounds runs each in its own task and
 * gathers the results at the end.
 */
#include "backgrounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <future>
#include <vector>

#include "assets/asset_names.h"
#include "canvas.h"
#include "noise.h"

namespace gen {
namespace {

struct WoodStyle {
    Colour light;       // early wood
    Colour dark;        // late wood and grain lines
    int planks;         // boards across the width
    float ring_period;  // pixels between grain lines
    float waviness;     // how far grain lines wander, pixels
    int knots;          // knots per board, at most
};

// The row's index picks both the file name and the seed. Keep as many rows as
// wood_background_count: missing rows would be filled with zeros, and wood divides by planks.
const std::array<WoodStyle, assets::wood_background_count> styles = {{
    {rgb8(214, 170, 112), rgb8(150, 98, 52), 4, 22, 18, 1},    // honey oak
    {rgb8(230, 196, 146), rgb8(176, 128, 76), 5, 16, 10, 2},   // pine
    {rgb8(168, 84, 50), rgb8(104, 44, 24), 4, 26, 22, 1},      // cherry
    {rgb8(128, 58, 38), rgb8(74, 28, 18), 3, 30, 26, 1},       // mahogany
    {rgb8(120, 84, 56), rgb8(62, 40, 26), 4, 20, 24, 2},       // walnut
    {rgb8(82, 56, 40), rgb8(38, 24, 16), 3, 24, 16, 1},        // dark walnut
    {rgb8(176, 124, 70), rgb8(112, 72, 36), 6, 14, 12, 1},     // teak
    {rgb8(170, 162, 150), rgb8(108, 100, 92), 4, 18, 20, 2},   // weathered grey
    {rgb8(238, 214, 176), rgb8(196, 160, 116), 3, 34, 14, 0},  // maple
    {rgb8(60, 42, 34), rgb8(24, 16, 14), 5, 12, 8, 0},         // ebony
    {rgb8(196, 120, 72), rgb8(130, 70, 36), 5, 20, 28, 2},     // rosewood
}};

// x is measured from the board's own left edge, y from the top of the picture, both in pixels.
struct Knot {
    float x, y, radius;
};

Canvas wood(const WoodStyle& st, std::uint32_t seed) {
    Canvas c(wood_width, wood_height);
    const float plank_w = static_cast<float>(wood_width) / st.planks;
    std::vector<std::vector<Knot>> knots(st.planks);
    std::vector<float> plank_tone(st.planks), plank_shift(st.planks);
    for (int p = 0; p < st.planks; ++p) {
        // The tone spans 0.88 to 1.12, so a light wood can exceed 1.0 in a channel; save_png
        // clamps it.
        plank_tone[p] = 0.88f + 0.24f * hash01(p, 1, seed);
        // Gives each board its own place in the grain, so lines don't continue across a seam.
        plank_shift[p] = 1000.0f * hash01(p, 2, seed);
        // The 0.2 favours rounding up without passing the limit: with knots = 1 a hash from 0.3
        // gives one knot, with knots = 0 the sum 0.2 gives none.
        int count = static_cast<int>(std::lround(st.knots * hash01(p, 3, seed) + 0.2f));
        for (int k = 0; k < count; ++k)
            knots[p].push_back({plank_w * (0.25f + 0.5f * hash01(p, 10 + k, seed)),
                                wood_height * hash01(p, 20 + k, seed),
                                10.0f + 14.0f * hash01(p, 30 + k, seed)});
    }
    const float two_pi = 6.2831853f;
    for (int y = 0; y < wood_height; ++y)
        for (int x = 0; x < wood_width; ++x) {
            // The min keeps p a valid board index if the division rounds up at the right edge.
            int p = std::min(st.planks - 1, static_cast<int>(x / plank_w));
            float lx = x - p * plank_w;
            std::uint32_t ps = seed + 7919u * (p + 1);
            // Grain runs along the board: slow wander across, slower along.
            float wander = st.waviness * (fbm(lx * 0.01f, y * 0.0025f, ps, 3) - 0.5f) * 2;
            float across = lx + plank_shift[p] + wander;
            float core = 0, core_phase = 0, knot_dark = 0;
            for (const Knot& k : knots[p]) {
                // Shrinking dy stretches knots along the board: 25 pixels lengthwise count like 10
                // across.
                float dx = lx - k.x, dy = (y - k.y) * 0.4f;
                float d2 = dx * dx + dy * dy;
                float r2 = k.radius * k.radius;
                // Grain lines bow out around the knot instead of running through it.
                float push = 1.8f * k.radius * std::exp(-d2 / (r2 * 5));
                // The fraction is a smooth sign of dx, passing through zero at the knot's centre,
                // so the lines part to both sides without a jump. The r2 term also keeps the root
                // above zero.
                across -= dx / std::sqrt(dx * dx + r2 * 0.2f) * push;
                float w = std::exp(-(d2 * d2) / (r2 * r2 * 1.5f));
                // Where knots overlap, the strongest one supplies the ring phase; core later fades
                // from straight grain to rings.
                if (w > core) {
                    core = w;
                    // One ring per 0.32 of the radius, so 3.2 pixels for a radius of 10.
                    core_phase = std::sqrt(d2) / (k.radius * 0.32f);
                }
                knot_dark = std::max(knot_dark, std::exp(-d2 / (r2 * 0.15f)));
            }
            // The third power narrows the dark peaks into lines with wider light wood between
            // them.
            float grain = std::pow(0.5f + 0.5f * std::sin(two_pi * across / st.ring_period), 3.0f);
            float rings = std::pow(0.5f + 0.5f * std::sin(two_pi * core_phase), 2.0f);
            float ring = grain * (1 - core) + rings * core;
            float fibre = fbm(x * 0.35f, y * 0.012f, ps + 17u, 2);
            float blotch = fbm(x * 0.004f, y * 0.002f, seed + 5u, 3);
            // With neutral noise and no knot, t runs from 0.15 between lines to 0.70 on a line.
            float t = std::clamp(0.15f + 0.55f * ring + 0.35f * (fibre - 0.5f) +
                                     0.5f * (blotch - 0.5f) + 0.6f * knot_dark,
                                 0.0f, 1.0f);
            Colour col = mix(st.light, st.dark, t);
            float tone = plank_tone[p];
            // A dark seam between boards.
            float seam = std::min(lx, plank_w - lx);
            // The factor rises from 0.55 at the joint to 1.0 at 2.5 pixels, so the shadow ends
            // without a visible step.
            if (seam < 2.5f) tone *= 0.55f + 0.18f * seam;
            col = {col.r * tone, col.g * tone, col.b * tone, 1};
            c.set(x, y, col);
        }
    return c;
}

}  // namespace

bool write_wood_backgrounds(const std::string& out_dir) {
    // Each picture depends only on its own seed, so they are drawn side by side.
    std::vector<std::future<bool>> jobs;
    // i is captured by value because the loop goes on changing it. out_dir may be a reference
    // because all jobs are waited for before this function returns.
    for (int i = 0; i < assets::wood_background_count; ++i)
        jobs.push_back(std::async(std::launch::async, [i, &out_dir] {
            std::string path = out_dir + "/" + assets::wood_file(i);
            if (wood(styles[i], 1234u + 31u * i).save_png(path)) return true;
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return false;
        }));
    bool ok = true;
    // job.get() stands first so that each job is still collected after an earlier one has failed.
    for (auto& job : jobs) ok = job.get() && ok;
    return ok;
}

}  // namespace gen
