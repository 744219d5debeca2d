/*
 * Queues text and key presses and delivers them to the text entry that has the focus. The focus is
 * held as an object id and looked up for each event, so input without an enabled entry is dropped.
 */
#include "platform/keyboard.h"

#include "platform/object.h"
#include "platform/scene.h"
#include "platform/text_entry.h"

namespace platform {

void Keyboard::type(std::string_view utf8) {
    // The key is only a filler here; process reads the text when is_key is false.
    if (!utf8.empty()) events_.push_back(Event{false, Key::enter, std::string(utf8)});
}

void Keyboard::press(Key key) {
    events_.push_back(Event{true, key, {}});
}

namespace {
TextEntry* entry_on(std::uint64_t object) {
    SceneObject* o = find_object_by_id(object);
    return o != nullptr ? o->get_component<TextEntry>() : nullptr;
}
}  // namespace

TextEntry* Keyboard::focused() const {
    TextEntry* entry = entry_on(focused_object_);
    return entry != nullptr && entry->is_active_and_enabled() ? entry : nullptr;
}

void Keyboard::set_focus(TextEntry* entry) {
    const std::uint64_t object = entry != nullptr ? entry->object().id() : 0;
    if (object == focused_object_) return;
    TextEntry* before = entry_on(focused_object_);
    // Stored before the callbacks, so both already see the new focus.
    focused_object_ = object;
    if (before != nullptr) before->focus_changed(false);
    if (entry != nullptr) entry->focus_changed(true);
}

void Keyboard::pointer_pressed(const SceneObject* hit) {
    TextEntry* entry = focused();
    if (entry == nullptr) return;
    const SceneObject& own = entry->object();
    // A press on the entry's own object or below it keeps the focus; one elsewhere, or on nothing,
    // ends it.
    if (hit != nullptr && (hit == &own || hit->is_descendant_of(own))) return;
    set_focus(nullptr);
}

void Keyboard::process() {
    while (!events_.empty()) {
        const Event e = std::move(events_.front());
        events_.pop_front();
        TextEntry* entry = focused();
        if (entry == nullptr) continue;
        if (e.is_key) {
            entry->press(e.key);
        } else {
            entry->type(e.text);
        }
    }
}

void Keyboard::clear() {
    events_.clear();
    focused_object_ = 0;
}

}  // namespace platform
