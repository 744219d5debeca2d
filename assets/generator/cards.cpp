#include "cards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <vector>

#include "assets/asset_names.h"

namespace gen {
namespace {

constexpr float W = card_picture_width;
constexpr float H = card_picture_height;

const std::string sans_bold = "DejaVuSans-Bold.ttf";
const std::string sans = "DejaVuSans.ttf";
const std::string condensed_bold = "DejaVuSansCondensed-Bold.ttf";
const std::string serif_bold = "DejaVuSerif-Bold.ttf";

const Colour red = rgb8(200, 18, 34);
const Colour black = rgb8(22, 22, 26);
const Colour paper = rgb8(255, 255, 252);
const Colour edge = rgb8(120, 120, 128);

const char* suit_symbol(std::string_view suit) {
    if (suit == "fiori") return "\u2663";
    if (suit == "quadri") return "\u2666";
    if (suit == "cuori") return "\u2665";
    return "\u2660";
}

bool is_red(std::string_view suit) {
    return suit == "quadri" || suit == "cuori";
}

std::string value_text(int value) {
    switch (value) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(value);
    }
}

Canvas blank_card() {
    Canvas c(card_picture_width, card_picture_height);
    c.fill_rounded_rect(1, 1, W - 1, H - 1, 28, paper);
    c.stroke_rounded_rect(2.5f, 2.5f, W - 2.5f, H - 2.5f, 26, 3, edge);
    return c;
}

// The index in both corners, the bottom one turned so it reads from the other
// side. Its first line holds the value and the suit side by side, so the band
// that a meld's overlap leaves visible at the top of a card (a sixth of its
// height or less) reads "A♣"; the suit again under the value serves the hand,
// where only a card's left edge shows.
void draw_corners(Glyphs& g, Canvas& c, const std::string& value, const char* suit, Colour ink) {
    const std::string& font = value == "10" ? condensed_bold : sans_bold;
    for (bool flipped : {false, true}) {
        auto at = [&](float x, float y) {
            return flipped ? std::array<float, 2>{W - x, H - y} : std::array<float, 2>{x, y};
        };
        // Side by side within the left quarter: what a meld overlapped from
        // the right leaves of a card's top.
        auto v = at(38, 44);
        auto beside = at(86, 46);
        auto below = at(38, 100);
        g.draw(c, font, value, 52, v[0], v[1], ink, flipped, 52);
        g.draw(c, sans, suit, 36, beside[0], beside[1], ink, flipped);
        g.draw(c, sans, suit, 38, below[0], below[1], ink, flipped);
    }
}

// Pip positions on a 3-column grid, rows as fractions of the pip area height.
struct Pip {
    int column;  // 0 left, 1 centre, 2 right
    float row;
};

std::vector<Pip> pips_for(int value) {
    const float t = 1.0f / 3, s = 1.0f / 6;
    std::vector<Pip> side4 = {{0, 0}, {2, 0}, {0, 1}, {2, 1}};
    std::vector<Pip> side6 = {{0, 0}, {2, 0}, {0, 0.5f}, {2, 0.5f}, {0, 1}, {2, 1}};
    std::vector<Pip> side8 = {{0, 0},     {2, 0},     {0, t}, {2, t},
                              {0, 2 * t}, {2, 2 * t}, {0, 1}, {2, 1}};
    auto with = [](std::vector<Pip> base, std::initializer_list<Pip> extra) {
        base.insert(base.end(), extra);
        return base;
    };
    switch (value) {
        case 2:
            return {{1, 0}, {1, 1}};
        case 3:
            return {{1, 0}, {1, 0.5f}, {1, 1}};
        case 4:
            return side4;
        case 5:
            return with(side4, {{1, 0.5f}});
        case 6:
            return side6;
        case 7:
            return with(side6, {{1, 0.25f}});
        case 8:
            return with(side6, {{1, 0.25f}, {1, 0.75f}});
        case 9:
            return with(side8, {{1, 0.5f}});
        case 10:
            return with(side8, {{1, s}, {1, 1 - s}});
        default:
            return {};
    }
}

void draw_pips(Glyphs& g, Canvas& c, int value, const char* suit, Colour ink) {
    constexpr float columns[3] = {136, W / 2, W - 136};
    constexpr float top = 120, bottom = H - 120;
    for (const Pip& p : pips_for(value)) {
        float y = top + p.row * (bottom - top);
        // Pips below the middle face the other way, as on printed cards.
        g.draw(c, sans, suit, 82, columns[p.column], y, ink, p.row > 0.5f);
    }
}

void draw_court(Glyphs& g, Canvas& c, const std::string& letter, const char* suit, Colour ink) {
    c.fill_rounded_rect(100, 92, W - 100, H - 92, 14, mix(ink, paper, 0.9f));
    c.stroke_rounded_rect(100, 92, W - 100, H - 92, 14, 3, ink);
    g.draw(c, serif_bold, letter, 170, W / 2, H / 2, ink);
    g.draw(c, sans, suit, 62, W / 2, 158, ink);
    g.draw(c, sans, suit, 62, W / 2, H - 158, ink, true);
}

// The joker's index is the word down its edge with a star beside its first
// letter, which is what shows of it in a meld.
void draw_joker(Glyphs& g, Canvas& c, Colour ink) {
    static const char* letters[] = {"J", "O", "L", "L", "Y"};
    for (bool flipped : {false, true})
        for (int i = 0; i < 5; ++i) {
            float y = 44 + i * 38.0f;
            int k = flipped ? 4 - i : i;
            g.draw(c, sans_bold, letters[k], 30, flipped ? W - 40 : 40, flipped ? H - y : y, ink,
                   flipped);
        }
    for (bool flipped : {false, true})
        g.draw(c, sans, "\u2605", 38, flipped ? W - 84 : 84, flipped ? H - 46 : 46, ink, flipped);
    c.stroke_circle(W / 2, 280, 128, 5, ink);
    g.draw(c, sans, "\u2605", 190, W / 2, 282, ink);
    g.draw(c, sans_bold, "JOLLY", 52, W / 2, 470, ink);
}

Canvas face(Glyphs& g, int index) {
    Canvas c = blank_card();
    if (index >= 52) {
        draw_joker(g, c, index == 52 ? red : black);
        return c;
    }
    int value = index / 4 + 1;
    std::string_view suit = assets::suit_order[index % 4];
    Colour ink = is_red(suit) ? red : black;
    const char* symbol = suit_symbol(suit);
    draw_corners(g, c, value_text(value), symbol, ink);
    if (value == 1)
        g.draw(c, sans, symbol, 230, W / 2, H / 2, ink);
    else if (value <= 10)
        draw_pips(g, c, value, symbol, ink);
    else
        draw_court(g, c, value_text(value), symbol, ink);
    return c;
}

Canvas back(Glyphs& g, Colour base) {
    Canvas c = blank_card();
    const Colour light = mix(base, paper, 0.35f);
    const float x0 = 20, y0 = 20, x1 = W - 20, y1 = H - 20;
    // Diagonal lattice: distance to the nearest line of either family.
    constexpr float spacing = 26;
    Canvas pattern(card_picture_width, card_picture_height);
    for (int y = 0; y < card_picture_height; ++y)
        for (int x = 0; x < card_picture_width; ++x) {
            float u = (x + y) / spacing, v = (x - y + 1000) / spacing;
            float du = std::fabs(u - std::round(u)) * spacing / std::sqrt(2.0f);
            float dv = std::fabs(v - std::round(v)) * spacing / std::sqrt(2.0f);
            float line = std::clamp(2.0f - std::min(du, dv), 0.0f, 1.0f);
            pattern.set(x, y, mix(base, light, line));
        }
    Canvas mask(card_picture_width, card_picture_height);
    mask.fill_rounded_rect(x0, y0, x1, y1, 18, {1, 1, 1, 1});
    for (int y = 0; y < card_picture_height; ++y)
        for (int x = 0; x < card_picture_width; ++x)
            c.blend(x, y, pattern.get(x, y), mask.get(x, y).a);
    c.stroke_rounded_rect(34, 34, W - 34, H - 34, 10, 4, paper);
    c.fill_circle(W / 2, H / 2, 78, base);
    c.stroke_circle(W / 2, H / 2, 78, 5, paper);
    g.draw(c, sans, "\u2660", 36, W / 2, H / 2 - 38, paper);
    g.draw(c, sans, "\u2665", 36, W / 2 + 38, H / 2, paper);
    g.draw(c, sans, "\u2663", 36, W / 2, H / 2 + 38, paper);
    g.draw(c, sans, "\u2666", 36, W / 2 - 38, H / 2, paper);
    return c;
}

bool save(const Canvas& c, const std::string& out_dir, const std::string& relative) {
    std::string path = out_dir + "/" + relative;
    if (c.save_png(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

}  // namespace

bool write_cards(Glyphs& glyphs, const std::string& out_dir) {
    for (int i = 0; i < assets::face_count; ++i)
        if (!save(face(glyphs, i), out_dir, assets::face_file(i))) return false;
    return save(back(glyphs, rgb8(168, 22, 34)), out_dir, assets::back_file("rosso")) &&
           save(back(glyphs, rgb8(24, 58, 150)), out_dir, assets::back_file("blue"));
}

}  // namespace gen
