#include "platform/button.h"
#include "platform/group.h"
#include "platform/object.h"
#include "platform/toggle.h"

namespace platform {

bool interactable_in_groups(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
        for (auto* g : o->get_components<GroupTransparency>()) {
            if (g->enabled() && !g->interactable) return false;
        }
    }
    return true;
}

Button::ListenerId Button::add_listener(std::function<void()> listener) {
    const ListenerId id = next_id_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Button::remove_listener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->first == id) {
            listeners_.erase(it);
            return;
        }
    }
}

void Button::click() {
    if (!interactable || !is_active_and_enabled() || !interactable_in_groups(object())) return;
    // A listener may add or remove listeners (a discard handler replaces itself).
    const auto snapshot = listeners_;
    for (const auto& [id, fn] : snapshot) {
        if (fn) fn();
    }
}

void Toggle::set_on(bool on) {
    if (on_ == on) return;
    on_ = on;
    const auto snapshot = listeners_;
    for (const auto& [id, fn] : snapshot) {
        if (fn) fn(on_);
    }
}

Toggle::ListenerId Toggle::add_listener(std::function<void(bool)> listener) {
    const ListenerId id = next_id_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Toggle::remove_listener(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
        if (it->first == id) {
            listeners_.erase(it);
            return;
        }
    }
}

void Toggle::on_tap(const PointerInfo&) {
    if (!interactable || !interactable_in_groups(object())) return;
    set_on(!on_);
}

}  // namespace platform
