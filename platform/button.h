#pragma once
// A tap target with click listeners. Listeners can be added and removed one
// by one (by the id add_listener returns) or all at once; a tap on a button
// that is not interactable (itself, or under a group that is not) does
// nothing, and it still keeps the tap from the objects below it.
#include <cstddef>
#include <functional>
#include <utility>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/listeners.h"

namespace platform {

class Button : public Component, public PointerHandler {
  public:
    using ListenerId = ListenerList<>::Id;

    bool interactable = true;

    ListenerId add_listener(std::function<void()> listener) {
        return listeners_.add(std::move(listener));
    }
    void remove_listener(ListenerId id) { listeners_.remove(id); }
    void remove_all_listeners() { listeners_.clear(); }
    std::size_t listener_count() const { return listeners_.size(); }
    // Runs the listeners as a tap would (when interactable).
    void click();

    unsigned gestures() const override { return gesture_tap; }
    void on_tap(const PointerInfo&) override { click(); }

  private:
    ListenerList<> listeners_;
};

// True when no group above (or on) the object turns interaction off.
bool interactable_in_groups(const SceneObject& object);

}  // namespace platform
