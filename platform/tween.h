#pragma once
// Tweens: a property of a scene object driven from its value at the tween's
// start to a target over a duration, on the frame clock, along an easing
// curve. Each tween call returns a handle on which the curve, a delay, a
// ping-pong loop and an end callback are set in the same statement:
//
//   tween::move_y_to(panel, 0, 0.5).ease(Ease::out_sine).on_complete([&] { ... });
//   tween::scale_to(label, {1.1f, 1.1f}, 2).ping_pong();      // to and fro for ever
//   tween::scale_to(button, {1.3f, 1.3f}, 0.4).ping_pong(2);  // twice, back at the start
//
// Rules:
// - The start value is read when the tween begins (after its delay), so code
//   that places the object first and tweens it in the same frame tweens from
//   the new place. The value at clock time t is start + (target - start) *
//   ease(progress) with progress = (t - begin) / duration, so a 0.5 s tween
//   is exactly half-way 15 frames (at 60 frames a second) after it begins.
// - A ping-pong leg takes the whole duration; the way back runs the curve
//   backwards. A ping-pong with a count ends at its start value after count
//   round trips; without one it never ends.
// - One tween per property of an object: a new one stops the running one
//   where it stands, without its callback.
// - A tween ends with its object: destroyed, it stops with no callback. An
//   object deactivated mid-tween is put at the tween's resting value (the
//   target, or the start for a ping-pong) without the callback, so that an
//   entrance replayed when the object is shown again starts from the same
//   values as the first time. A tween asked of an object that is not active
//   in a scene goes straight to its resting value.
// - The end callback runs in the frame in which the tween reaches its end,
//   after the tween's last value is set; it may start other tweens.
#include <cstdint>
#include <functional>

#include "platform/easing.h"
#include "platform/geometry.h"

namespace platform {

class SceneObject;
class GroupTransparency;

enum class TweenProperty : std::uint8_t { scale, rotation, anchored_x, anchored_y, group_alpha };

class Tween {
  public:
    Tween() = default;
    Tween(std::uint64_t object, std::uint64_t id) : object_(object), id_(id) {}

    // Linear unless set.
    Tween& ease(Ease curve);
    Tween& delay(double seconds);
    // Round trips; 0 loops for ever.
    Tween& ping_pong(int round_trips = 0);
    Tween& on_complete(std::function<void()> done);

    // Running or waiting out its delay.
    bool running() const;
    // Stops where it stands, without the callback.
    void cancel();

    std::uint64_t id() const { return id_; }

  private:
    std::uint64_t object_ = 0;
    std::uint64_t id_ = 0;
};

namespace tween {

// The local scale's x and y to `to` (z is not kept by the engine).
Tween scale_to(SceneObject& object, Vec2 to, double seconds);
// The z rotation by `degrees` from where it stands (counter-clockwise).
Tween rotate_by(SceneObject& object, float degrees, double seconds);
// One coordinate of the anchored position to `to`.
Tween move_x_to(SceneObject& object, float to, double seconds);
Tween move_y_to(SceneObject& object, float to, double seconds);
// The group's transparency to `to`.
Tween fade_to(GroupTransparency& group, float to, double seconds);

// Stops every tween of the object where it stands, without callbacks.
void cancel_all(SceneObject& object);
// Tweens of the object running or waiting out their delay.
int running_count(const SceneObject& object);

}  // namespace tween
}  // namespace platform
