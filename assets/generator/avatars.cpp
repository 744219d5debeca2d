/*
 * Paints square pictures on a Canvas and saves each as a PNG: one face per computer player index,
 * then one medal per badge name. A picture starts transparent and is built back to front, so the
 * order of the drawing calls decides what covers what. Colours come from hue with numbers derived
 * from the index, which gives the same index the same picture on each run. write_avatars drives
 * both loops and carries on after a failed save, remembering the failure for its result.
 */
#include "avatars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/asset_names.h"
#include "canvas.h"

namespace gen {
namespace {

constexpr float S = static_cast<float>(avatar_side);

// A filled triangle, 4 x 4 samples per pixel for smooth edges.
void fill_triangle(Canvas& c, float ax, float ay, float bx, float by, float cx, float cy,
                   Colour col) {
    // Cross product of the edge with the vector to the point: its sign tells on which side of the
    // edge the point lies.
    auto edge = [](float x0, float y0, float x1, float y1, float px, float py) {
        return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
    };
    // Twice the signed area, negative for one vertex order and positive for the other. Dividing
    // the edge values by it makes the weights non-negative inside for both orders, which the cat's
    // mirrored ears need. Zero means the corners lie on one line, and must leave before the
    // division.
    const float area = edge(ax, ay, bx, by, cx, cy);
    if (area == 0.0f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({ax, bx, cx}))));
    const int x1 = std::min(c.width() - 1, static_cast<int>(std::ceil(std::max({ax, bx, cx}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({ay, by, cy}))));
    const int y1 = std::min(c.height() - 1, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            int inside = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) {
                    // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions; 8 of
                    // 16 inside gives a coverage of 0.5.
                    const float px = x + (sx + 0.5f) / 4, py = y + (sy + 0.5f) / 4;
                    const float w0 = edge(bx, by, cx, cy, px, py) / area;
                    const float w1 = edge(cx, cy, ax, ay, px, py) / area;
                    const float w2 = edge(ax, ay, bx, by, px, py) / area;
                    if (w0 >= 0 && w1 >= 0 && w2 >= 0) ++inside;
                }
            if (inside > 0) c.blend(x, y, col, inside / 16.0f);
        }
}

