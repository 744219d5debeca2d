/*
 * Turns queued pointer events into gestures for the handlers on scene objects. A hit test walks
 * the tree for the object under the pointer, and a handler search climbs from there to the first
 * object with an enabled handler for the gesture. A press records who owns the press and the tap,
 * moves may turn it into a drag, and the release ends in a drop or a tap. Between events objects
 * are kept by id, so one destroyed meanwhile is found missing.
 */
#include "platform/input.h"

#include <cmath>

#include "platform/clip_rect.h"
#include "platform/clock.h"
#include "platform/group.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace platform {

namespace {
bool is_raycast_target(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if (!c->is_active_and_enabled()) continue;
        if (auto* i = component_cast<Image>(c.get()); i != nullptr && i->raycast_target)
            return true;
        if (auto* t = component_cast<Text>(c.get()); t != nullptr && t->raycast_target) return true;
    }
    return false;
}

// A true result hides the whole branch from the pointer, since hit_visit returns before it reaches
// the children.
bool blocks_nothing(const SceneObject& o) {
    for (auto* g : o.get_components<GroupTransparency>()) {
        if (g->is_active_and_enabled() && !g->blocks_raycasts) return true;
    }
    return false;
}

// Each match overwrites `hit`, so the last one in preorder wins: a child beats its parent, and a
// later sibling beats an earlier one. An object that is no target itself still has its children
// searched.
void hit_visit(const SceneObject& o, const Affine& parent_world, const Clip& parent_clip, Vec2 p,
               const SceneObject* ignore, SceneObject*& hit) {
    if (!o.live() || &o == ignore || blocks_nothing(o)) return;
    const Affine world = parent_world * o.rect().local_to_parent();
    // Shrunk to nothing (a panel hidden by a scale of 0): it shows nothing,
    // and so neither does anything below it.
    if (std::fabs(world.a * world.d - world.b * world.c) < 1e-12f) return;
    Clip clip = parent_clip;
    for (auto* c : o.get_components<ClipRect>()) {
        if (c->is_active_and_enabled()) clip = clip.within(world, o.rect().local_rect());
    }
    if (!clip.allows(p)) return;  // nothing below a clip shows outside it
    if (is_raycast_target(o) && o.rect().local_rect().contains(world.inverse().apply(p))) {
        hit = const_cast<SceneObject*>(&o);
    }
    for (const auto& c : o.children()) hit_visit(*c, world, clip, p, ignore, hit);
}

// The handlers for a gesture: those on the first object, from `from` up,
// that has any enabled handler for it.
std::vector<PointerHandler*> handlers_for(SceneObject* from, unsigned gesture,
                                          SceneObject** owner) {
    std::vector<PointerHandler*> out;
    for (SceneObject* o = from; o != nullptr; o = o->parent()) {
        for (const auto& c : o->components()) {
            if (!c->is_active_and_enabled()) continue;
            auto* h = component_cast<PointerHandler>(c.get());
            if (h != nullptr && (h->gestures() & gesture) != 0) out.push_back(h);
        }
        if (!out.empty()) {
            if (owner != nullptr) *owner = o;
            return out;
        }
    }
    if (owner != nullptr) *owner = nullptr;
    return out;
}

// Handlers of a gesture on one object (the one that took the press).
std::vector<PointerHandler*> handlers_on(SceneObject* o, unsigned gesture) {
    std::vector<PointerHandler*> out;
    if (o == nullptr) return out;
    for (const auto& c : o->components()) {
        if (!c->is_active_and_enabled()) continue;
        auto* h = component_cast<PointerHandler>(c.get());
        if (h != nullptr && (h->gestures() & gesture) != 0) out.push_back(h);
    }
    return out;
}
}  // namespace

// The long press is claimed only while long_pressed is set; otherwise the search for that gesture
// goes on to the parents.
unsigned TapHandler::gestures() const {
    return gesture_tap | gesture_press | (long_pressed ? gesture_long_press : 0u);
}

SceneObject* Input::hit_test(const Scene& scene, Vec2 p, const SceneObject* ignore) {
    SceneObject* hit = nullptr;
    hit_visit(scene.root(), Affine{}, Clip{}, p, ignore, hit);
    return hit;
}

// Forgets the gesture in progress without telling its handlers: no release, drop or drag end
// follows.
void Input::clear() {
    events_.clear();
    down_ = dragging_ = long_fired_ = moved_far_ = false;
    hit_ = press_target_ = tap_target_ = drag_target_ = 0;
}

void Input::process(Scene& scene, const Clock& clock) {
    while (!events_.empty()) {
        // Copied and removed before dispatch, so the queue no longer holds the event while
        // handlers run.
        const PointerEvent e = events_.front();
        events_.pop_front();
        // Only pointer 0 takes part; events of further pointers are dropped.
        if (e.pointer != 0) continue;
        switch (e.kind) {
            case PointerEvent::Kind::press:
                on_press(scene, e.position, clock.time());
                break;
            case PointerEvent::Kind::move:
                on_move(scene, e.position);
                break;
            case PointerEvent::Kind::release:
                on_release(scene, e.position);
                break;
            case PointerEvent::Kind::wheel: {
                const PointerInfo info{e.position, e.position, Vec2{}, nullptr, e.wheel};
                for (PointerHandler* h :
                     handlers_for(hit_test(scene, e.position), gesture_wheel, nullptr)) {
                    h->on_wheel(info);
                }
                break;
            }
        }
    }
    // Checked once the queue is empty, so a press whose release came in the same batch cannot
    // become a long press.
    if (down_ && !dragging_ && !long_fired_ && !moved_far_ &&
        clock.time() - press_time_ >= long_press_seconds) {
        SceneObject* hit = find_object_by_id(hit_);
        auto handlers = handlers_for(hit, gesture_long_press, nullptr);
        if (!handlers.empty()) {
            // Keeps the long press from repeating and suppresses the tap on release. A drag can
            // still begin afterwards.
            long_fired_ = true;
            const PointerInfo info{last_, press_at_, Vec2{}, nullptr};
            for (PointerHandler* h : handlers) h->on_long_press(info);
        }
    }
}

