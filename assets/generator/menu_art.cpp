#include "menu_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "assets/asset_names.h"
#include "canvas.h"
#include "noise.h"

namespace gen {
namespace {

constexpr float pi = 3.14159265f;

const Colour felt_centre = rgb8(28, 122, 68);
const Colour felt_edge = rgb8(6, 44, 26);
const Colour gold_light = rgb8(255, 220, 120);
const Colour gold = rgb8(226, 170, 56);
const Colour gold_dark = rgb8(150, 100, 24);
const Colour cream = rgb8(252, 246, 228);
const Colour ink = rgb8(26, 30, 28);
const Colour card_red = rgb8(200, 30, 40);

const char* const bold_sans = "DejaVuSans-Bold.ttf";
const char* const bold_serif = "DejaVuSerif-Bold.ttf";

// Paints colour over the box (x0, y0)-(x1, y1) by the share of each pixel's
// 4 x 4 samples that fall inside the shape (y down).
using Inside = std::function<bool(float, float)>;
void paint(Canvas& c, float x0, float y0, float x1, float y1, const Inside& inside, Colour col) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)));
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    const int ix1 = std::min(c.width() - 1, static_cast<int>(std::ceil(x1)));
    const int iy1 = std::min(c.height() - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4) ? 1 : 0;
            if (hits > 0) c.blend(x, y, col, hits / 16.0f);
        }
}

float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// The menu's felt: a lit centre, darker edges and a fine grain.
Canvas felt(int w, int h, std::uint32_t seed) {
    Canvas c(w, h);
    const float cx = w * 0.5f, cy = h * 0.42f;
    const float reach = std::hypot(std::max(cx, w - cx), std::max(cy, h - cy));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float r = std::hypot(x - cx, y - cy) / reach;
            Colour col = mix(felt_centre, felt_edge, smoothstep(0.15f, 1.05f, r));
            const float grain = fbm(x * 0.35f, y * 0.35f, seed, 3) - 0.5f;
            const float weave = 0.5f + 0.5f * std::sin((x + y) * 0.9f);
            const float k = 1.0f + grain * 0.10f + (weave - 0.5f) * 0.025f;
            col = {col.r * k, col.g * k, col.b * k, 1};
            c.set(x, y, col);
        }
    return c;
}

// Faint suits on a diagonal lattice over nothing, laid over the felt: rows
// `rows` to the picture's height (an even number), so that the picture
// continues from its bottom edge into its top and can scroll without a seam.
Canvas suits_pattern(Glyphs& glyphs, int w, int h, int rows) {
    Canvas c(w, h);
    const char* suits[] = {"♠", "♥", "♣", "♦"};
    const float step = 132;
    const float row = static_cast<float>(h) / static_cast<float>(rows);
    const Colour faint{1, 1, 1, 0.05f};
    // One row beyond each edge: the suits cut by an edge go on at the other.
    for (int n = -1; n <= rows; ++n) {
        const int k = ((n % rows) + rows) % rows;
        const float y = (static_cast<float>(n) + 0.5f) * row;
        for (float x = (k % 2) * step * 0.5f; x < w + step; x += step)
            glyphs.draw(c, bold_sans, suits[(static_cast<int>(x / step) + k) % 4], 38, x, y, faint);
    }
    return c;
}

