/*
 * Turns a text into one texture and caches it under a key made of its content and style. On a
 * miss, render cuts the runs into tokens, measures them with SDL_ttf, fills lines up to the wrap
 * width, draws the pieces onto a transparent surface and uploads that. Two faces, regular and
 * bold, are opened when first needed and resized for each text. Each get stamps its entry with the
 * frame count, and end_frame, which has to run once per frame, advances the count and drops
 * entries left unstamped for too long.
 */
#include "platform/window/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <variant>

#include "platform/log.h"

namespace platform {

namespace {

constexpr std::int64_t frames_kept_unused = 120;

SDL_Color to_sdl(const Color& c) {
    auto byte = [](float v) {
        // Adding a half rounds to the nearest step: 0.5 becomes 127.5, then 128. Clamping first
        // keeps the cast within a byte.
        return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// The smallest unit that is drawn: a stretch of one style, or one sprite. Its width stays 0 until
// render measures it.
struct Piece {
    std::string text;
    bool bold = false;
    SDL_Color color{};
    int width = 0;
    bool blank = false;
    int sprite = -1;  // a cell of the text's sprite sheet instead of text
};

struct Line {
    // The line's width is the sum of these pieces' widths, blanks between words included.
    std::vector<Piece> pieces;
    int width = 0;
};

// Cuts the runs into words (which may span runs of different styles),
// blanks and line breaks: the units that wrapping moves between lines.
struct Word {
    std::vector<Piece> fragments;
};
struct Blank {
    Piece piece;
};
struct Break {};
using Token = std::variant<Word, Blank, Break>;

// A bold run "ab" followed by a plain run "cd e" gives a word of two fragments, a blank and the
// word "e". Only the space character counts as blank; a tab stays inside its word.
std::vector<Token> tokenize(const Text& text) {
    std::vector<Token> tokens;
    // True only while the last token is a Word, which the std::get calls below rely on. It carries
    // over from run to run, and that is what joins fragments of different styles.
    bool in_word = false;
    for (const TextRun& run : text.runs()) {
        const bool bold = run.bold || text.bold;
        const SDL_Color color = to_sdl(run.has_color ? run.color : text.color);
        if (run.sprite >= 0) {
            // Part of the word it touches, so wrapping keeps them together.
            Piece piece{{}, bold, color, 0, false, run.sprite};
            if (in_word)
                std::get<Word>(tokens.back()).fragments.push_back(std::move(piece));
            else
                tokens.emplace_back(Word{{std::move(piece)}});
            in_word = true;
            continue;
        }
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                tokens.emplace_back(Break{});
                in_word = false;
                ++i;
                continue;
            }
            const bool blank = c == ' ';
            std::size_t j = i;
            while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == blank) ++j;
            Piece piece{run.text.substr(i, j - i), bold, color, 0, blank};
            if (blank) {
                tokens.emplace_back(Blank{std::move(piece)});
                in_word = false;
            } else if (in_word) {
                std::get<Word>(tokens.back()).fragments.push_back(std::move(piece));
            } else {
                tokens.emplace_back(Word{{std::move(piece)}});
                in_word = true;
            }
            i = j;
        }
    }
    return tokens;
}

// Copies the sheet's cell into the block at (x, y), scaled to side x side
// pixels by averaging the cell's pixels under each block pixel (weighted by
// their alpha, so transparent edges do not darken).
void draw_sprite(SDL_Surface* block, const SpriteSheet& sheet, int index, int x, int y, int side) {
    int cx = 0, cy = 0, cw = 0, ch = 0;
    if (side <= 0 || !sheet.cell(index, cx, cy, cw, ch)) return;
    const Picture& pic = *sheet.picture;
    // A sheet kept as its file has no pixels here to copy.
    if (pic.rgba.size() != static_cast<std::size_t>(pic.width) * pic.height * 4) return;
    auto* pixels = static_cast<std::uint8_t*>(block->pixels);
    for (int j = 0; j < side; ++j) {
        const int by = y + j;
        if (by < 0 || by >= block->h) continue;
        // Integer bounds make neighbouring blocks meet without gaps: a cell 10 pixels high drawn
        // at side 4 is split into rows 0-2, 2-5, 5-7 and 7-10, each end excluded. When the cell is
        // smaller than the side, the max still gives each block one source row to read.
        const int y0 = cy + j * ch / side;
        const int y1 = std::max(y0 + 1, cy + (j + 1) * ch / side);
        for (int i = 0; i < side; ++i) {
            const int bx = x + i;
            if (bx < 0 || bx >= block->w) continue;
            const int x0 = cx + i * cw / side;
            const int x1 = std::max(x0 + 1, cx + (i + 1) * cw / side);
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint8_t* p =
                        &pic.rgba[(static_cast<std::size_t>(sy) * pic.width + sx) * 4];
                    r += p[0] * p[3];
                    g += p[1] * p[3];
                    b += p[2] * p[3];
                    a += p[3];
                }
            const double n = static_cast<double>((y1 - y0) * (x1 - x0));
            std::uint8_t* out = pixels + static_cast<std::size_t>(by) * block->pitch + bx * 4;
            // One opaque red pixel averaged with one fully transparent pixel gives red 255 at
            // alpha 128. With no alpha at all there is nothing to divide by, and the colour bytes
            // are left alone.
            if (a > 0) {
                out[0] = static_cast<std::uint8_t>(r / a + 0.5);
                out[1] = static_cast<std::uint8_t>(g / a + 0.5);
                out[2] = static_cast<std::uint8_t>(b / a + 0.5);
            }
            out[3] = static_cast<std::uint8_t>(a / n + 0.5);
        }
    }
}

}  // namespace

