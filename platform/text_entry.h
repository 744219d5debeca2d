#pragma once
// A one-line text entry: a press gives it the focus (and puts the caret
// where it pressed), then typed and pasted text goes in at the caret.
//
// - The caller's character filter (`accepts`) and length cap (`max_length`,
//   in characters) hold for typed and pasted text alike; what does not fit is
//   cut, so the text never outgrows the cap. Line breaks and tabs become
//   blanks, other control characters are dropped.
// - Text set by code is cut to the cap but not filtered (the game puts back
//   texts it has cleaned itself, and emoji tags).
// - With rich_text the shown text reads the tags that code puts in (the
//   chat's emoji); a '<' that the player types is followed by an invisible
//   word joiner (U+2060), so typed text never opens a tag, here or wherever
//   the text is shown later. A tag counts as one step for the caret and one
//   deletion, as does a typed '<' with its joiner.
// - Every change of the text, typed or set by code, tells the change
//   listeners the new text (a listener may set the text again: the listeners
//   then hear that change too, and an unchanged text tells nobody). Enter
//   tells the submit listeners; Escape, a press elsewhere, or hiding the entry
//   takes the focus away.
//
// The look is made of children that make_text_entry builds: "Text Area" (a
// clip, inset in the entry's picture) holding "Placeholder" (shown while the
// text is empty), "Text" and "Caret" (blinking while focused). Text wider
// than the area slides left so the caret stays in view.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/listeners.h"
#include "platform/text.h"

namespace platform {

class SceneObject;

class TextEntry : public Component, public PointerHandler {
  public:
    using ListenerId = ListenerList<const std::string&>::Id;
    static constexpr char32_t tag_guard = 0x2060;  // the word joiner after a typed '<'

    // Null takes every printable character.
    std::function<bool(char32_t)> accepts;
    // Characters at most; 0 for no cap.
    std::size_t max_length = 0;
    bool interactable = true;
    bool rich_text = false;
    // The sheet the shown text draws <sprite=N> from (the chat's emoji).
    SpriteSheetRef sprites;

    TextEntry() = default;
    // A copy has no focus and no listeners of its own yet; it keeps the
    // original's settings, text and placeholder.
    TextEntry(const TextEntry& other);

    const std::string& text() const { return text_; }
    // Replaces the text (cut to the cap) and puts the caret at its end; the
    // same text again changes nothing, the caret included.
    void set_text(std::string text);
    void set_text_silently(std::string text);
    const std::string& placeholder() const { return placeholder_; }
    void set_placeholder(std::string placeholder);

    // The caret as a byte offset into text(); always between two steps.
    std::size_t caret() const { return caret_; }
    // Moves the caret to the step boundary at or before `byte`.
    void set_caret(std::size_t byte);

    bool focused() const;
    void focus();
    void unfocus();

    // What the keyboard hands the focused entry.
    void type(std::string_view utf8);
    void press(Key key);
    void submit();

    ListenerId add_change_listener(std::function<void(const std::string&)> listener) {
        return changed_.add(std::move(listener));
    }
    void remove_change_listener(ListenerId id) { changed_.remove(id); }
    ListenerId add_submit_listener(std::function<void(const std::string&)> listener) {
        return submitted_.add(std::move(listener));
    }
    void remove_submit_listener(ListenerId id) { submitted_.remove(id); }
    void remove_all_listeners() {
        changed_.clear();
        submitted_.clear();
    }

    unsigned gestures() const override { return gesture_press; }
    void on_pointer_press(const PointerInfo& p) override;

  protected:
    void on_enabled() override { refresh_look(); }
    void on_update() override;
    double next_update_due(double now) const override;
    void on_disabled() override;
    void on_rect_size_changed() override { refresh_look(); }

  private:
    friend class Keyboard;
    void focus_changed(bool focused);
    // Byte offsets where the steps of the caret begin, and the text's end.
    std::vector<std::size_t> steps() const;
    std::string cut_to_cap(std::string text) const;
    void replace_text(std::string text, bool tell);
    void edited();
    double now() const;
    // Places the caret and slides the text so that the caret shows.
    void refresh_look();
    Text* text_component() const;

    std::string text_;
    std::string placeholder_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    double blink_from_ = 0;
    float slide_ = 0;  // how far the text is slid left to keep the caret in view
    ListenerList<const std::string&> changed_;
    ListenerList<const std::string&> submitted_;
};

// A text entry of the standard look (white field, dark text, grey
// placeholder, dark caret) as the last child of parent, centred in it until
// the caller places it. Returns the entry's object.
SceneObject& make_text_entry(SceneObject& parent, std::string name, Vec2 size,
                             float font_size = 40);

}  // namespace platform