// Converts hue, saturation and brightness to an opaque colour. h counts turns of the colour wheel,
// so 1.127 gives the same hue as 0.127. For example h = 0.5 becomes 3.0, sector 3 with f = 0, so q
// equals v and the result is {p, v, v}, a cyan.
Colour hue(float h, float s, float v) {
    h = std::fmod(h, 1.0f) * 6.0f;
    const int i = static_cast<int>(h);
    const float f = h - i, p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

const Colour ink = rgb8(30, 24, 28);
const Colour white = rgb8(250, 250, 248);

void eyes(Canvas& c, float cx, float cy, float gap, float r) {
    for (float dx : {-gap, gap}) {
        c.fill_circle(cx + dx, cy, r, white);
        // The pupil sits slightly low, yet 0.15 + 0.55 = 0.70 of the radius keeps it within the
        // white.
        c.fill_circle(cx + dx, cy + r * 0.15f, r * 0.55f, ink);
    }
}

void smile(Canvas& c, float cx, float cy, float w) {
    // Twenty-five dots follow a parabola from t = -1 to 1. They are w / 12 apart across, less than
    // a dot's width of 0.18 w, so they merge into one line. y grows downwards, so the middle,
    // lowered by 0.35 w, makes the mouth curve up at its ends.
    for (int i = 0; i <= 24; ++i) {
        const float t = -1.0f + i / 12.0f;
        c.fill_circle(cx + t * w, cy + (1 - t * t) * w * 0.35f, w * 0.09f, ink);
    }
}

// The computer players: people and animals made of circles and triangles on
// a coloured ground, each picture different in kind or colour.
Canvas computer_avatar(int k) {
    Canvas c(avatar_side, avatar_side);
    const Colour ground = hue(k * 0.161f, 0.45f, 0.85f);
    // The corners outside the rounded ground stay transparent.
    c.fill_rounded_rect(0, 0, S, S, S * 0.12f, ground);
    const Colour fur = hue(0.05f + k * 0.07f, 0.55f, 0.55f + 0.05f * (k % 5));
    const float cx = S / 2, cy = S * 0.55f, r = S * 0.3f;
    // k and k + 6 share a kind and differ in colour. Ears, and the frog's eye bumps, are drawn
    // before the head so that it hides where they join.
    switch (k % 6) {
        case 0: {  // a person with hair
            // k is a multiple of 6 here, so k % 4 is 0 or 2 and the skin is either the light tone
            // or the midpoint of the two.
            const Colour skin = mix(rgb8(244, 208, 170), rgb8(120, 80, 52), (k % 4) / 4.0f);
            // The hair must come before the skin: it reaches 1.3 r above the centre and the face
            // 1.0 r, which leaves a crescent on top, while its lower end at 0.8 r is hidden.
            c.fill_circle(cx, cy - r * 0.25f, r * 1.05f, fur);
            c.fill_circle(cx, cy, r, skin);
            break;
        }
        case 1:  // a cat
            fill_triangle(c, cx - r, cy - r * 0.2f, cx - r * 0.9f, cy - r * 1.4f, cx - r * 0.2f,
                          cy - r * 0.85f, fur);
            fill_triangle(c, cx + r, cy - r * 0.2f, cx + r * 0.9f, cy - r * 1.4f, cx + r * 0.2f,
                          cy - r * 0.85f, fur);
            c.fill_circle(cx, cy, r, fur);
            break;
        case 2:  // a bear
            c.fill_circle(cx - r * 0.8f, cy - r * 0.8f, r * 0.4f, fur);
            c.fill_circle(cx + r * 0.8f, cy - r * 0.8f, r * 0.4f, fur);
            c.fill_circle(cx, cy, r, fur);
            c.fill_circle(cx, cy + r * 0.45f, r * 0.4f, mix(fur, white, 0.5f));
            break;
        case 3:  // a rabbit
            c.fill_rounded_rect(cx - r * 0.6f, cy - r * 2.0f, cx - r * 0.2f, cy - r * 0.5f,
                                r * 0.2f, fur);
            c.fill_rounded_rect(cx + r * 0.2f, cy - r * 2.0f, cx + r * 0.6f, cy - r * 0.5f,
                                r * 0.2f, fur);
            c.fill_circle(cx, cy, r, fur);
            break;
        case 4:  // an owl
            c.fill_rounded_rect(cx - r, cy - r, cx + r, cy + r * 1.1f, r * 0.7f, fur);
            c.fill_circle(cx - r * 0.42f, cy - r * 0.1f, r * 0.42f, mix(fur, white, 0.7f));
            c.fill_circle(cx + r * 0.42f, cy - r * 0.1f, r * 0.42f, mix(fur, white, 0.7f));
            fill_triangle(c, cx - r * 0.15f, cy + r * 0.25f, cx + r * 0.15f, cy + r * 0.25f, cx,
                          cy + r * 0.55f, rgb8(240, 170, 40));
            break;
        default:  // a frog
            c.fill_circle(cx - r * 0.55f, cy - r * 0.7f, r * 0.38f, fur);
            c.fill_circle(cx + r * 0.55f, cy - r * 0.7f, r * 0.38f, fur);
            c.fill_rounded_rect(cx - r * 1.1f, cy - r * 0.7f, cx + r * 1.1f, cy + r * 0.8f,
                                r * 0.7f, fur);
            break;
    }
    // The frog's eyes use the same offsets as its two bumps and must move with them. The owl gets
    // larger eyes for its pale discs and, having a beak, no smile.
    if (k % 6 == 5) {
        eyes(c, cx, cy - r * 0.7f, r * 0.55f, r * 0.22f);
    } else {
        eyes(c, cx, cy - r * 0.1f, r * 0.42f, r * (k % 6 == 4 ? 0.25f : 0.17f));
    }
    if (k % 6 != 4) smile(c, cx, cy + r * 0.35f, r * 0.35f);
    return c;
}

// A ranking badge: a medal in its animal's colour with the animal's name.
Canvas badge(Glyphs& glyphs, int i, std::string_view animal) {
    Canvas c(avatar_side, avatar_side);
    const Colour metal = hue(0.6f - i * 0.047f, 0.55f, 0.9f);
    // The larger dark disc goes first, so the metal disc leaves a rim 0.06 S wide, about 15
    // pixels.
    c.fill_circle(S / 2, S / 2, S * 0.48f, mix(metal, ink, 0.35f));
    c.fill_circle(S / 2, S / 2, S * 0.42f, metal);
    // Badge i carries i + 1 dots, at most 14. Their places are fixed at fourteenths of a turn,
    // starting at the top and going clockwise, so i = 3 fills four places and leaves the rest of
    // the ring empty.
    for (int k = 0; k <= i && k < 14; ++k) {
        const float a = 6.2831853f * k / 14.0f - 1.5708f;
        c.fill_circle(S / 2 + std::cos(a) * S * 0.36f, S / 2 + std::sin(a) * S * 0.36f, S * 0.025f,
                      white);
    }
    const std::string name(animal);
    glyphs.draw(c, "DejaVuSansCondensed-Bold.ttf", name, S * 0.12f, S / 2, S / 2, ink, false,
                S * 0.62f);
    return c;
}

}  // namespace

bool write_avatars(Glyphs& glyphs, const std::string& out_dir) {
    bool ok = true;
    // Reports a failed picture and clears ok without stopping the loops, so one run lists all the
    // files that could not be written.
    auto save = [&](const Canvas& c, const std::string& rel) {
        if (!c.save_png(out_dir + "/" + rel)) {
            std::fprintf(stderr, "cannot write %s\n", rel.c_str());
            ok = false;
        }
    };
    for (int k = 0; k < assets::computer_avatar_count; ++k)
        save(computer_avatar(k), assets::computer_avatar_file(k));
    for (std::size_t i = 0; i < assets::badge_names.size(); ++i)
        save(badge(glyphs, static_cast<int>(i), assets::badge_names[i]),
             assets::badge_file(assets::badge_names[i]));
    return ok;
}

}  // namespace gen