void Input::on_press(Scene& scene, Vec2 p, double now) {
    // A press while one is held means a release was lost: that gesture is
    // dropped without a tap or a drop.
    down_ = true;
    dragging_ = false;
    long_fired_ = false;
    moved_far_ = false;
    press_at_ = last_ = p;
    press_time_ = now;
    SceneObject* hit = hit_test(scene, p);
    // Ids start at 1, so 0 stands for no object.
    hit_ = hit != nullptr ? hit->id() : 0;
    if (press_observer) press_observer(hit);
    SceneObject* press_owner = nullptr;
    auto press_handlers = handlers_for(hit, gesture_press, &press_owner);
    press_target_ = press_owner != nullptr ? press_owner->id() : 0;
    SceneObject* tap_owner = nullptr;
    // Only the owner matters here: on_release compares it with the tap owner found under the
    // release point.
    handlers_for(hit, gesture_tap, &tap_owner);
    tap_target_ = tap_owner != nullptr ? tap_owner->id() : 0;
    drag_target_ = 0;
    const PointerInfo info{p, p, Vec2{}, nullptr};
    for (PointerHandler* h : press_handlers) h->on_pointer_press(info);
}

void Input::on_move(Scene& scene, Vec2 p) {
    (void)scene;
    const Vec2 delta = p - last_;
    last_ = p;
    if (!down_) return;
    if (!dragging_) {
        // A move of exactly the threshold is not yet a drag.
        if (distance(p, press_at_) <= drag_threshold) return;
        moved_far_ = true;
        SceneObject* owner = nullptr;
        // The search starts at the object that was pressed, not at the one now under the pointer.
        auto handlers = handlers_for(find_object_by_id(hit_), gesture_drag, &owner);
        if (handlers.empty()) return;
        dragging_ = true;
        drag_target_ = owner->id();
        // The first delta covers the whole way from the press: pressed at x 10 and now at x 30, it
        // is 20, so the object catches up with the distance spent below the threshold.
        const PointerInfo info{p, press_at_, p - press_at_, owner};
        bool follow = false;
        for (PointerHandler* h : handlers) follow = h->follows_pointer() || follow;
        // Moved before the handlers are told, so on_drag_begin sees the new position.
        if (follow)
            owner->rect().set_world_position(owner->rect().world_position() + (p - press_at_));
        for (PointerHandler* h : handlers) h->on_drag_begin(info);
        return;
    }
    SceneObject* dragged = find_object_by_id(drag_target_);
    // dragging_ stays set when the object is gone, so neither a new drag nor a tap can come from
    // this press.
    if (dragged == nullptr) return;
    auto handlers = handlers_on(dragged, gesture_drag);
    bool follow = false;
    for (PointerHandler* h : handlers) follow = h->follows_pointer() || follow;
    if (follow) dragged->rect().set_world_position(dragged->rect().world_position() + delta);
    const PointerInfo info{p, press_at_, delta, dragged};
    for (PointerHandler* h : handlers) h->on_drag(info);
}

void Input::on_release(Scene& scene, Vec2 p) {
    if (!down_) return;
    // A release at a new point counts as a last move first, which may even start the drag that
    // ends below.
    if (!(p == last_)) on_move(scene, p);
    down_ = false;
    const PointerInfo info{p, press_at_, Vec2{}, nullptr};
    // The release goes to the object that took the press, wherever the pointer is now.
    for (PointerHandler* h : handlers_on(find_object_by_id(press_target_), gesture_press)) {
        h->on_pointer_release(info);
    }
    if (dragging_) {
        dragging_ = false;
        SceneObject* dragged = find_object_by_id(drag_target_);
        if (dragged == nullptr) return;
        // The dragged object and its subtree are left out, or one that follows the pointer could
        // be hit instead of the drop target beneath it.
        SceneObject* under = hit_test(scene, p, dragged);
        const PointerInfo drop_info{p, press_at_, Vec2{}, dragged};
        for (PointerHandler* h : handlers_for(under, gesture_drop, nullptr))
            h->on_drop(*dragged, drop_info);
        // Looked up again because a drop handler may have destroyed the dragged object.
        if (find_object_by_id(drag_target_) != nullptr) {
            for (PointerHandler* h : handlers_on(dragged, gesture_drag)) h->on_drag_end(drop_info);
        }
        return;
    }
    if (long_fired_ || tap_target_ == 0) return;
    SceneObject* tap_owner = nullptr;
    // The owners must match, not the objects hit: a press on one child of a button and a release
    // on another still taps. Moving past the drag threshold does not prevent this if no drag
    // began.
    handlers_for(hit_test(scene, p), gesture_tap, &tap_owner);
    if (tap_owner == nullptr || tap_owner->id() != tap_target_) return;
    for (PointerHandler* h : handlers_on(tap_owner, gesture_tap)) h->on_tap(info);
}

}  // namespace platform
