#pragma once
// Pointer input. The backend (or a test) queues press, move and release
// events in logical screen coordinates, y up; the frame's input phase turns
// them into gestures on scene objects:
//   - hit test: the topmost (last drawn) active object under the pointer that
//     is a raycast target (an enabled image or text with its raycast flag),
//     not under a group that blocks raycasts;
//   - from the hit object up its parents, the first object with an enabled
//     handler for the gesture gets it (all such handlers on that object);
//   - tap: press and release on the same handler object, without a drag or a
//     long press in between;
//   - drag: the pointer moves past drag_threshold while pressed; the dragged
//     object follows the pointer if a handler asks, and on release the
//     topmost drop zone under the pointer (hit test ignoring the dragged
//     subtree) gets the dragged object;
//   - long press: held for long_press_seconds without moving past the
//     threshold; no tap follows;
//   - wheel: the first handler of it from the object under the pointer up.
// Only one pointer (id 0) makes gestures; others are ignored.
#include <cstdint>
#include <deque>
#include <functional>

#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {

class Scene;
class SceneObject;
class Clock;

struct PointerEvent {
    enum class Kind : std::uint8_t { press, move, release, wheel };
    Kind kind = Kind::press;
    Vec2 position;
    int pointer = 0;
    // Wheel notches; positive when turned away from the user (towards the top).
    float wheel = 0;
};

struct PointerInfo {
    Vec2 position;
    Vec2 press_position;
    Vec2 delta;  // since the previous event
    SceneObject* dragged = nullptr;
    float wheel = 0;
};

enum Gesture : unsigned {
    gesture_press = 1u << 0,  // press and release
    gesture_tap = 1u << 1,
    gesture_long_press = 1u << 2,
    gesture_drag = 1u << 3,
    gesture_drop = 1u << 4,
    gesture_wheel = 1u << 5,  // the mouse wheel over the object
};

// Mixed into components that answer pointer gestures.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual unsigned gestures() const = 0;
    virtual void on_pointer_press(const PointerInfo&) {}
    virtual void on_pointer_release(const PointerInfo&) {}
    virtual void on_tap(const PointerInfo&) {}
    virtual void on_long_press(const PointerInfo&) {}
    virtual void on_drag_begin(const PointerInfo&) {}
    virtual void on_drag(const PointerInfo&) {}
    virtual void on_drag_end(const PointerInfo&) {}
    virtual bool follows_pointer() const { return false; }
    virtual void on_drop(SceneObject& /*dragged*/, const PointerInfo&) {}
    virtual void on_wheel(const PointerInfo&) {}
};

// Taps, presses and long presses as callbacks, or overridden by a subclass
// (class my_tap : public TapHandler).
class TapHandler : public Component, public PointerHandler {
  public:
    std::function<void()> tapped;
    std::function<void()> pressed;
    std::function<void()> released;
    std::function<void()> long_pressed;

    unsigned gestures() const override;
    void on_tap(const PointerInfo&) override {
        if (tapped) tapped();
    }
    void on_pointer_press(const PointerInfo&) override {
        if (pressed) pressed();
    }
    void on_pointer_release(const PointerInfo&) override {
        if (released) released();
    }
    void on_long_press(const PointerInfo&) override {
        if (long_pressed) long_pressed();
    }
};

class Draggable : public Component, public PointerHandler {
  public:
    bool follow_pointer = true;
    std::function<void(const PointerInfo&)> drag_began;
    std::function<void(const PointerInfo&)> dragged;
    std::function<void(const PointerInfo&)> drag_ended;

    unsigned gestures() const override { return gesture_drag; }
    bool follows_pointer() const override { return follow_pointer; }
    void on_drag_begin(const PointerInfo& p) override {
        if (drag_began) drag_began(p);
    }
    void on_drag(const PointerInfo& p) override {
        if (dragged) dragged(p);
    }
    void on_drag_end(const PointerInfo& p) override {
        if (drag_ended) drag_ended(p);
    }
};

class DropZone : public Component, public PointerHandler {
  public:
    std::function<void(SceneObject& dragged)> dropped;

    unsigned gestures() const override { return gesture_drop; }
    void on_drop(SceneObject& dragged, const PointerInfo&) override {
        if (dropped) dropped(dragged);
    }
};

class Input {
  public:
    float drag_threshold = 10.0f;
    double long_press_seconds = 0.5;

    void queue(const PointerEvent& e) { events_.push_back(e); }
    void press(Vec2 at) { queue({PointerEvent::Kind::press, at, 0}); }
    void move(Vec2 to) { queue({PointerEvent::Kind::move, to, 0}); }
    void release(Vec2 at) { queue({PointerEvent::Kind::release, at, 0}); }
    void wheel(Vec2 at, float notches) { queue({PointerEvent::Kind::wheel, at, 0, notches}); }
    // Press and release at the same point, handled in the same frame.
    void tap(Vec2 at) {
        press(at);
        release(at);
    }

    // Told of every press with the object it hit (null: none), before any
    // handler hears it; the engine takes the focus from a text entry so.
    std::function<void(const SceneObject* hit)> press_observer;

    bool pointer_down() const { return down_; }
    // Nothing queued and no pointer held (whose long press a frame may fire).
    bool idle() const { return events_.empty() && !down_; }
    Vec2 pointer_position() const { return last_; }

    // The topmost raycast target at p, optionally ignoring a subtree.
    static SceneObject* hit_test(const Scene& scene, Vec2 p, const SceneObject* ignore = nullptr);

    // The input phase: every queued event, then the long-press timer.
    void process(Scene& scene, const Clock& clock);
    void clear();

  private:
    void on_press(Scene& scene, Vec2 p, double now);
    void on_move(Scene& scene, Vec2 p);
    void on_release(Scene& scene, Vec2 p);

    std::deque<PointerEvent> events_;
    bool down_ = false;
    bool dragging_ = false;
    bool long_fired_ = false;
    bool moved_far_ = false;  // past the threshold since the press: no long press
    Vec2 press_at_;
    Vec2 last_;
    double press_time_ = 0;
    std::uint64_t hit_ = 0;           // object hit by the press
    std::uint64_t press_target_ = 0;  // object whose handlers got the press
    std::uint64_t tap_target_ = 0;
    std::uint64_t drag_target_ = 0;
};

}  // namespace platform