// A playing card turned by `degrees` about its lower centre (cx, cy).
void fanned_card(Glyphs& glyphs, Canvas& c, float cx, float cy, float degrees, const char* suit,
                 Colour suit_colour) {
    const float cw = 118, ch = 168, radius = 14;
    const float a = degrees * pi / 180.0f, ca = std::cos(a), sa = std::sin(a);
    // Into the card's own frame: origin at its lower centre, y down.
    auto local = [=](float x, float y) {
        const float dx = x - cx, dy = y - cy;
        return std::pair{dx * ca + dy * sa, -dx * sa + dy * ca};
    };
    auto in_box = [=](float lx, float ly, float inset) {
        const float x0 = -cw / 2 + inset, x1 = cw / 2 - inset, y0 = -ch + inset, y1 = -inset;
        const float r = std::max(0.0f, radius - inset);
        const float qx = std::max({x0 + r - lx, lx - (x1 - r), 0.0f});
        const float qy = std::max({y0 + r - ly, ly - (y1 - r), 0.0f});
        return lx >= x0 && lx <= x1 && ly >= y0 && ly <= y1 && qx * qx + qy * qy <= r * r;
    };
    const float reach = ch + 10;
    // Shadow, border, face.
    paint(c, cx - reach, cy - reach, cx + reach, cy + reach,
          [&](float x, float y) {
              auto [lx, ly] = local(x - 5, y - 4);
              return in_box(lx, ly, 0);
          },
          {0, 0, 0, 0.35f});
    paint(
        c, cx - reach, cy - reach, cx + reach, cy + reach,
        [&](float x, float y) {
            auto [lx, ly] = local(x, y);
            return in_box(lx, ly, 0);
        },
        rgb8(120, 110, 96));
    paint(
        c, cx - reach, cy - reach, cx + reach, cy + reach,
        [&](float x, float y) {
            auto [lx, ly] = local(x, y);
            return in_box(lx, ly, 3);
        },
        cream);
    // The suit in the card's middle, placed where the turned centre falls.
    const float mx = cx + (ch * 0.5f) * sa, my = cy - (ch * 0.5f) * ca;
    glyphs.draw(c, bold_sans, suit, 62, mx, my, suit_colour);
}

// The title: four aces fanned above the name.
Canvas logo(Glyphs& glyphs) {
    Canvas c(900, 380);
    const char* suits[] = {"♠", "♥", "♣", "♦"};
    const float angles[] = {-27, -9, 9, 27};
    for (int i = 0; i < 4; ++i)
        fanned_card(glyphs, c, 450 + (i - 1.5f) * 34, 236, angles[i], suits[i],
                    i % 2 == 1 || i == 3 ? card_red : ink);
    // The name with a dark outline, a shadow and a gold fill.
    for (float d = 0; d < 2 * pi; d += pi / 8)
        glyphs.draw(c, bold_serif, "Burraco", 118, 450 + 6 * std::cos(d), 300 + 6 * std::sin(d),
                    rgb8(40, 26, 6), false, 820);
    glyphs.draw(c, bold_serif, "Burraco", 118, 458, 310, {0, 0, 0, 0.45f}, false, 820);
    glyphs.draw(c, bold_serif, "Burraco", 118, 450, 300, gold, false, 820);
    // A lighter upper half, as if lit from above.
    Canvas shine(900, 380);
    glyphs.draw(shine, bold_serif, "Burraco", 118, 450, 300, gold_light, false, 820);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 900; ++x) {
            const Colour s = shine.get(x, y);
            if (s.a > 0) c.blend(x, y, gold_light, s.a * smoothstep(300, 240, y) * 0.8f);
        }
    return c;
}

// The shared screenshot's title: the game's name on a dark band with an
// invitation under it.
Canvas share_title(Glyphs& glyphs, const char* invitation) {
    Canvas c(1000, 260);
    c.fill_rounded_rect(6, 6, 994, 254, 40, {0.03f, 0.12f, 0.07f, 0.92f});
    c.stroke_rounded_rect(10, 10, 990, 250, 36, 6, gold);
    for (int i = 0; i < 4; ++i) {
        const char* suits[] = {"♠", "♥", "♣", "♦"};
        glyphs.draw(c, bold_sans, suits[i], 40, 58 + (i % 2) * 884, 66 + (i / 2) * 128,
                    i == 1 || i == 3 ? card_red : cream);
    }
    glyphs.draw(c, bold_serif, "Burraco", 110, 500, 105, gold, false, 700);
    glyphs.draw(c, bold_sans, invitation, 44, 500, 205, cream, false, 740);
    return c;
}

