#pragma once
// Every scene object's rectangle in its parent, y pointing up. The anchors are
// a box in fractions of the parent's rect; the size delta and the anchored
// position are offsets from that box; the pivot (fractions of the own rect) is
// the point that the position, the scale and the rotation refer to.
//
//   size             = (anchor_max - anchor_min) * parent size + size_delta
//   local position   = pivot point in the parent's space, measured from the
//                      parent's pivot
//                    = parent rect min + lerp(anchor_min, anchor_max, pivot)
//                      * parent size + anchored_position
//
// A scene's root canvas has the logical screen's size with its lower-left
// corner at the world origin, so world coordinates are logical screen
// coordinates. The fields are plain values; sizes are compared each frame and
// a rect whose size changed tells its components.
#include <array>

#include "platform/geometry.h"

namespace platform {

class SceneObject;

class RectTransform {
  public:
    Vec2 anchor_min{0.5f, 0.5f};
    Vec2 anchor_max{0.5f, 0.5f};
    Vec2 anchored_position{0, 0};
    Vec2 size_delta{100, 100};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 local_scale{1, 1};
    float rotation = 0;  // degrees about z, counter-clockwise

    explicit RectTransform(SceneObject& owner) : owner_(&owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    // The plain values of another rect (for clones); the owner stays.
    void copy_values_from(const RectTransform& other);

    void set_anchors(Vec2 min, Vec2 max) {
        anchor_min = min;
        anchor_max = max;
    }
    // Stretch to the whole parent rect with no offsets.
    void stretch_to_parent();

    Vec2 parent_size() const;
    Vec2 size() const;
    // Changes size_delta so that size() becomes s with the current anchors.
    void set_size(Vec2 s);
    // The own rect in the own space, whose origin is the pivot.
    Rect local_rect() const;

    Vec2 local_position() const;
    void set_local_position(Vec2 p);

    Affine local_to_parent() const;
    Affine local_to_world() const;
    Affine world_to_local() const { return local_to_world().inverse(); }

    // The same values computed from the parent's rect as a walk down the tree
    // already knows it (the plain forms ask the parent, which asks its own
    // parent, up to the root). Not for a scene root.
    Vec2 size_in(Vec2 parent_size) const {
        return (anchor_max - anchor_min) * parent_size + size_delta;
    }
    Rect local_rect_in(Vec2 parent_size) const;
    Affine local_to_parent_in(const Rect& parent_rect) const;

    // The pivot's position in world (logical screen) coordinates.
    Vec2 world_position() const;
    void set_world_position(Vec2 p);
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> world_corners() const;
    bool contains_world_point(Vec2 p) const;

  private:
    // Where anchored_position is measured from, in the parent's space.
    Vec2 anchor_reference() const;
    Vec2 anchor_reference_in(const Rect& parent_rect) const;
    SceneObject* owner_;
};

}  // namespace platform
