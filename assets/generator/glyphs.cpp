/*
 * Renders text with SDL_ttf and blends its alpha onto a Canvas, placed by the pixels that are
 * really inked and not by the font's own metrics. Glyphs::draw renders twice, first to measure and
 * then at the fitted size, with ink_of finding the box each time. font_at keeps opened fonts for
 * reuse until the destructor, which must run before TTF_Quit. A font or text that fails to load or
 * render ends the program.
 */
#include "glyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gen {
namespace {

constexpr int reference_size = 200;

struct Ink {
    int x0, y0, x1, y1;  // inclusive
    bool empty() const { return x1 < x0; }
};

std::uint8_t alpha_at(const SDL_Surface* s, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    std::uint32_t px;
    std::memcpy(&px, row + x * 4, 4);
    // Shifting the whole 32-bit value finds alpha in the top byte on either byte order. It relies
    // on render having converted the surface to this format.
    return static_cast<std::uint8_t>(px >> 24);  // ARGB8888
}

Ink ink_of(const SDL_Surface* s) {
    // Starts inside out, so a surface with no pixel above the threshold stays empty() and the
    // first inked pixel sets all four sides.
    Ink ink{s->w, s->h, -1, -1};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (alpha_at(s, x, y) > 8) {
                ink.x0 = std::min(ink.x0, x);
                ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x);
                ink.y1 = std::max(ink.y1, y);
            }
    return ink;
}

// The caller frees the result. White is arbitrary here, as only the alpha is read later.
SDL_Surface* render(TTF_Font* font, const std::string& text) {
    SDL_Surface* raw = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (raw == nullptr) {
        std::fprintf(stderr, "cannot render '%s': %s\n", text.c_str(), TTF_GetError());
        std::exit(1);
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
}

}  // namespace

Glyphs::Glyphs(std::string font_folder) : folder_(std::move(font_folder)) {}

Glyphs::~Glyphs() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

// Each size of a font is a separate entry, and the map owns the pointer, so callers must not close
// it.
TTF_Font* Glyphs::font_at(const std::string& font, int size) {
    auto key = std::make_pair(font, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string path = folder_ + "/" + font;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (f == nullptr) {
        std::fprintf(stderr, "cannot open font %s: %s\n", path.c_str(), TTF_GetError());
        std::exit(1);
    }
    fonts_[key] = f;
    return f;
}

GlyphBox Glyphs::draw(Canvas& canvas, const std::string& font, const std::string& text,
                      float ink_height, float cx, float cy, Colour colour, bool upside_down,
                      float max_width) {
    // Measure at a reference size, then render once at the size that gives
    // the wanted ink height, so the glyph is rasterised by the font engine
    // at its final size rather than resampled.
    SDL_Surface* probe = render(font_at(font, reference_size), text);
    Ink ref = ink_of(probe);
    SDL_FreeSurface(probe);
    // Text without ink, such as a space, draws nothing and gives a zero box.
    if (ref.empty()) return {};
    float scale = ink_height / static_cast<float>(ref.y1 - ref.y0 + 1);
    // The tighter limit wins: ink 150 tall and 900 wide, wanted 120 tall and at most 600 wide,
    // gives 0.8 and 0.667, so size 133 and a height near 100.
    if (max_width > 0) scale = std::min(scale, max_width / static_cast<float>(ref.x1 - ref.x0 + 1));
    int size = std::max(4, static_cast<int>(std::lround(reference_size * scale)));

    SDL_Surface* s = render(font_at(font, size), text);
    // Measured again, since rounding the size and the font engine shift the ink slightly from the
    // scaled estimate.
    Ink ink = ink_of(s);
    float iw = static_cast<float>(ink.x1 - ink.x0 + 1);
    float ih = static_cast<float>(ink.y1 - ink.y0 + 1);
    int left = static_cast<int>(std::lround(cx - iw * 0.5f));
    int top = static_cast<int>(std::lround(cy - ih * 0.5f));
    for (int y = ink.y0; y <= ink.y1; ++y)
        for (int x = ink.x0; x <= ink.x1; ++x) {
            // Reading from the opposite corner turns the glyph by 180 degrees while the target box
            // stays put: with ink from 3 to 9, x = 3 reads column 9.
            int sx = upside_down ? ink.x1 - (x - ink.x0) : x;
            int sy = upside_down ? ink.y1 - (y - ink.y0) : y;
            float a = alpha_at(s, sx, sy) / 255.0f;
            if (a > 0) canvas.blend(left + (x - ink.x0), top + (y - ink.y0), colour, a);
        }
    SDL_FreeSurface(s);
    return {iw, ih};
}

}  // namespace gen
