#pragma once
// An on/off switch: a tap flips it, and every change (by tap or by code)
// tells the change listeners the new value.
#include <functional>
#include <utility>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/listeners.h"

namespace platform {

class Toggle : public Component, public PointerHandler {
  public:
    using ListenerId = ListenerList<bool>::Id;

    bool interactable = true;

    bool is_on() const { return on_; }
    void set_on(bool on);
    // Sets the value without telling the listeners.
    void set_on_silently(bool on) { on_ = on; }

    ListenerId add_listener(std::function<void(bool)> listener) {
        return listeners_.add(std::move(listener));
    }
    void remove_listener(ListenerId id) { listeners_.remove(id); }
    void remove_all_listeners() { listeners_.clear(); }

    unsigned gestures() const override { return gesture_tap; }
    void on_tap(const PointerInfo&) override;

  private:
    bool on_ = false;
    ListenerList<bool> listeners_;
};

}  // namespace platform
