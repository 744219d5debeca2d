/*
 * Turns a local rectangle into an upright box around its transformed corners, then narrows it to
 * the clip already in force.
 */
#include "platform/clip_rect.h"

#include <algorithm>

namespace platform {

Clip Clip::within(const Affine& world, const Rect& local) const {
    const Vec2 corners[4] = {world.apply(local.min), world.apply(Vec2{local.min.x, local.max.y}),
                             world.apply(local.max), world.apply(Vec2{local.max.x, local.min.y})};
    Rect box{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        box.min = Vec2{std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = Vec2{std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    if (active) {
        box.min = Vec2{std::max(box.min.x, this->box.min.x), std::max(box.min.y, this->box.min.y)};
        box.max = Vec2{std::min(box.max.x, this->box.max.x), std::min(box.max.y, this->box.max.y)};
    }
    // Boxes that do not overlap leave min above max: x 0..10 inside a clip of 20..30 gives min 20
    // and max 10.
    return Clip{true, box};
}

}  // namespace platform
