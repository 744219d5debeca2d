#pragma once
// Clips its object's subtree to the object's rect as it lies on the screen
// (the upright box around its corners): nothing of the subtree is drawn
// outside it, and the pointer hits nothing of the subtree there. Clips nest:
// a clip inside another shows only where both let through.
#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {

class ClipRect : public Component {};

// The box a subtree is clipped to, carried down the tree as it is walked.
struct Clip {
    bool active = false;
    Rect box;  // world coordinates; empty (min past max) when nothing shows

    // This clip narrowed by a rect of an object's own space.
    Clip within(const Affine& world, const Rect& local) const;
    bool allows(Vec2 world_point) const { return !active || box.contains(world_point); }
    bool empty() const { return active && (box.min.x >= box.max.x || box.min.y >= box.max.y); }
};

}  // namespace platform
