/*
 * Draws small pictures one cell at a time onto a single Canvas and saves that as one PNG.
 * write_emoji walks the indices and hands draw the top left corner of each cell; draw picks the
 * picture by index and builds it up in layers. Cases 0 to 12 describe a layer as an Inside test
 * over cell coordinates, which paint samples and blends at the cell's place on the sheet. Cases 13
 * to 15 call Canvas and Glyphs directly, so they pass sheet coordinates instead. Later layers
 * cover earlier ones, which makes the order of calls within a case part of the picture.
 */
#include "emoji.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

#include "assets/asset_names.h"
#include "canvas.h"

namespace gen {
namespace {

// A float, so that cell / 2 in draw keeps its fraction. The shapes below use fixed numbers around
// a centre of (32, 32) and do not scale with emoji_cell.
constexpr float cell = static_cast<float>(assets::emoji_cell);
constexpr float pi = 3.14159265f;

// Paints colour over every pixel of the cell at (ox, oy) by the share of its
// 4 x 4 samples that fall inside the shape (cell coordinates, y down).
using Inside = std::function<bool(float, float)>;
void paint(Canvas& c, int ox, int oy, const Inside& inside, Colour col) {
    for (int y = 0; y < assets::emoji_cell; ++y)
        for (int x = 0; x < assets::emoji_cell; ++x) {
            // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel on each axis. A pixel with 8 of
            // its 16 samples inside is blended at 0.5, which smooths the edges.
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
            if (hits > 0) c.blend(ox + x, oy + y, col, hits / 16.0f);
        }
}

Inside disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) <= r; };
}
// Scales each axis by its radius and tests against the unit circle, so rx and ry must not be zero.
Inside ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}
// A band between two radii, kept where `keep` says (an arc of it).
Inside band(float cx, float cy, float r0, float r1, std::function<bool(float, float)> keep) {
    return [=](float x, float y) {
        const float d = std::hypot(x - cx, y - cy);
        return d >= r0 && d <= r1 && keep(x, y);
    };
}
Inside box(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
// Even-odd test: each edge crossed by a ray going right from the point flips the answer, so the
// points may run in either direction. The outline closes itself, because j starts at the last
// point.
Inside polygon(std::vector<std::pair<float, float>> pts) {
    return [pts = std::move(pts)](float x, float y) {
        bool in = false;
        for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            // The first condition holds only for an edge with its ends on different sides of y, so
            // the division never sees yj equal to yi and level edges are skipped.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}
// Joins two shapes into one test, so a pixel on their common border is blended once with the full
// count of samples. Painted one after the other, two half covered pixels would leave a faint seam.
Inside either(Inside a, Inside b) {
    return [=](float x, float y) { return a(x, y) || b(x, y); };
}

const Colour face = rgb8(255, 206, 60);
const Colour face_edge = rgb8(214, 140, 20);
const Colour ink = rgb8(92, 52, 18);
const Colour white = rgb8(255, 255, 255);
const Colour red = rgb8(214, 36, 48);
const Colour blue = rgb8(70, 150, 235);
const Colour gold = rgb8(250, 190, 30);

// The smaller disc covers all but a rim 2 units wide of the edge colour. Call this before the
// features, since it paints over the middle of the cell.
void head(Canvas& c, int ox, int oy, Colour fill = face) {
    paint(c, ox, oy, disc(32, 32, 29), face_edge);
    paint(c, ox, oy, disc(32, 32, 27), fill);
}
void eyes(Canvas& c, int ox, int oy, float r = 3.6f) {
    paint(c, ox, oy, ellipse(22, 25, r, r * 1.3f), ink);
    paint(c, ox, oy, ellipse(42, 25, r, r * 1.3f), ink);
}
void smile(Canvas& c, int ox, int oy) {
    // The lower part of a ring around (32, 28): the cut at y 36 leaves an arc whose lowest point
    // is 28 + 17.5 = 45.5.
    paint(c, ox, oy, band(32, 28, 14, 17.5f, [](float, float y) { return y > 36; }), ink);
}
void frown(Canvas& c, int ox, int oy) {
    // The ring's centre lies far below the mouth, so the cut at y 47 keeps just its top, from 58 -
    // 16.5 = 41.5 down.
    paint(c, ox, oy, band(32, 58, 13, 16.5f, [](float, float y) { return y < 47; }), ink);
}
void grin(Canvas& c, int ox, int oy) {
    // A half disc, flat side up at y 36 and reaching down to y 52. The white strip tests the mouth
    // again so that it stays within the curved sides.
    const Inside mouth = [](float x, float y) {
        return y >= 36 && std::hypot(x - 32, y - 36) <= 16;
    };
    paint(c, ox, oy, mouth, ink);
    paint(
        c, ox, oy, [&](float x, float y) { return mouth(x, y) && y <= 40.5f && y >= 37.5f; },
        white);
}
// A closed eye: an arc bulging up (happy) or down.
void closed_eye(Canvas& c, int ox, int oy, float cx, bool up) {
    // The ring's centre moves with the direction so that both arcs stay near the open eyes' line
    // at y 25: the upward one covers y 22 to 27, the downward one y 23 to 28.
    paint(c, ox, oy,
          band(cx, up ? 29 : 21, 4.5f, 7, [up](float, float y) { return up ? y < 27 : y > 23; }),
          ink);
}

// The index also fixes the picture's cell on the sheet, so moving a case changes what is found
// there. An index without a case leaves its cell blank.
void draw(Canvas& c, Glyphs& glyphs, int index, int ox, int oy) {
    const float cx = ox + cell / 2, cy = oy + cell / 2;
    switch (index) {
        case 0:  // smile
            head(c, ox, oy);
            eyes(c, ox, oy);
            smile(c, ox, oy);
            break;
        case 1:  // grin
            head(c, ox, oy);
            eyes(c, ox, oy);
            grin(c, ox, oy);
            break;
        case 2:  // wink
            head(c, ox, oy);
            closed_eye(c, ox, oy, 22, true);
            paint(c, ox, oy, ellipse(42, 25, 3.6f, 4.7f), ink);
            smile(c, ox, oy);
            break;
        case 3:  // laughing
            head(c, ox, oy);
            closed_eye(c, ox, oy, 22, true);
            closed_eye(c, ox, oy, 42, true);
            grin(c, ox, oy);
            break;
        case 4:  // sad
            head(c, ox, oy);
            eyes(c, ox, oy);
            frown(c, ox, oy);
            break;
        case 5:  // crying
            head(c, ox, oy);
            closed_eye(c, ox, oy, 22, false);
            closed_eye(c, ox, oy, 42, false);
            frown(c, ox, oy);
            // A tear: the triangle's tip at y 29 runs down into the round drop.
            paint(c, ox, oy, either(disc(17, 38, 4.5f), polygon({{13, 37}, {21, 37}, {17, 29}})),
                  blue);
            break;
        case 6:  // surprised
            head(c, ox, oy);
            eyes(c, ox, oy, 4.2f);
            paint(c, ox, oy, ellipse(32, 45, 6.5f, 8), ink);
            break;
        case 7:  // angry
            head(c, ox, oy, rgb8(240, 110, 60));
            eyes(c, ox, oy);
            // The brows mirror each other about x 32 and slope down towards the nose; a change to
            // one needs x replaced by 64 - x in the other.
            paint(c, ox, oy, polygon({{14, 14}, {28, 19}, {27, 22}, {13, 17}}), ink);
            paint(c, ox, oy, polygon({{50, 14}, {36, 19}, {37, 22}, {51, 17}}), ink);
            frown(c, ox, oy);
            break;
        case 8:  // cool
            head(c, ox, oy);
            // Two lenses and the bar across them, joined as a single shape.
            paint(c, ox, oy,
                  either(either(ellipse(22, 25, 8.5f, 6), ellipse(42, 25, 8.5f, 6)),
                         box(12, 21, 52, 23.5f)),
                  rgb8(30, 30, 40));
            smile(c, ox, oy);
            break;
        case 9:  // neutral
            head(c, ox, oy);
            eyes(c, ox, oy);
            paint(c, ox, oy, box(21, 42, 43, 45.5f), ink);
            break;
        case 10:  // heart
            paint(c, ox, oy,
                  either(either(disc(21, 23, 12.5f), disc(43, 23, 12.5f)),
                         polygon({{9.5f, 27}, {54.5f, 27}, {32, 55}})),
                  red);
            break;
        case 11: {  // star
            std::vector<std::pair<float, float>> pts;
            for (int k = 0; k < 10; ++k) {
                // Ten corners 36 degrees apart, alternately far and near. With y down, -pi / 2
                // points up, so k = 0 lands at (32, 34 - 29) = (32, 5). The centre is at 34
                // because the lower tips reach only about 23.5 below it, against 29 above.
                const float a = -pi / 2 + k * pi / 5;
                const float r = k % 2 == 0 ? 29.0f : 12.0f;
                pts.emplace_back(32 + r * std::cos(a), 34 + r * std::sin(a));
            }
            paint(c, ox, oy, polygon(pts), gold);
            break;
        }
        case 12:  // crown
            paint(c, ox, oy,
                  polygon({{8, 48}, {6, 18}, {20, 32}, {32, 10}, {44, 32}, {58, 18}, {56, 48}}),
                  gold);
            paint(c, ox, oy, box(8, 50, 56, 56), rgb8(220, 150, 20));
            paint(c, ox, oy, disc(32, 40, 4), red);
            break;
        case 13:  // ace card
            c.fill_rounded_rect(ox + 12, oy + 4, ox + 52, oy + 60, 6, rgb8(60, 60, 70));
            c.fill_rounded_rect(ox + 14, oy + 6, ox + 50, oy + 58, 5, white);
            glyphs.draw(c, "DejaVuSerif-Bold.ttf", "A", 30, cx, cy, red);
            break;
        case 14:  // question
            c.fill_circle(cx, cy, 28, blue);
            glyphs.draw(c, "DejaVuSans-Bold.ttf", "?", 36, cx, cy, white);
            break;
        case 15:  // exclamation
            c.fill_circle(cx, cy, 28, red);
            glyphs.draw(c, "DejaVuSans-Bold.ttf", "!", 36, cx, cy, white);
            break;
    }
}

}  // namespace

bool write_emoji(Glyphs& glyphs, const std::string& out_dir) {
    Canvas sheet(assets::emoji_columns * assets::emoji_cell,
                 assets::emoji_rows * assets::emoji_cell);
    // Cells fill row by row: with 4 columns, index 6 would go to column 2, row 1. The rows and
    // columns must hold emoji_count cells, or the last pictures fall outside the sheet.
    for (int i = 0; i < assets::emoji_count; ++i)
        draw(sheet, glyphs, i, i % assets::emoji_columns * assets::emoji_cell,
             i / assets::emoji_columns * assets::emoji_cell);
    const std::string path = out_dir + "/" + std::string(assets::emoji_sheet_file);
    if (!sheet.save_png(path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace gen