// A pill-shaped button: a vertical gradient, a lighter band on top, a border
// and a shadow below to the right.
Canvas pill(Colour top, Colour bottom, Colour border) {
    const int w = assets::menu_button_width, h = assets::menu_button_height;
    Canvas c(w, h);
    const float x0 = 4, x1 = w - 10.0f, y0 = 4, y1 = h - 12.0f, r = (y1 - y0) / 2;
    c.fill_rounded_rect(x0 + 5, y0 + 7, x1 + 5, y1 + 7, r, {0, 0, 0, 0.35f});
    for (int y = 0; y < h; ++y) {
        const Colour row = mix(top, bottom, smoothstep(y0, y1, static_cast<float>(y)));
        for (int x = 0; x < w; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = std::hypot(px - std::clamp(px, x0 + r, x1 - r), py - (y0 + r)) - r;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) c.blend(x, y, row, cover);
        }
    }
    c.stroke_rounded_rect(x0 + 2, y0 + 2, x1 - 2, y1 - 2, r - 2, 5, border);
    c.fill_rounded_rect(x0 + r * 0.7f, y0 + 9, x1 - r * 0.7f, y0 + (y1 - y0) * 0.38f,
                        (y1 - y0) * 0.15f, {1, 1, 1, 0.18f});
    return c;
}

// A round medal: a ring of gold around a dark green disc.
Canvas medal() {
    const float s = assets::menu_icon_side;
    Canvas c(assets::menu_icon_side, assets::menu_icon_side);
    c.fill_circle(s / 2 + 4, s / 2 + 6, s * 0.46f, {0, 0, 0, 0.35f});
    c.fill_circle(s / 2, s / 2, s * 0.46f, gold_dark);
    c.fill_circle(s / 2, s / 2, s * 0.43f, gold);
    for (int y = 0; y < assets::menu_icon_side; ++y)
        for (int x = 0; x < assets::menu_icon_side; ++x) {
            const float d = std::hypot(x + 0.5f - s / 2, y + 0.5f - s / 2) - s * 0.38f;
            const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (cover > 0) c.blend(x, y, mix(rgb8(36, 128, 76), rgb8(10, 62, 34), y / s), cover);
        }
    return c;
}

Inside disc(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) <= r; };
}

// Head and shoulders, centred on (cx, cy), `size` tall.
void person(Canvas& c, float cx, float cy, float size, Colour col) {
    const float head = size * 0.22f;
    paint(c, cx - size, cy - size, cx + size, cy + size, disc(cx, cy - size * 0.22f, head), col);
    paint(
        c, cx - size, cy - size, cx + size, cy + size,
        [=](float x, float y) {
            const float dx = (x - cx) / (size * 0.42f),
                        dy = (y - (cy + size * 0.5f)) / (size * 0.4f);
            return y <= cy + size * 0.5f && dx * dx + dy * dy <= 1;
        },
        col);
}

