/*
 * Turns progress through a movement into an eased amount. Progress is clamped to 0..1 first, so a
 * late frame gives the curve's end value; the results themselves may leave that range.
 */
#include "platform/easing.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
constexpr float pi = 3.14159265358979323846f;

float out_bounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    // Four parabolas that meet at 1: the first reaches it at t = 1/2.75, the second dips to 0.75
    // at t = 1.5/2.75, and the last ends at 1 again.
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float ease(Ease curve, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
        case Ease::linear:
            return t;
        case Ease::in_back: {
            // Draws back by about a tenth of the way before it sets off.
            constexpr float overshoot = 1.70158f;
            // At t = 0.5 this is about -0.088, so callers must cope with values below 0.
            return (overshoot + 1) * t * t * t - overshoot * t * t;
        }
        case Ease::shake:
            // Two and a half swings that die away, back at rest at the end.
            return (1 - t) * std::sin(5 * pi * t);
        case Ease::out_bounce:
            return out_bounce(t);
        case Ease::out_sine:
            return std::sin(t * pi / 2);
        case Ease::out_cubic: {
            const float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::in_cubic:
            return t * t * t;
    }
    return t;
}

std::string_view ease_name(Ease curve) {
    switch (curve) {
        case Ease::linear:
            return "linear";
        case Ease::in_back:
            return "in_back";
        case Ease::shake:
            return "shake";
        case Ease::out_bounce:
            return "out_bounce";
        case Ease::out_sine:
            return "out_sine";
        case Ease::out_cubic:
            return "out_cubic";
        case Ease::in_cubic:
            return "in_cubic";
    }
    return "?";
}

}  // namespace platform
