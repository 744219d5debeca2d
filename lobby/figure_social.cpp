/*
 * Paints the pictures of the social lists from signed distances to circles, rounded boxes and
 * triangles. Each public function fills a tela from the rearmost shape to the front one, and
 * riempi blends each shape over the pixels already there. Pictures of fixed size are built on the
 * first call and shared from then on. The bubble and the list row depend on the size asked for, so
 * each call draws a new one.
 */
#include "lobby/figure_social.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace social {
namespace {

struct Rgba {
    float r, g, b, a;
};

// Each shape is given by its signed distance (negative inside, in pixels) and
// painted over what lies under it with its edge smoothed over one pixel.
class tela {
  public:
    // Casting w first makes the whole product a size_t. Zero bytes mean a fully transparent start.
    tela(int w, int h, const char* nome) : p_(std::make_shared<platform::Picture>()) {
        p_->width = w;
        p_->height = h;
        p_->name = nome;
        p_->rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
    }
    void riempi(const std::function<float(float, float)>& distanza, Rgba c) {
        for (int y = 0; y < p_->height; ++y)
            for (int x = 0; x < p_->width; ++x) {
                const float d =
                    distanza(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // The edge is a ramp one pixel wide centred on distance 0, scaled by the colour's
                // own opacity: a pixel whose centre lies on the outline gets half of c.a.
                const float copre = std::clamp(0.5f - d, 0.0f, 1.0f) * c.a;
                if (copre <= 0) continue;
                std::uint8_t* px = &p_->rgba[(static_cast<std::size_t>(y) * p_->width + x) * 4];
                const float sotto = px[3] / 255.0f;
                // Standard "over" blending: the new shape takes its share and what lies below
                // fills the rest. Half coverage over an opaque pixel gives 0.5 + 1 * 0.5 = 1, so
                // it stays opaque.
                const float a = copre + sotto * (1 - copre);
                const float col[3] = {c.r, c.g, c.b};
                for (int i = 0; i < 3; ++i) {
                    const float v = (col[i] * copre + (px[i] / 255.0f) * sotto * (1 - copre)) / a;
                    px[i] = static_cast<std::uint8_t>(std::lround(v * 255));
                }
                px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
    }
    platform::PictureRef fatto() const { return p_; }

  private:
    std::shared_ptr<platform::Picture> p_;
};

float cerchio(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// dx and dy keep their sign: positive parts give the distance outside the shrunk box, the larger
// negative one the depth inside. At the centre of the hourglass's top bar (6, 4, 58, 14, radius 3)
// they are -23 and -2, so the result is -2 - 3 = -5, half the bar's height.
float scatola(float x, float y, float x0, float y0, float x1, float y1, float raggio) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - raggio, hy = (y1 - y0) / 2 - raggio;
    const float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
    const float fuori = std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f));
    return fuori + std::min(std::max(dx, dy), 0.0f) - raggio;
}

// The signed distance to a triangle (a, b, c), for the hourglass and the star.
float triangolo(float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
    // Distance from (x, y) to one side. `t` is the foot of the perpendicular along the side, held
    // within 0..1 so that beyond an end the corner itself is measured. The two ends must differ,
    // or the division is by zero.
    auto lato = [&](float px, float py, float qx, float qy) {
        const float ex = qx - px, ey = qy - py;
        const float wx = x - px, wy = y - py;
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        return std::hypot(wx - ex * t, wy - ey * t);
    };
    // The nearest side gives the distance without a sign; the tests below decide whether the point
    // is inside.
    const float d = std::min({lato(ax, ay, bx, by), lato(bx, by, cx, cy), lato(cx, cy, ax, ay)});
    // The cross product's sign tells on which side of the edge the point lies.
    auto segno = [&](float px, float py, float qx, float qy) {
        return (qx - px) * (y - py) - (qy - py) * (x - px);
    };
    const float s1 = segno(ax, ay, bx, by), s2 = segno(bx, by, cx, cy), s3 = segno(cx, cy, ax, ay);
    // Inside means the same side of all three edges. Both signs are accepted, so corners may be
    // listed clockwise or anticlockwise.
    const bool dentro = (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
    return dentro ? -d : d;
}

constexpr Rgba oro{0.95f, 0.74f, 0.2f, 1};
constexpr Rgba oro_scuro{0.62f, 0.42f, 0.08f, 1};

}  // namespace

platform::PictureRef figura_vincitore() {
    static const platform::PictureRef p = [] {
        tela t(96, 96, "social/vincitore");
        t.riempi([](float x, float y) { return cerchio(x, y, 48, 48, 44); }, oro_scuro);
        // Radius 38 over 44 leaves a dark rim of 6 pixels.
        t.riempi([](float x, float y) { return cerchio(x, y, 48, 48, 38); }, oro);
        // A five-pointed star of two crossing triangles and a centre.
        const float pi = 3.14159265f;
        // One spike per turn, 72 degrees apart. Rows grow downwards, so the first angle, -pi/2,
        // points up and puts the tip at (48, 18).
        for (int k = 0; k < 5; ++k) {
            const float a = -pi / 2 + 2 * pi * static_cast<float>(k) / 5;
            // The two base corners lie across the centre from the tip, 0.32 radians to either
            // side, so each spike runs through the middle. For the upright one they are near
            // (51.8, 59.4) and (44.2, 59.4).
            const float a1 = a + pi - 0.32f, a2 = a + pi + 0.32f;
            t.riempi(
                [=](float x, float y) {
                    return triangolo(x, y, 48 + 30 * std::cos(a), 48 + 30 * std::sin(a),
                                     48 + 12 * std::cos(a1), 48 + 12 * std::sin(a1),
                                     48 + 12 * std::cos(a2), 48 + 12 * std::sin(a2));
                },
                {1, 0.97f, 0.85f, 1});
        }
        // Radius 13 just covers the base corners, which are 12 from the centre, and joins the
        // spikes into one body.
        t.riempi([](float x, float y) { return cerchio(x, y, 48, 48, 13); }, {1, 0.97f, 0.85f, 1});
        return t.fatto();
    }();
    return p;
}

platform::PictureRef figura_clessidra() {
    static const platform::PictureRef p = [] {
        tela t(64, 96, "social/clessidra");
        const Rgba legno{0.55f, 0.36f, 0.16f, 1}, vetro{0.85f, 0.93f, 1, 1},
            sabbia{0.93f, 0.78f, 0.4f, 1};
        t.riempi([](float x, float y) { return scatola(x, y, 6, 4, 58, 14, 3); }, legno);
        t.riempi([](float x, float y) { return scatola(x, y, 6, 82, 58, 92, 3); }, legno);
        // The two glass triangles meet at (32, 48), the neck, and their wide sides touch the
        // wooden bars at rows 14 and 82.
        t.riempi([](float x, float y) { return triangolo(x, y, 12, 14, 52, 14, 32, 48); }, vetro);
        t.riempi([](float x, float y) { return triangolo(x, y, 12, 82, 52, 82, 32, 48); }, vetro);
        // Sand comes after the glass, or the glass would hide it. Both heaps are smaller than
        // their bulb, so a border of glass stays visible.
        t.riempi([](float x, float y) { return triangolo(x, y, 20, 22, 44, 22, 32, 44); }, sabbia);
        t.riempi([](float x, float y) { return triangolo(x, y, 16, 80, 48, 80, 32, 62); }, sabbia);
        return t.fatto();
    }();
    return p;
}

// The box stops 1 pixel short of the picture's border, which leaves room for the smoothed edge.
// The corner radius is fixed at 26, so w and h should be at least 54.
platform::PictureRef figura_fumetto(int w, int h) {
    tela t(w, h, "social/fumetto");
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    t.riempi([=](float x, float y) { return scatola(x, y, 1, 1, fw - 1, fh - 1, 26); },
             {1, 1, 1, 1});
    return t.fatto();
}

platform::PictureRef figura_anonimo() {
    static const platform::PictureRef p = [] {
        tela t(128, 128, "social/anonimo");
        t.riempi([](float x, float y) { return cerchio(x, y, 64, 64, 62); },
                 {0.78f, 0.8f, 0.79f, 1});
        t.riempi([](float x, float y) { return cerchio(x, y, 64, 48, 22); },
                 {0.45f, 0.48f, 0.47f, 1});
        // Taking the larger distance keeps only what lies in both circles: the shoulders, whose
        // circle runs below the picture, are cut 1 pixel inside the disc. They begin at row 76, 6
        // below the head.
        t.riempi(
            [](float x, float y) {
                return std::max(cerchio(x, y, 64, 118, 42), cerchio(x, y, 64, 64, 61));
            },
            {0.45f, 0.48f, 0.47f, 1});
        return t.fatto();
    }();
    return p;
}

// Inset and radius both change by 3 (1 to 4, 18 to 15), so the gold border keeps the same width
// around the corners. The outer radius of 18 needs w and h of at least 38.
platform::PictureRef figura_riga(int w, int h) {
    tela t(w, h, "social/riga");
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    t.riempi([=](float x, float y) { return scatola(x, y, 1, 1, fw - 1, fh - 1, 18); },
             {0.89f, 0.67f, 0.22f, 1});
    t.riempi([=](float x, float y) { return scatola(x, y, 4, 4, fw - 4, fh - 4, 15); },
             {0.07f, 0.2f, 0.12f, 1});
    return t.fatto();
}

// A red disc of radius 26 on a white one of 30, which leaves a ring of 4 pixels. The number is not
// part of the picture.
platform::PictureRef figura_contatore() {
    static const platform::PictureRef p = [] {
        tela t(64, 64, "social/contatore");
        t.riempi([](float x, float y) { return cerchio(x, y, 32, 32, 30); }, {1, 1, 1, 1});
        t.riempi([](float x, float y) { return cerchio(x, y, 32, 32, 26); },
                 {0.86f, 0.12f, 0.14f, 1});
        return t.fatto();
    }();
    return p;
}

}  // namespace social
