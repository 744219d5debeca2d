/*
 * Lets a click or tap through to the listeners only when the control and every enabled
 * transparency group on its object and ancestors are interactable.
 */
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

void Button::click() {
    if (!interactable || !is_active_and_enabled() || !interactable_in_groups(object())) return;
    listeners_.call();
}

void Toggle::set_on(bool on) {
    if (on_ == on) return;
    // Stored before the listeners run, so a listener that sets the same value again returns early
    // instead of recursing.
    on_ = on;
    listeners_.call(on_);
}

void Toggle::on_tap(const PointerInfo&) {
    if (!interactable || !interactable_in_groups(object())) return;
    set_on(!on_);
}

}  // namespace platform