TextTextures::TextTextures(SDL_Renderer* renderer, std::string font_folder)
    : renderer_(renderer), font_folder_(std::move(font_folder)) {}

TextTextures::~TextTextures() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
    for (Face& f : faces_) {
        if (f.font != nullptr) TTF_CloseFont(f.font);
    }
}

// Returns the weight's only face, set to the wanted size, so the pointer must not be kept across a
// call with another size. Null means the file could not be opened, which is not tried again.
TTF_Font* TextTextures::font(bool bold, int pixel_size) {
    Face& face = faces_[bold ? 1 : 0];
    if (face.font == nullptr) {
        if (face.failed) return nullptr;
        const std::string path = font_folder_ + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
        face.font = TTF_OpenFont(path.c_str(), pixel_size);
        if (face.font == nullptr) {
            log::write("text not drawn: font " + path + ": " + TTF_GetError());
            face.failed = true;
            return nullptr;
        }
        face.pixel_size = pixel_size;
    }
    // The recorded size changes only when SDL_ttf accepts the new one, so a failed resize is tried
    // again on the next call.
    if (face.pixel_size != pixel_size && TTF_SetFontSize(face.font, pixel_size) == 0) {
        face.pixel_size = pixel_size;
    }
    return face.font;
}

TextTexture TextTextures::get(const Text& text, int pixel_size, int wrap_width) {
    if (text.text().empty() || pixel_size <= 0) return {};
    // The key has to name everything that changes the rendered pixels. A new input to render must
    // be added here, or a text would be given the texture of another. The characters come last, so
    // whatever they contain cannot be confused with the fields before them.
    std::string key = std::to_string(pixel_size) + ',' + std::to_string(wrap_width) + ',' +
                      std::to_string(static_cast<int>(text.alignment)) + ',' +
                      (text.bold ? 'b' : '-') + (text.rich_text ? 'r' : '-');
    const SDL_Color c = to_sdl(text.color);
    key += {static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b),
            static_cast<char>(c.a), '\x1f'};
    if (text.sprites) {
        // A sheet never changes once made, so its address stands for it.
        key += std::to_string(reinterpret_cast<std::uintptr_t>(text.sprites.get()));
        key += '\x1f';
    }
    key += text.text();
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // A failed render is stored as well, as a null texture, so it is not repeated each frame
        // while the text keeps being drawn.
        it = entries_.emplace(std::move(key), Entry{render(text, pixel_size, wrap_width), 0}).first;
    }
    it->second.last_used = frame_;
    return it->second.texture;
}

