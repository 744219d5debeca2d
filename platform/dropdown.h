#pragma once
// A dropdown: a list of option texts, one of which it shows. A tap opens the
// list of options over everything else (the shown one marked), scrolled to
// the shown option when the list is longer than fits; a tap on an option
// shows it and closes the list, a tap anywhere else only closes it.
//
// - Every change of the shown option by the player, or by set_value, tells
//   the change listeners the new option's index; choosing the option already
//   shown tells nobody, unless tells_repeated_choice is set. set_value_silently
//   shows an option without telling anyone (the settings restore the
//   language so).
// - The value is an index into the options; with no options it is 0 and
//   nothing is shown. Replacing the options keeps the value when it is still
//   an index of them, else shows the last one, and tells nobody.
// - Hiding or destroying the dropdown closes its list.
//
// The look is made of children that make_dropdown builds: "Label" (the shown
// option's text) and "Arrow". The open list is the last child of the scene's
// root, "Dropdown List" over a full-screen "Blocker", with one row per option
// named "Item <index>: <text>" holding the text "Item Label".
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/listeners.h"
#include "platform/scene.h"

namespace platform {

class SceneObject;

class Dropdown : public Component, public PointerHandler {
  public:
    using ListenerId = ListenerList<int>::Id;

    bool interactable = true;
    // Rows the open list shows at once before it scrolls.
    int rows_shown = 6;
    // The player's choice of the option already shown tells the listeners
    // too (a dropdown whose shown option the code sets without it being in
    // use, such as the lobby's room of the other kind).
    bool tells_repeated_choice = false;

    Dropdown() = default;
    // A copy is closed and has no listeners; it keeps the options and value.
    Dropdown(const Dropdown& other)
        : Component(other),
          PointerHandler(other),
          interactable(other.interactable),
          rows_shown(other.rows_shown),
          tells_repeated_choice(other.tells_repeated_choice),
          options_(other.options_),
          value_(other.value_) {}

    const std::vector<std::string>& options() const { return options_; }
    void set_options(std::vector<std::string> options);
    void add_options(const std::vector<std::string>& options);
    void clear_options() { set_options({}); }

    int value() const { return value_; }
    // The shown option's text ("" with no options).
    std::string value_text() const;
    // Clamped to the options; tells the listeners when it changed.
    void set_value(int index);
    void set_value_silently(int index);

    ListenerId add_listener(std::function<void(int)> listener) {
        return listeners_.add(std::move(listener));
    }
    void remove_listener(ListenerId id) { listeners_.remove(id); }
    void remove_all_listeners() { listeners_.clear(); }

    void open();
    void close();
    bool is_open() const { return static_cast<bool>(list_); }
    // The open list, or null.
    SceneObject* list() const { return list_.get(); }

    unsigned gestures() const override { return gesture_tap; }
    void on_tap(const PointerInfo&) override;

  protected:
    void on_enabled() override { refresh_label(); }
    void on_disabled() override { close(); }

  private:
    int clamp(int index) const;
    void refresh_label();
    void choose(int index);

    std::vector<std::string> options_;
    int value_ = 0;
    ListenerList<int> listeners_;
    ObjectHandle list_;
    ObjectHandle blocker_;
};

// A dropdown of the standard look as the last child of parent: a white box
// of `size` with the shown option at its left and an arrow at its right.
SceneObject& make_dropdown(SceneObject& parent, std::string name, Vec2 size, float font_size = 40);

}  // namespace platform
