/*
 * Computes where an object lies from its anchors, pivot, size, scale and rotation. Anchors are
 * fractions of the parent's rectangle, so sizes and positions are worked out through the parents
 * on each call, up to the scene root, whose size is the screen's. Setters work backwards from a
 * wanted result to size_delta or anchored_position, so the stored values stay relative to the
 * anchors.
 */
#include "platform/rect_transform.h"

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace platform {

namespace {
bool is_scene_root(const SceneObject& o) {
    return o.parent() == nullptr && o.scene() != nullptr && &o.scene()->root() == &o;
}
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

void RectTransform::copy_values_from(const RectTransform& other) {
    anchor_min = other.anchor_min;
    anchor_max = other.anchor_max;
    anchored_position = other.anchored_position;
    size_delta = other.size_delta;
    pivot = other.pivot;
    local_scale = other.local_scale;
    rotation = other.rotation;
}

void RectTransform::stretch_to_parent() {
    anchor_min = {0, 0};
    anchor_max = {1, 1};
    anchored_position = {0, 0};
    size_delta = {0, 0};
}

Vec2 RectTransform::parent_size() const {
    const SceneObject* p = owner_->parent();
    return p != nullptr ? p->rect().size() : Vec2{0, 0};
}

// Anchors 0 and 1 in a parent 300 wide with size_delta -20 give 280; equal anchors make size_delta
// the size itself.
Vec2 RectTransform::size() const {
    if (is_scene_root(*owner_)) return owner_->scene()->engine().screen_size();
    return (anchor_max - anchor_min) * parent_size() + size_delta;
}

void RectTransform::set_size(Vec2 s) {
    size_delta = s - (anchor_max - anchor_min) * parent_size();
}

// The pivot is the origin: width 100 with pivot.x 0.5 runs from -50 to 50.
Rect RectTransform::local_rect() const {
    const Vec2 s = size();
    const Vec2 min{-pivot.x * s.x, -pivot.y * s.y};
    return Rect{min, min + s};
}

Rect RectTransform::local_rect_in(Vec2 parent_size) const {
    const Vec2 s = size_in(parent_size);
    const Vec2 min{-pivot.x * s.x, -pivot.y * s.y};
    return Rect{min, min + s};
}

Vec2 RectTransform::anchor_reference() const {
    const SceneObject* p = owner_->parent();
    if (p == nullptr) return {0, 0};
    return anchor_reference_in(p->rect().local_rect());
}

// The point anchored_position is measured from: the pivot's place within the anchor box. Anchors 0
// and 1 over a parent from -100 to 100 with pivot 0.5 give 0.
Vec2 RectTransform::anchor_reference_in(const Rect& parent_rect) const {
    const Vec2 box_min = parent_rect.min + anchor_min * parent_rect.size();
    const Vec2 box_max = parent_rect.min + anchor_max * parent_rect.size();
    return lerp(box_min, box_max, pivot);
}

Affine RectTransform::local_to_parent_in(const Rect& parent_rect) const {
    return Affine::trs(anchor_reference_in(parent_rect) + anchored_position, rotation, local_scale);
}

Vec2 RectTransform::local_position() const {
    if (is_scene_root(*owner_)) return size() * 0.5f;
    return anchor_reference() + anchored_position;
}

void RectTransform::set_local_position(Vec2 p) {
    // The root's place follows from the screen, so setting it does nothing.
    if (is_scene_root(*owner_)) return;
    anchored_position = p - anchor_reference();
}

Affine RectTransform::local_to_parent() const {
    if (is_scene_root(*owner_)) {
        const Vec2 s = size();
        // Puts the root's lower left corner at world (0, 0), whatever its pivot.
        return Affine::translate(Vec2{pivot.x * s.x, pivot.y * s.y});
    }
    return Affine::trs(local_position(), rotation, local_scale);
}

Affine RectTransform::local_to_world() const {
    const SceneObject* p = owner_->parent();
    if (p == nullptr) return local_to_parent();
    return p->rect().local_to_world() * local_to_parent();
}

Vec2 RectTransform::world_position() const {
    return local_to_world().apply(Vec2{0, 0});
}

void RectTransform::set_world_position(Vec2 p) {
    const SceneObject* parent = owner_->parent();
    if (parent == nullptr) {
        set_local_position(p);
        return;
    }
    // Brought into the parent's space first, since local positions are measured there.
    set_local_position(parent->rect().world_to_local().apply(p));
}

// Starts at the minimum corner, then goes to maximum y, the maximum corner and maximum x.
std::array<Vec2, 4> RectTransform::world_corners() const {
    const Affine m = local_to_world();
    const Rect r = local_rect();
    return {m.apply(r.min), m.apply(Vec2{r.min.x, r.max.y}), m.apply(r.max),
            m.apply(Vec2{r.max.x, r.min.y})};
}

// Tested in local space, so rotation and scale are accounted for.
bool RectTransform::contains_world_point(Vec2 p) const {
    return local_rect().contains(world_to_local().apply(p));
}

}  // namespace platform
