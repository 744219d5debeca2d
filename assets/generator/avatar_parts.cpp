/*
 * Draws the layers of composed avatars and saves each as a PNG. write_avatar_parts walks the
 * folder table, picks the drawing function for the folder and has it fill a fresh canvas for each
 * index. The drawing functions build shapes that give a signed distance at any pixel, combine them
 * with join, meet and cut, and hand them to paint. Painting goes from back to front, so the order
 * of the calls decides what covers what. The layers line up because all are laid out on the same
 * 256 grid around the same head.
 */
#include "avatar_parts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "assets/asset_names.h"
#include "canvas.h"

namespace gen {
namespace {

constexpr int side = assets::avatar_part_side;
// Layout numbers are scaled once, inside the basic shapes, so callers must not multiply by S
// themselves: with a side of 512, S would be 2 and a radius of 50 would cover 100 pixels.
constexpr float S = static_cast<float>(side) / 256.0f;  // the shapes are laid out on 256

// Shapes as signed distances in pixels (negative inside): any union,
// intersection or cut of them paints with smooth edges.
using Shape = std::function<float(float, float)>;

float length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return length(x - cx * S, y - cy * S) - r * S; };
}

// Close to the true distance near the edge, which is all the painting needs.
Shape ellipse(float cx, float cy, float rx, float ry) {
    return [=](float x, float y) {
        const float dx = (x - cx * S) / (rx * S), dy = (y - cy * S) / (ry * S);
        const float k = length(dx, dy);
        const float g = length(dx / (rx * S), dy / (ry * S));
        // k is 1 on the edge and grows by g / k per pixel, so the quotient is a distance: with rx
        // 50, ry 58 and S 1, a point 52 to the right of the centre has k 1.04 and g 0.0208, which
        // gives 2. At the centre g is 0, so the shorter radius is used instead.
        return g > 0 ? (k - 1) * k / g : -std::min(rx, ry) * S;
    };
}

Shape box(float x0, float y0, float x1, float y1, float r) {
    return [=](float x, float y) {
        const float cx = (x0 + x1) * 0.5f * S, cy = (y0 + y1) * 0.5f * S;
        // The half sizes lose r here and the last term gives it back, so rounding keeps the outer
        // size: box(108, 136, 148, 200, 16) has hx 4, and a point at x 150 halfway down gets qx 18
        // and distance 2. r may be at most half the shorter side.
        const float hx = (x1 - x0) * 0.5f * S - r * S, hy = (y1 - y0) * 0.5f * S - r * S;
        const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
        return length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) -
               r * S;
    };
}

