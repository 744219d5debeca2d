/*
 * Turns shapes into pixels in three steps: a signed distance from the pixel's centre to the
 * shape's edge, a coverage from that distance, and a blend of the colour by that coverage. Circles
 * take the same path as rounded rectangles whose radius is half their side. Pixels stay floats
 * with straight alpha until save_png converts them to bytes.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace gen {
namespace {

// Signed distance from (px, py) to a rounded box; negative inside.
float rounded_box_distance(float px, float py, float x0, float y0, float x1, float y1, float r) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // Half sizes of the box left after taking r off each side; the distance to that inner box,
    // less r, gives the rounded shape. For a circle both are 0, so a point 12 from the centre of a
    // radius 10 circle gets 12 - 10 = 2.
    float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // The root measures points outside the inner box, the min term those inside it; one of the two
    // is always zero.
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float coverage_of(float distance) {
    // The edge is a ramp one pixel wide: 1 from half a pixel inside, 0.5 on the edge, 0 from half
    // a pixel outside.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

std::uint8_t to_byte(float v) {
    // Clamping comes first because a value above 1 would wrap around in a byte.
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Colour mix(Colour a, Colour b, float t) {
    // Alpha is mixed too, and t is not clamped, so callers keep it within 0..1.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Colour rgb8(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
}

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, {0, 0, 0, 0}) {}

void Canvas::set(int x, int y, Colour c) {
    // Points off the canvas are ignored here and in blend, but get does no such check and needs
    // valid coordinates.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

Colour Canvas::get(int x, int y) const {
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::blend(int x, int y, Colour c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    float sa = c.a * coverage;
    if (sa <= 0.0f) return;
    Colour& d = pixels_[static_cast<size_t>(y) * width_ + x];
    float out_a = sa + d.a * (1.0f - sa);
    if (out_a <= 0.0f) return;
    // Colours are weighted by their alpha and divided by the result's alpha. White at coverage 0.5
    // over a transparent pixel gives 0.5 / 0.5 = 1 in each channel with alpha 0.5, so soft edges
    // don't pick up the black of the empty canvas.
    auto channel = [&](float s, float dc) { return (s * sa + dc * d.a * (1.0f - sa)) / out_a; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), out_a};
}

void Canvas::fill_rounded_rect(float x0, float y0, float x1, float y1, float radius, Colour c) {
    // One extra pixel on each side leaves room for the soft edge. Clamping to the canvas makes the
    // loops empty for a shape that lies wholly outside.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x)
            blend(x, y, c,
                  coverage_of(rounded_box_distance(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius)));
}

void Canvas::stroke_rounded_rect(float x0, float y0, float x1, float y1, float radius,
                                 float thickness, Colour c) {
    float half = thickness * 0.5f;
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 - half)) - 1);
    int iy0 = std::max(0, static_cast<int>(std::floor(y0 - half)) - 1);
    int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1 + half)) + 1);
    int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1 + half)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            float d = rounded_box_distance(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius);
            // The absolute distance makes a band on both sides of the edge: with thickness 3, a
            // pixel at distance 1 gives 1 - 1.5 = -0.5 and full coverage.
            blend(x, y, c, coverage_of(std::fabs(d) - half));
        }
}

void Canvas::fill_circle(float cx, float cy, float radius, Colour c) {
    fill_rounded_rect(cx - radius, cy - radius, cx + radius, cy + radius, radius, c);
}

void Canvas::stroke_circle(float cx, float cy, float radius, float thickness, Colour c) {
    stroke_rounded_rect(cx - radius, cy - radius, cx + radius, cy + radius, radius, thickness, c);
}

bool Canvas::save_png(const std::string& path) const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return false;
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch, which may be larger than width * 4. RGBA32 means the bytes
        // lie in the order R, G, B, A on any machine.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width_; ++x) {
            const Colour& c = pixels_[static_cast<size_t>(y) * width_ + x];
            row[x * 4 + 0] = to_byte(c.r);
            row[x * 4 + 1] = to_byte(c.g);
            row[x * 4 + 2] = to_byte(c.b);
            row[x * 4 + 3] = to_byte(c.a);
        }
    }
    // The result is kept first so that the surface is freed whether or not the write succeeds.
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace gen