// Works in two passes: the first measures the tokens and settles the lines, which gives the size
// of the surface; the second draws the pieces at the widths already measured. The result is empty
// when the regular face is missing, nothing has any width, or SDL fails.
TextTexture TextTextures::render(const Text& text, int pixel_size, int wrap_width) {
    TTF_Font* regular = font(false, pixel_size);
    if (regular == nullptr) return {};
    auto face_for = [&](bool bold) {
        TTF_Font* f = bold ? font(true, pixel_size) : nullptr;
        return f != nullptr ? f : regular;
    };
    // A sprite is as tall as the font's ascent, centred on the line.
    const int sprite_side = TTF_FontAscent(regular);
    // The regular face sets the spacing for the whole text, so bold words and sprites do not move
    // the lines apart.
    const int line_skip = TTF_FontLineSkip(regular);
    auto measure = [&](Piece& p) {
        if (p.sprite >= 0) {
            int x, y, w, h;
            p.width = text.sprites && text.sprites->cell(p.sprite, x, y, w, h) ? sprite_side : 0;
            return;
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(face_for(p.bold), p.text.c_str(), &w, &h);
        p.width = w;
    };

    std::vector<Line> lines(1);
    // Blanks wait here until the next word shows whether it fits. They join the line together with
    // that word, and are dropped at a wrap, a line break or the end of the text, so they never
    // widen a line's end.
    std::vector<Piece> pending_blanks;
    for (Token& token : tokenize(text)) {
        if (std::holds_alternative<Break>(token)) {
            // Two breaks in a row leave a line without pieces, which still takes its height.
            lines.emplace_back();
            pending_blanks.clear();
        } else if (auto* blank = std::get_if<Blank>(&token)) {
            measure(blank->piece);
            pending_blanks.push_back(std::move(blank->piece));
        } else {
            Word& word = std::get<Word>(token);
            int word_width = 0;
            for (Piece& p : word.fragments) {
                measure(p);
                word_width += p.width;
            }
            int blanks_width = 0;
            for (const Piece& p : pending_blanks) blanks_width += p.width;
            Line* line = &lines.back();
            // With a wrap width of 100, a line of 60, a blank of 5 and a word of 40 make 105, so
            // the word starts a new line of width 40. A word wider than the limit is not split: on
            // an empty line it is placed whole and sticks out.
            if (wrap_width > 0 && !line->pieces.empty() &&
                line->width + blanks_width + word_width > wrap_width) {
                // Growing the vector can move the lines, so the pointer is taken afresh from the
                // new one.
                line = &lines.emplace_back();
            } else {
                for (Piece& p : pending_blanks) {
                    line->width += p.width;
                    line->pieces.push_back(std::move(p));
                }
            }
            pending_blanks.clear();
            for (Piece& p : word.fragments) {
                line->width += p.width;
                line->pieces.push_back(std::move(p));
            }
        }
    }

    int width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    const int height = line_skip * static_cast<int>(lines.size());
    if (width <= 0 || height <= 0) return {};

    SDL_Surface* block =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (block == nullptr) return {};
    // The remainder leaves just the column, so values 1, 4 and 7 all centre. In a block 100 wide,
    // a line of 60 starts at 0, 20 or 40.
    const int column = static_cast<int>(text.alignment) % 3;  // left, centre, right
    int y = 0;
    for (const Line& l : lines) {
        int x = column == 0 ? 0 : column == 1 ? (width - l.width) / 2 : width - l.width;
        for (const Piece& p : l.pieces) {
            if (p.sprite >= 0) {
                if (p.width > 0)
                    draw_sprite(block, *text.sprites, p.sprite, x, y + (line_skip - p.width) / 2,
                                p.width);
            } else if (!p.blank) {
                if (SDL_Surface* s =
                        TTF_RenderUTF8_Blended(face_for(p.bold), p.text.c_str(), p.color)) {
                    // Copied, not blended: the block starts transparent, and
                    // blending into it would darken the glyphs' edges.
                    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                    SDL_Rect at{x, y, s->w, s->h};
                    SDL_BlitSurface(s, nullptr, block, &at);
                    SDL_FreeSurface(s);
                }
            }
            // The pen advances by the measured width even when nothing was drawn, as for blanks,
            // so the pieces after it keep their places.
            x += p.width;
        }
        y += line_skip;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (texture == nullptr) return {};
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return TextTexture{texture, width, height};
}

void TextTextures::clear() {
    for (auto& [key, e] : entries_) SDL_DestroyTexture(e.texture.texture);
    entries_.clear();
}

void TextTextures::end_frame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last drawn in frame 10 survives until the count reaches 131, the first time the
        // difference exceeds 120.
        if (frame_ - it->second.last_used > frames_kept_unused) {
            SDL_DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
