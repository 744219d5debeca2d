#pragma once
// Typed text and editing keys for the focused text entry. The backend (or a
// test) queues them; the frame's input phase, right after the pointer's,
// hands them to the entry that has the focus, in the order they came. Typed
// and pasted text take the same way in, so an entry's filter and length cap
// hold for both. Without a focused entry they are dropped.
//
//   engine.keyboard().type("Ciao");          // as the window's text input would
//   engine.keyboard().press(Key::backspace);
//   engine.step();
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace platform {

class SceneObject;
class TextEntry;

enum class Key : std::uint8_t {
    backspace,       // deletes before the caret
    delete_forward,  // deletes after the caret
    left,
    right,
    home,
    end,
    enter,   // submits
    escape,  // leaves the entry
};

class Keyboard {
  public:
    void type(std::string_view utf8);
    // Pasted text: one insertion, cut to what the entry takes.
    void paste(std::string_view utf8) { type(utf8); }
    void press(Key key);

    // The entry that takes the typing, or null.
    TextEntry* focused() const;
    // Null clears the focus. The previous entry hears that it lost it.
    void set_focus(TextEntry* entry);
    // True while an entry has the focus: the window then takes text input
    // (and a phone shows its keyboard).
    bool wants_text() const { return focused() != nullptr; }

    // A press of the pointer on `hit` (null: nothing) takes the focus away
    // unless it lands on the focused entry.
    void pointer_pressed(const SceneObject* hit);

    // The input phase.
    void process();
    bool has_queued() const { return !events_.empty(); }
    // Drops queued input and the focus, without telling anyone.
    void clear();

  private:
    struct Event {
        bool is_key = false;
        Key key = Key::enter;
        std::string text;
    };
    std::deque<Event> events_;
    std::uint64_t focused_object_ = 0;  // the object whose entry has the focus
};

}  // namespace platform
