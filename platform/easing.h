#pragma once
// Easing curves of the menu's tweens: each maps the linear progress t of a
// tween (0 at its start, 1 at its end) to the share of the way its value has
// gone. Every curve but shake starts at 0 and ends at 1; in_back and
// out_bounce leave [0, 1] on the way. Shake swings to and fro about the
// start and comes back to it: a tween on it ends where it began.
#include <string_view>

namespace platform {

enum class Ease { linear, in_back, shake, out_bounce, out_sine, out_cubic, in_cubic };

// t is clamped to [0, 1].
float ease(Ease curve, float t);
std::string_view ease_name(Ease curve);

}  // namespace platform
