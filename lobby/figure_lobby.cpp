/*
 * Paints the lobby's pictures pixel by pixel from signed distance functions. Each public function
 * creates a tela, lays shapes on it with riempi from back to front and hands the result out
 * through fatto; changing the order of the calls changes what is visible. The chair and the
 * anonymous player have a fixed size and are kept in function statics, so callers share one
 * picture. The pictures that take a size are drawn anew on each call.
 */
#include "lobby/figure_lobby.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace lobby {
namespace {

struct Rgba {
    float r, g, b, a;
};

// Each pixel takes the colour of the last shape covering its centre, with the
// shape's coverage (from the signed distance) as its opacity over what lies
// under it.
class tela {
  public:
    // Starts fully transparent, four bytes per pixel in the order r, g, b, a.
    tela(int w, int h, const char* nome) {
        p_ = std::make_shared<platform::Picture>();
        p_->width = w;
        p_->height = h;
        p_->name = nome;
        p_->rgba.assign(static_cast<std::size_t>(w * h * 4), 0);
    }
    // `distanza` < 0 inside the shape, in pixels.
    void riempi(const std::function<float(float, float)>& distanza, Rgba c) {
        for (int y = 0; y < p_->height; ++y)
            for (int x = 0; x < p_->width; ++x) {
                // Measured at the pixel's centre: pixel (0, 0) is sampled at (0.5, 0.5).
                const float d =
                    distanza(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                // Turns distance into coverage over a one-pixel band: d = -0.5 or less is full, 0
                // is half, 0.5 or more is none.
                const float copre = std::clamp(0.5f - d, 0.0f, 1.0f) * c.a;
                // Besides saving work, this keeps `a` above zero for the division below.
                if (copre <= 0) continue;
                std::uint8_t* px = &p_->rgba[static_cast<std::size_t>((y * p_->width + x) * 4)];
                const float sotto = px[3] / 255.0f;
                const float a = copre + sotto * (1 - copre);
                const float col[3] = {c.r, c.g, c.b};
                for (int i = 0; i < 3; ++i) {
                    // Colours are stored without their alpha multiplied in, hence the division.
                    // White at half coverage over an empty pixel stays 255 with alpha 128, so
                    // smoothed edges do not darken.
                    const float v = (col[i] * copre + (px[i] / 255.0f) * sotto * (1 - copre)) / a;
                    px[i] = static_cast<std::uint8_t>(std::lround(v * 255));
                }
                px[3] = static_cast<std::uint8_t>(std::lround(a * 255));
            }
    }
    platform::PictureRef fatto() { return p_; }

  private:
    std::shared_ptr<platform::Picture> p_;
};

float cerchio(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// An approximation: k is 1 on the edge, and the distance is exact only along the shorter axis.
// With radii 50 and 38, a point 1 pixel beyond the long end gives 0.02 * 38 = 0.76. Both radii
// must be above zero.
float ellisse(float x, float y, float cx, float cy, float rx, float ry) {
    const float k = std::hypot((x - cx) / rx, (y - cy) / ry);
    return (k - 1) * std::min(rx, ry);
}

// Measures to a box shrunk by `raggio` on each side, then subtracts `raggio`, which rounds the
// corners. `fuori` counts outside the shrunk box and `dentro` inside it. For the chair's back (46,
// 22, 114, 84, radius 10) the centre gives -21 - 10 = -31, half its height. `raggio` must not
// exceed half the shorter side.
float rettangolo(float x, float y, float x0, float y0, float x1, float y1, float raggio) {
    const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const float hx = (x1 - x0) / 2 - raggio, hy = (y1 - y0) / 2 - raggio;
    const float dx = std::max(std::fabs(x - cx) - hx, 0.0f);
    const float dy = std::max(std::fabs(y - cy) - hy, 0.0f);
    const float fuori = std::hypot(dx, dy);
    const float dentro = std::min(std::max(std::fabs(x - cx) - hx, std::fabs(y - cy) - hy), 0.0f);
    return fuori + dentro - raggio;
}

constexpr Rgba oro{0.89f, 0.67f, 0.22f, 1};

}  // namespace

// The lambda runs on the first call only; later calls return the same picture.
platform::PictureRef figura_sedia() {
    static const platform::PictureRef p = [] {
        tela t(160, 160, "lobby/sedia");
        t.riempi([](float x, float y) { return cerchio(x, y, 80, 80, 76); }, {1, 1, 1, 0.12f});
        const Rgba legno{0.62f, 0.40f, 0.20f, 1}, chiaro{0.78f, 0.55f, 0.30f, 1};
        // Back, seat and legs, row 0 at the top.
        t.riempi([](float x, float y) { return rettangolo(x, y, 46, 22, 114, 84, 10); }, legno);
        // Inset by 10 pixels on each side, which leaves the darker wood as a frame.
        t.riempi([](float x, float y) { return rettangolo(x, y, 56, 32, 104, 74, 6); }, chiaro);
        t.riempi([](float x, float y) { return rettangolo(x, y, 36, 84, 124, 102, 6); }, legno);
        // The legs start at row 100, two rows inside the seat that ends at 102, so no gap shows
        // between them.
        t.riempi([](float x, float y) { return rettangolo(x, y, 42, 100, 54, 140, 3); }, legno);
        t.riempi([](float x, float y) { return rettangolo(x, y, 106, 100, 118, 140, 3); }, legno);
        return t.fatto();
    }();
    return p;
}

platform::PictureRef figura_anonimo() {
    static const platform::PictureRef p = [] {
        tela t(160, 160, "lobby/anonimo");
        t.riempi([](float x, float y) { return cerchio(x, y, 80, 80, 78); },
                 {0.33f, 0.40f, 0.47f, 1});
        const Rgba figura{0.78f, 0.82f, 0.86f, 1};
        t.riempi([](float x, float y) { return cerchio(x, y, 80, 62, 28); }, figura);
        // The larger of two signed distances is the intersection of the shapes. The ellipse
        // reaches down to 170, past the picture's 160 rows; the circle of radius 74 cuts it 4
        // pixels inside the disc.
        t.riempi(
            [](float x, float y) {
                // Shoulders inside the disc.
                return std::max(ellisse(x, y, 80, 132, 50, 38), cerchio(x, y, 80, 80, 74));
            },
            figura);
        return t.fatto();
    }();
    return p;
}

// Three nested boxes: gold rim, dark green band, lighter felt. The radii shrink with the insets so
// the corners stay roughly parallel: 200 x 100 gives 18, 14 and 9. The innermost radius needs a
// shorter side of at least 50 to stay non-negative.
platform::PictureRef figura_panno(int w, int h) {
    tela t(w, h, "lobby/panno");
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float r = std::min(fw, fh) * 0.18f;
    t.riempi([=](float x, float y) { return rettangolo(x, y, 0, 0, fw, fh, r); }, oro);
    t.riempi([=](float x, float y) { return rettangolo(x, y, 5, 5, fw - 5, fh - 5, r - 4); },
             {0.06f, 0.38f, 0.20f, 1});
    t.riempi([=](float x, float y) { return rettangolo(x, y, 12, 12, fw - 12, fh - 12, r - 9); },
             {0.09f, 0.47f, 0.26f, 1});
    return t.fatto();
}

// The rim is 4 pixels wide whatever the size, while the corners follow the shorter side: 100 x 40
// gives radius 12 outside and 9 inside.
platform::PictureRef figura_targa(int w, int h) {
    tela t(w, h, "lobby/targa");
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float r = std::min(fw, fh) * 0.3f;
    t.riempi([=](float x, float y) { return rettangolo(x, y, 0, 0, fw, fh, r); }, oro);
    t.riempi([=](float x, float y) { return rettangolo(x, y, 4, 4, fw - 4, fh - 4, r - 3); },
             {0.97f, 0.96f, 0.92f, 1});
    return t.fatto();
}

platform::PictureRef figura_cartello(int w, int h) {
    tela t(w, h, "lobby/cartello");
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const float r = std::min(fw, fh) * 0.2f;
    t.riempi([=](float x, float y) { return rettangolo(x, y, 0, 0, fw, fh, r); }, oro);
    // Over the opaque gold the 0.97 does not make the sign see-through: alpha stays 1 and 3% of
    // the gold mixes into the dark colour.
    t.riempi([=](float x, float y) { return rettangolo(x, y, 3, 3, fw - 3, fh - 3, r - 2); },
             {0.05f, 0.15f, 0.09f, 0.97f});
    return t.fatto();
}

}  // namespace lobby
