#include "menu/monete.h"

#include <cmath>

#include "platform/object.h"

namespace {

using Matrice = coin_script::Matrice;

constexpr float gradi_in_radianti = 3.14159265358979323846f / 180.0f;

Matrice per(const Matrice& a, const Matrice& b) {
    Matrice c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) c[i][j] += a[i][k] * b[k][j];
    return c;
}

Matrice attorno_x(float gradi) {
    const float r = gradi * gradi_in_radianti, c = std::cos(r), s = std::sin(r);
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
Matrice attorno_y(float gradi) {
    const float r = gradi * gradi_in_radianti, c = std::cos(r), s = std::sin(r);
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
Matrice attorno_z(float gradi) {
    const float r = gradi * gradi_in_radianti, c = std::cos(r), s = std::sin(r);
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}

// The turn by Euler angles: z first, then x, then y.
Matrice eulero(float x, float y, float z) {
    return per(attorno_y(y), per(attorno_x(x), attorno_z(z)));
}

// Keeps a turn a rotation: rounding over many frames would skew it.
void riortonormalizza(Matrice& m) {
    auto colonna = [&](int j) { return std::array<float, 3>{m[0][j], m[1][j], m[2][j]}; };
    auto imposta = [&](int j, const std::array<float, 3>& v) {
        for (int i = 0; i < 3; ++i) m[i][j] = v[i];
    };
    auto norma = [](std::array<float, 3> v) {
        const float n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
        if (n > 0)
            for (float& x : v) x /= n;
        return v;
    };
    const auto x = norma(colonna(0));
    auto y = colonna(1);
    const float d = x[0] * y[0] + x[1] * y[1] + x[2] * y[2];
    for (int i = 0; i < 3; ++i) y[i] -= d * x[i];
    y = norma(y);
    const std::array<float, 3> z{x[1] * y[2] - x[2] * y[1], x[2] * y[0] - x[0] * y[2],
                                 x[0] * y[1] - x[1] * y[0]};
    imposta(0, x);
    imposta(1, y);
    imposta(2, z);
}

}  // namespace

void coin_script::on_start() {
    platform::RectTransform& r = object().rect();
    scala_iniziale_ = r.local_scale;
    orientamento_ = attorno_z(r.rotation);
}

void coin_script::on_update() {
    const float dt = static_cast<float>(delta_time());
    orientamento_ = per(orientamento_, eulero(speedx * dt, speedy * dt, speedz * dt));
    riortonormalizza(orientamento_);
    applica();
}

double coin_script::next_update_due(double now) const {
    return speedx == 0 && speedy == 0 && speedz == 0 ? not_due : now;
}

// The face as seen from the front: the turn's x and y axes on the screen's
// plane, as a rotation of the object and a scale along its own axes (the
// slant a tilted face also gets is left out; on a round coin it barely shows).
void coin_script::applica() {
    const Matrice& m = orientamento_;
    const float ax = m[0][0], bx = m[1][0];  // where the face's x axis lands
    const float ay = m[0][1], by = m[1][1];  // and its y axis
    const float det = ax * by - ay * bx;
    float gradi, sx, sy;
    const float lunghezza_x = std::hypot(ax, bx);
    if (lunghezza_x > 1e-4f) {
        gradi = std::atan2(bx, ax) / gradi_in_radianti;
        sx = lunghezza_x;
        sy = det / lunghezza_x;
    } else {  // edge-on along x: only the y axis shows
        gradi = std::atan2(-ay, by) / gradi_in_radianti;
        sx = 0;
        sy = std::hypot(ay, by);
    }
    platform::RectTransform& r = object().rect();
    r.rotation = gradi;
    r.local_scale = {scala_iniziale_.x * sx, scala_iniziale_.y * sy};
}

void monete_script::on_start() {
    start_routine(disattiva_monete());
}

platform::Routine monete_script::disattiva_monete() {
    co_await platform::wait_seconds(2);
    object().set_active(false);
}