Canvas icon(Glyphs& glyphs, std::string_view name) {
    Canvas c = medal();
    const float s = assets::menu_icon_side, m = s / 2;
    auto glyph = [&](const char* g, float height) {
        glyphs.draw(c, bold_sans, g, height, m, m, cream);
    };
    if (name == "gioca") {
        glyph("♠", 84);
    } else if (name == "online") {
        // A globe: a ring, the equator, two meridians.
        c.stroke_circle(m, m, 44, 8, cream);
        paint(
            c, m - 48, m - 4, m + 48, m + 4, [](float, float) { return true; }, cream);
        paint(
            c, m - 48, m - 48, m + 48, m + 48,
            [=](float x, float y) {
                const float dx = (x - m) / 20, dy = (y - m) / 44;
                const float r = dx * dx + dy * dy;
                return r <= 1.0f && r >= 0.62f;
            },
            cream);
    } else if (name == "profilo") {
        person(c, m, m + 2, 72, cream);
    } else if (name == "sfide") {
        glyph("⚔", 80);
    } else if (name == "amici") {
        person(c, m + 20, m + 6, 56, mix(cream, rgb8(36, 128, 76), 0.35f));
        person(c, m - 16, m + 2, 64, cream);
    } else if (name == "messaggi") {
        glyph("✉", 64);
    } else if (name == "punteggi") {
        glyph("☰", 64);
    } else if (name == "record") {
        glyph("♛", 78);
    } else if (name == "regole") {
        glyph("?", 84);
    } else if (name == "impostazioni") {
        glyph("⚙", 86);
    } else if (name == "privacy") {
        // A padlock: the shackle, then the body with its keyhole.
        c.stroke_rounded_rect(m - 24, m - 46, m + 24, m + 10, 24, 10, cream);
        c.fill_rounded_rect(m - 38, m - 8, m + 38, m + 48, 8, cream);
        c.fill_circle(m, m + 14, 8, rgb8(14, 70, 40));
        c.fill_rounded_rect(m - 3.5f, m + 14, m + 3.5f, m + 34, 3, rgb8(14, 70, 40));
    } else if (name == "valuta") {
        glyph("★", 82);
    } else if (name == "condividi") {
        // Three dots joined by two strokes, as a share sign.
        const float ax = m + 26, ay = m - 30, bx = m - 26, by = m, cx = m + 26, cy = m + 30;
        for (const auto& [x0, y0, x1, y1] :
             {std::array<float, 4>{ax, ay, bx, by}, std::array<float, 4>{bx, by, cx, cy}}) {
            paint(
                c, std::min(x0, x1) - 8, std::min(y0, y1) - 8, std::max(x0, x1) + 8,
                std::max(y0, y1) + 8,
                [=](float x, float y) {
                    const float dx = x1 - x0, dy = y1 - y0;
                    const float t = std::clamp(
                        ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
                    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= 5;
                },
                cream);
        }
        for (const auto& [x, y] : {std::pair{ax, ay}, std::pair{bx, by}, std::pair{cx, cy}})
            c.fill_circle(x, y, 15, cream);
    } else if (name == "esci") {
        // The power sign: a broken ring and a bar through its gap.
        paint(
            c, m - 52, m - 52, m + 52, m + 52,
            [=](float x, float y) {
                const float r = std::hypot(x - m, y - m);
                const float a = std::atan2(x - m, m - y);  // 0 straight up
                return r >= 32 && r <= 44 && std::fabs(a) > 0.6f;
            },
            cream);
        c.fill_rounded_rect(m - 6, m - 56, m + 6, m + 2, 6, cream);
    }
    return c;
}

// The invitation count's red disc.
Canvas badge() {
    Canvas c(96, 96);
    c.fill_circle(48, 50, 44, {0, 0, 0, 0.3f});
    c.fill_circle(48, 48, 44, cream);
    c.fill_circle(48, 48, 38, card_red);
    return c;
}

// A switch's track and knob, white so that the game tints them.
Canvas track() {
    Canvas c(128, 64);
    c.fill_rounded_rect(2, 4, 126, 62, 29, {0, 0, 0, 0.25f});
    c.fill_rounded_rect(2, 2, 126, 60, 29, rgb8(255, 255, 255));
    return c;
}

Canvas knob() {
    Canvas c(64, 64);
    c.fill_circle(33, 35, 28, {0, 0, 0, 0.3f});
    c.fill_circle(32, 32, 28, rgb8(255, 255, 255));
    c.stroke_circle(32, 32, 27, 2, rgb8(200, 200, 200));
    return c;
}

}  // namespace

bool write_menu_art(Glyphs& glyphs, const std::string& out_dir) {
    bool ok = true;
    auto save = [&](const Canvas& c, const std::string& rel) {
        if (!c.save_png(out_dir + "/" + rel)) {
            std::fprintf(stderr, "cannot write %s\n", rel.c_str());
            ok = false;
        }
    };
    save(felt(540, 960, 71), assets::menu_picture_file("sfondo_verticale"));
    save(felt(960, 540, 72), assets::menu_picture_file("sfondo_orizzontale"));
    save(suits_pattern(glyphs, 540, 960, 10), assets::menu_picture_file("semi_verticale"));
    save(suits_pattern(glyphs, 960, 540, 6), assets::menu_picture_file("semi_orizzontale"));
    save(logo(glyphs), assets::menu_picture_file("logo"));
    save(share_title(glyphs, "Gioca a burraco con me!"),
         assets::menu_picture_file("titolo_italia"));
    save(share_title(glyphs, "Play Burraco with me!"), assets::menu_picture_file("titolo_estero"));
    save(pill(gold_light, gold, gold_dark), assets::menu_picture_file("pulsante_oro"));
    save(pill(rgb8(46, 140, 86), rgb8(16, 78, 44), gold),
         assets::menu_picture_file("pulsante_verde"));
    save(badge(), assets::menu_picture_file("badge"));
    save(medal(), assets::menu_picture_file("tondo"));
    save(track(), assets::menu_picture_file("binario"));
    save(knob(), assets::menu_picture_file("pomello"));
    for (std::string_view name : assets::menu_icon_names)
        save(icon(glyphs, name), assets::menu_icon_file(name));
    return ok;
}

}  // namespace gen