// A stroke of width 2r from (ax, ay) to (bx, by) with round ends.
Shape capsule(float ax, float ay, float bx, float by, float r) {
    return [=](float x, float y) {
        const float px = x - ax * S, py = y - ay * S, vx = (bx - ax) * S, vy = (by - ay) * S;
        // t is the nearest place along the stroke; holding it to 0..1 measures from the end point
        // beyond either end, which makes the ends round. The two ends must differ, as their
        // squared distance is the divisor.
        const float t = std::clamp((px * vx + py * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
        return length(px - vx * t, py - vy * t) - r * S;
    };
}

// The part of the plane below the line y = level (screen y grows down).
Shape below(float level) {
    return [=](float, float y) { return level * S - y; };
}

// A triangle (corners in any order).
Shape triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    return [=](float x, float y) {
        const float p[3][2] = {{ax * S, ay * S}, {bx * S, by * S}, {cx * S, cy * S}};
        float d = 1e9f;
        float sign = 1;
        int crossings = 0;
        for (int i = 0; i < 3; ++i) {
            const float* a = p[i];
            const float* b = p[(i + 1) % 3];
            const float ex = b[0] - a[0], ey = b[1] - a[1], wx = x - a[0], wy = y - a[1];
            const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
            d = std::min(d, length(wx - ex * t, wy - ey * t));
            // Counts the edges to the right of the point; an odd count means inside, whichever way
            // the corners run. The height test comes first so that a level edge, with ey 0, never
            // reaches the division.
            if ((a[1] > y) != (b[1] > y) && x < a[0] + (y - a[1]) * ex / ey) ++crossings;
        }
        if (crossings % 2 == 1) sign = -1;
        return sign * d;
    };
}

Shape join(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Shape meet(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Shape cut(Shape a, Shape b) {
    // Negating b swaps its inside and outside: a point 5 deep in a and 3 deep in b gives max(-5,
    // 3) = 3, so it is outside.
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
// The shape grown (or shrunk, for a negative amount) by `by` pixels.
Shape grow(Shape a, float by) {
    return [=](float x, float y) { return a(x, y) - by * S; };
}

// The ground every avatar stands on: parts never reach outside it.
Shape ground() {
    return circle(128, 128, 124);
}

void paint(Canvas& c, const Shape& shape, Colour colour) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // The distance becomes coverage across one pixel: -0.5 or less is full, 0 is half, 0.2
            // gives 0.3, and 0.5 or more is skipped. Shapes must therefore return pixel distances
            // near the edge, not just the right sign.
            const float d = shape(x + 0.5f, y + 0.5f);
            if (d < 0.5f) c.blend(x, y, colour, std::clamp(0.5f - d, 0.0f, 1.0f));
        }
}

// A shape with a darker rim, the cartoon look that keeps parts apart when
// the avatar is shown small.
void paint_outlined(Canvas& c, const Shape& shape, Colour colour, float rim = 2.5f) {
    // The dark pass covers the whole shape and the second a shape smaller by rim, so the rim lies
    // inside the outline and the part gets no bigger. The other way round, the dark pass would
    // cover the colour.
    paint(c, shape, mix(colour, rgb8(20, 14, 16), 0.55f));
    paint(c, grow(shape, -rim), colour);
}

// A light from the upper left over a painted shape.
void sheen(Canvas& c, const Shape& shape, Colour light, float cx, float cy, float r) {
    // Shrinking by 3 keeps the light off the usual rim of 2.5.
    paint(c, meet(grow(shape, -3), circle(cx, cy, r)), light);
}

const Colour ink = rgb8(28, 22, 26);
const Colour white = rgb8(252, 250, 246);

Colour with_alpha(Colour c, float a) {
    c.a = a;
    return c;
}

// ---- The head and bust every part is drawn on ----
constexpr float head_x = 128, head_y = 104, head_rx = 50, head_ry = 58;
// The eyes sit at x 108 and 148. Many cases below also use plain heights such as below(96), which
// do not follow when these head values change.
constexpr float eye_y = 108, eye_dx = 20;

Shape head() {
    return ellipse(head_x, head_y, head_rx, head_ry);
}
Shape shoulders() {
    return meet(ellipse(128, 266, 98, 80), ground());
}

// Bodies: the ground, the skin and the bust, in one skin tone each.
Canvas body_part(int i) {
    static constexpr std::array<std::array<int, 3>, 8> skins = {{{252, 224, 196},
                                                                 {240, 200, 160},
                                                                 {224, 178, 132},
                                                                 {198, 146, 100},
                                                                 {160, 108, 70},
                                                                 {122, 80, 50},
                                                                 {92, 60, 40},
                                                                 {236, 188, 150}}};
    static constexpr std::array<std::array<int, 3>, 8> grounds = {{{124, 178, 220},
                                                                   {150, 206, 150},
                                                                   {244, 196, 112},
                                                                   {206, 156, 214},
                                                                   {120, 200, 196},
                                                                   {240, 150, 140},
                                                                   {178, 190, 234},
                                                                   {226, 214, 120}}};
    const auto& s = skins[static_cast<std::size_t>(i) % skins.size()];
    const auto& g = grounds[static_cast<std::size_t>(i) % grounds.size()];
    const Colour skin = rgb8(s[0], s[1], s[2]);
    const Colour ground_colour = rgb8(g[0], g[1], g[2]);
    Canvas c(side, side);
    // Three discs, each smaller and lighter than the one before, light the ground from the upper
    // left; the largest has to come first.
    paint(c, ground(), mix(ground_colour, white, 0.1f));
    paint(c, meet(ground(), circle(96, 84, 120)), mix(ground_colour, white, 0.28f));
    paint(c, meet(ground(), circle(80, 60, 60)), mix(ground_colour, white, 0.42f));
    // Back to front: the head comes last to hide the top of the neck and the inner part of the
    // ears. The neck starts at y 136 and the head reaches down to 162, so no gap opens between
    // them.
    paint_outlined(c, shoulders(), skin);
    paint_outlined(c, box(108, 136, 148, 200, 16), mix(skin, ink, 0.12f));
    paint_outlined(c, circle(head_x - head_rx + 2, eye_y + 4, 11), skin);
    paint_outlined(c, circle(head_x + head_rx - 2, eye_y + 4, 11), skin);
    paint_outlined(c, head(), skin);
    sheen(c, head(), mix(skin, white, 0.18f), 108, 78, 30);
    return c;
}

// The face that long styles frame.
Shape face_window() {
    return ellipse(head_x, head_y + 18, 45, 56);
}

// Hairs: a style and a colour each; the face window leaves the eyes free.
Canvas hairs_part(int i) {
    static constexpr std::array<std::array<int, 3>, 6> tones = {{{44, 30, 22},
                                                                 {112, 70, 38},
                                                                 {222, 178, 96},
                                                                 {176, 70, 32},
                                                                 {156, 156, 160},
                                                                 {24, 24, 30}}};
    // 5 and 6 share no factor, so the indexes run through all six tones, in the order 0, 5, 4, 3,
    // 2, 1; styles i and i + 6 share one.
    const auto& t = tones[static_cast<std::size_t>(i * 5) % tones.size()];
    const Colour hair = rgb8(t[0], t[1], t[2]);
    const Colour light = mix(hair, white, 0.25f);
    Canvas c(side, side);
    const Shape cap = ellipse(head_x, head_y - 6, head_rx + 6, head_ry + 2);
    Shape shape;
    switch (i % 12) {
        case 0:  // short crop
            // Hair is left above y 96 and outside the inner ellipse, whose top is at 104 + 22 - 58
            // = 68: it ends at 68 over the middle of the brow and comes down to 96 at the sides.
            shape = cut(cap, join(ellipse(head_x, head_y + 22, 48, 58), below(96)));
            break;
        case 1:  // side parting with a sweep over the brow
            shape = cut(cap, join(ellipse(head_x + 14, head_y + 26, 46, 58), below(100)));
            shape = join(shape, meet(ellipse(head_x - 16, 70, 40, 20), cap));
            break;
        case 2:  // long and straight, down to the shoulders
            shape = cut(join(cap, join(box(70, 90, 102, 198, 14), box(154, 90, 186, 198, 14))),
                        face_window());
            break;
        case 3:  // bob with a straight fringe
            shape = cut(meet(ellipse(head_x, head_y + 4, head_rx + 12, head_ry + 8),
                             cut(ground(), below(160))),
                        box(84, 88, 172, 240, 16));
            break;
        case 4:  // curls all round
        case 10: {
            Shape curls = circle(head_x, head_y - 40, 22);
            for (int k = 0; k < 11; ++k) {
                // The angle runs from 0.95 to 2.05 pi. As y grows down, that leads from just under
                // the left side over the top to just under the right; k = 5 lands at the top,
                // (128, 40). Neighbours are about 18 to 19 apart, so the circles overlap.
                const float a = 3.14159f * (0.95f + k / 10.0f * 1.1f);
                curls = join(curls, circle(head_x + std::cos(a) * 52, head_y - 8 + std::sin(a) * 56,
                                           i % 12 == 4 ? 18 : 23));
            }
            shape = cut(curls, join(ellipse(head_x, head_y + 20, 44, 54), below(124)));
            break;
        }
        case 5:  // bun on top
            shape = join(cut(cap, join(ellipse(head_x, head_y + 20, 47, 56), below(96))),
                         circle(head_x, head_y - 66, 24));
            break;
        case 6:  // spikes
            shape = cut(cap, join(ellipse(head_x, head_y + 20, 48, 56), below(94)));
            for (int k = 0; k < 6; ++k) {
                const float x = 88 + k * 16;
                // A spike is 26 wide at its base and the next stands 16 further on, so the bases
                // overlap by 10. The tips alternate between y 26 and 36.
                shape = join(shape, triangle(x - 13, 64, x + 13, 64, x + 4, 26 + (k % 2) * 10));
            }
            break;
        case 7:  // ponytail
            // The tail is joined after below(98) has been cut away, since it hangs from y 94 to
            // 174 and would be lost with it; the face window then trims the side towards the face.
            shape = cut(join(cut(cap, join(ellipse(head_x, head_y + 20, 47, 56), below(98))),
                             ellipse(184, 134, 16, 40)),
                        face_window());
            break;
        case 8:  // receding, only the sides left
            shape = cut(meet(cap, below(140)),
                        join(ellipse(head_x, head_y + 6, 47, 62), box(60, 0, 196, 86, 0)));
            break;
        case 9:  // long and wavy
            shape = cut(join(cap, cut(ellipse(head_x, head_y + 30, head_rx + 18, head_ry + 44),
                                      below(204))),
                        face_window());
            break;
        default:  // a cap with a peak
            shape = join(cut(ellipse(head_x, head_y - 8, head_rx + 6, head_ry), below(82)),
                         ellipse(head_x - 30, 80, 40, 9));
            break;
    }
    shape = meet(shape, ground());
    // 11 is the one value the switch leaves to default, the peaked cap, so the two must change
    // together. The cap takes a fixed cloth colour instead of the hair tone and returns before the
    // sheen.
    if (i % 12 == 11) {
        const Colour cloth = rgb8(44, 96, 188);
        paint_outlined(c, shape, cloth);
        paint(c, circle(head_x, head_y - 62, 5), white);
        return c;
    }
    paint_outlined(c, shape, hair);
    sheen(c, shape, light, 104, 60, 26);
    return c;
}

// Kits: clothing over the bust, with the neck left free.
Canvas kit_part(int i) {
    static constexpr std::array<std::array<int, 3>, 10> cloths = {{{214, 60, 60},
                                                                   {44, 110, 196},
                                                                   {52, 150, 90},
                                                                   {238, 180, 50},
                                                                   {120, 70, 170},
                                                                   {40, 44, 56},
                                                                   {236, 236, 232},
                                                                   {230, 110, 40},
                                                                   {30, 150, 160},
                                                                   {200, 70, 130}}};
    const auto& k = cloths[static_cast<std::size_t>(i) % cloths.size()];
    const Colour cloth = rgb8(k[0], k[1], k[2]);
    const Colour trim = mix(cloth, white, 0.45f);
    const Colour dark = mix(cloth, ink, 0.4f);
    Canvas c(side, side);
    // The top is at 268 - 82 = 186, level with the shoulders of body_part, but the ellipse is 4
    // wider on each side, so the cloth reaches past the skin until the ground clips both.
    const Shape bust = meet(ellipse(128, 268, 102, 82), ground());
    switch (i % 10) {
        case 0:  // t-shirt with a round neck
        case 6:
            paint_outlined(c, cut(bust, ellipse(128, 186, 24, 14)), cloth);
            paint(c, meet(cut(ellipse(128, 186, 28, 18), ellipse(128, 186, 23, 13)), bust), trim);
            break;
        case 1:  // v-neck
        case 7:
            paint_outlined(c, cut(bust, triangle(104, 180, 152, 180, 128, 222)), cloth);
            break;
        case 2: {  // shirt with a collar
            paint_outlined(c, cut(bust, triangle(110, 180, 146, 180, 128, 210)), cloth);
            paint_outlined(c, triangle(106, 182, 128, 212, 100, 214), white, 2);
            paint_outlined(c, triangle(150, 182, 128, 212, 156, 214), white, 2);
            for (float y : {224.0f, 240.0f}) paint(c, circle(128, y, 3), dark);
            break;
        }
        case 3: {  // jacket and tie
            paint_outlined(c, cut(bust, triangle(104, 180, 152, 180, 128, 236)), cloth);
            paint(c, meet(triangle(110, 184, 146, 184, 128, 236), bust), white);
            // The tie comes last because its blade runs to y 250, past the tip of the opening at
            // 236 and on over the cloth. The blade is 12 wide at the top, and the usual rim of 2.5
            // a side would leave just 7 of it.
            paint_outlined(c,
                           join(triangle(121, 196, 135, 196, 128, 206),
                                triangle(122, 204, 134, 204, 128, 250)),
                           rgb8(170, 30, 40), 1.5f);
            break;
        }
        case 4:  // striped jumper
        case 9: {
            const Shape body = cut(bust, ellipse(128, 186, 24, 14));
            paint_outlined(c, body, cloth);
            // Three stripes, at y 206, 224 and 242, each 8 high with 10 of cloth between; the
            // shrunk body keeps them off the rim.
            for (float y = 206; y < 256; y += 18)
                paint(c, meet(grow(body, -3), box(0, y, 256, y + 8, 0)), trim);
            break;
        }
        case 5: {  // hoodie with strings
            paint_outlined(c, cut(bust, ellipse(128, 184, 22, 12)), cloth);
            paint_outlined(c, cut(meet(ellipse(128, 192, 52, 22), bust), ellipse(128, 186, 26, 16)),
                           mix(cloth, white, 0.15f), 2);
            paint(c, capsule(116, 204, 114, 236, 2.5f), trim);
            paint(c, capsule(140, 204, 142, 236, 2.5f), trim);
            break;
        }
        default:  // strap top
        case 8: {
            const Shape top = meet(bust, below(206));
            paint_outlined(
                c, join(top, join(capsule(94, 200, 100, 186, 5), capsule(162, 200, 156, 186, 5))),
                cloth);
            break;
        }
    }
    sheen(c, bust, with_alpha(white, 0.12f), 96, 210, 40);
    return c;
}

// Faces: eyes, brows, nose and mouth, in tones that sit on any skin.
Canvas face_part(int i) {
    static constexpr std::array<std::array<int, 3>, 5> irises = {
        {{90, 60, 36}, {60, 110, 170}, {70, 130, 80}, {40, 30, 26}, {120, 100, 60}}};
    // Iris and mouth both go by i % 5, so faces 0 and 5 share them; the brows, by i % 3, and the
    // extras, by i % 10, tell such pairs apart.
    const auto& ir = irises[static_cast<std::size_t>(i) % irises.size()];
    const Colour iris = rgb8(ir[0], ir[1], ir[2]);
    Canvas c(side, side);
    const bool sleepy = i % 10 == 7;
    for (float dx : {-eye_dx, eye_dx}) {
        const float x = head_x + dx;
        if (sleepy) {
            // An ellipse less its own copy 3 higher leaves a thin arc along the lower edge, which
            // reads as a closed lid.
            paint(c,
                  meet(cut(ellipse(x, eye_y, 10, 8), ellipse(x, eye_y - 3, 10, 8)), below(eye_y)),
                  ink);
            continue;
        }
        paint_outlined(c, ellipse(x, eye_y, 10, 11), white, 1.6f);
        // Iris and pupil shift by the same 1 and 1.5 in both eyes, not mirrored, so that both look
        // the same way.
        paint(c, circle(x + 1, eye_y + 1.5f, 6.5f), iris);
        paint(c, circle(x + 1, eye_y + 1.5f, 3.4f), ink);
        paint(c, circle(x - 1.5f, eye_y - 2, 2), white);
    }
    // Brows: straight, raised or frowning.
    const float lift = (i % 3 == 1) ? -5 : 0;
    const float tilt = (i % 3 == 2) ? 4 : 0;
    paint(c,
          capsule(head_x - eye_dx - 11, eye_y - 17 + lift + tilt, head_x - eye_dx + 10,
                  eye_y - 19 + lift - tilt, 2.8f),
          with_alpha(ink, 0.85f));
    paint(c,
          capsule(head_x + eye_dx - 10, eye_y - 19 + lift - tilt, head_x + eye_dx + 11,
                  eye_y - 17 + lift + tilt, 2.8f),
          with_alpha(ink, 0.85f));
    // Nose: a soft shade.
    paint(c, meet(cut(ellipse(head_x, 128, 8, 6), ellipse(head_x, 125, 8, 6)), below(124)),
          with_alpha(ink, 0.35f));
    // Cheeks.
    for (float dx : {-32.0f, 32.0f})
        paint(c, ellipse(head_x + dx, 132, 9, 5), with_alpha(rgb8(236, 110, 110), 0.35f));
    const float my = 144;
    switch (i % 5) {
        case 0:  // smile
            // The two ellipses end at y 150 and 145, so the crescent is 5 thick in the middle and
            // thins towards the corners.
            paint(c,
                  meet(cut(ellipse(head_x, my - 6, 16, 12), ellipse(head_x, my - 9, 15, 10)),
                       below(my - 4)),
                  ink);
            break;
        case 1:  // open laugh
            paint_outlined(c, meet(ellipse(head_x, my - 4, 16, 13), below(my - 4)),
                           rgb8(150, 40, 50), 2);
            paint(c, meet(ellipse(head_x, my - 4, 13, 11), box(110, my - 4, 146, my + 1, 0)),
                  white);
            break;
        case 2:  // grin with teeth
            paint_outlined(c, box(head_x - 15, my - 5, head_x + 15, my + 5, 5), white, 2);
            paint(c, box(head_x - 0.8f, my - 4, head_x + 0.8f, my + 4, 0), with_alpha(ink, 0.3f));
            break;
        case 3:  // calm
            paint(c, capsule(head_x - 10, my - 1, head_x + 10, my - 1, 2.4f), ink);
            break;
        default:  // smirk
            paint(c, capsule(head_x - 12, my, head_x + 4, my, 2.4f), ink);
            paint(c, capsule(head_x + 4, my, head_x + 13, my - 5, 2.4f), ink);
            break;
    }
    if (i % 10 == 3 || i % 10 == 8) {  // glasses
        for (float dx : {-eye_dx, eye_dx}) {
            const Shape lens = circle(head_x + dx, eye_y, 15);
            paint(c, lens, with_alpha(white, 0.12f));
            // Taking away the lens shrunk by 3 leaves a ring from radius 12 to 15. The bridge,
            // from x 122 to 134, overlaps both rings, whose near edges are at 123 and 133.
            paint(c, cut(lens, grow(lens, -3)), ink);
        }
        paint(c, capsule(head_x - 6, eye_y - 2, head_x + 6, eye_y - 2, 1.6f), ink);
    }
    // The halves are joined before painting so that one rim runs round both; they overlap by 2 at
    // the middle.
    if (i % 10 == 5)  // moustache
        paint_outlined(
            c, join(ellipse(head_x - 9, my - 9, 10, 4.5f), ellipse(head_x + 9, my - 9, 10, 4.5f)),
            rgb8(70, 46, 30), 1.5f);
    if (i % 10 == 6)  // freckles
        for (float dx : {-36.0f, -30.0f, -25.0f, 25.0f, 30.0f, 36.0f})
            paint(c, circle(head_x + dx, 128 + std::fabs(dx) * 0.1f, 1.4f),
                  with_alpha(rgb8(150, 90, 60), 0.7f));
    return c;
}

}  // namespace

bool write_avatar_parts(const std::string& out_dir) {
    bool ok = true;
    for (const assets::AvatarPartFolder& f : assets::avatar_part_folders) {
        // A folder holds exactly its parts: one left from an older build
        // would join the list.
        const std::filesystem::path folder =
            std::filesystem::path(out_dir) / assets::avatar_part_folder(f.name);
        std::error_code ec;
        // Everything in the folder goes, files put there by hand included.
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
        // Raising a count in the table does not by itself give a new picture: hairs 12 would equal
        // hairs 0, as 12 % 12 and 12 * 5 % 6 are both 0.
        for (int i = 0; i < f.count; ++i) {
            // Faces are the fallback, so a new folder name without a branch here would be filled
            // with faces.
            const Canvas c = f.name == "Bodies"  ? body_part(i)
                             : f.name == "Hairs" ? hairs_part(i)
                             : f.name == "Kits"  ? kit_part(i)
                                                 : face_part(i);
            const std::string rel = assets::avatar_part_file(f.name, i);
            // A failed write is reported and the remaining pictures are still tried; one failure
            // is enough to make the result false.
            if (!c.save_png(out_dir + "/" + rel)) {
                std::fprintf(stderr, "cannot write %s\n", rel.c_str());
                ok = false;
            }
        }
    }
    return ok;
}

}  // namespace gen
