#pragma once
// A vertical scroll list: rows made from a template, one under the other in
// a content object that a drag (or the mouse wheel) slides up and down
// inside the list's clipped viewport.
//
// The list's object is the viewport (it clips, and its picture takes the
// drags); its child "Content" holds the rows, top-anchored, with a column
// layout that fits its height to them. Rows are the content's children, so
// code may also add, reorder (a row moved to the top) and destroy them
// directly; the list only needs them to be children of the content.
//
// The scroll position is the content's slide upwards, from 0 (the top row at
// the top) to max_scroll() (the last row at the bottom). The normalized
// position runs the other way: 1 at the top, 0 at the bottom, as a
// conversation is shown (set_normalized_position(0) after the last bubble).
// A drag slides the content with the pointer and lets it glide on after the
// release, slowing down; a press stops the glide. Taps on rows reach the rows
// unless the pointer was dragged.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"

namespace platform {

class SceneObject;

class ScrollList : public Component, public PointerHandler {
  public:
    // The template rows are copied from; shared by copies of the list.
    std::shared_ptr<const SceneObject> row_template;
    // Units the wheel slides per notch.
    float wheel_step = 120;

    ScrollList() = default;
    // A copy glides no further: it keeps the template and the settings.
    ScrollList(const ScrollList& other)
        : Component(other),
          PointerHandler(other),
          row_template(other.row_template),
          wheel_step(other.wheel_step) {}

    // Null while the list has no content child.
    SceneObject* content() const;

    // A copy of the template as the last row (null, with a log line, when
    // there is no template or no content).
    SceneObject* add_row();
    // The rows now in the content, in order (destroyed ones are gone).
    std::vector<SceneObject*> rows() const;
    std::size_t row_count() const;
    // Destroys one row (a child of the content) or all of them; they leave
    // the list at once and are freed at the end of the frame.
    void remove_row(SceneObject& row);
    void clear_rows();

    float scroll() const;
    float max_scroll() const;
    void set_scroll(float units);
    float normalized_position() const;
    void set_normalized_position(float position);
    void scroll_to_top() { set_normalized_position(1); }
    void scroll_to_bottom() { set_normalized_position(0); }

    unsigned gestures() const override { return gesture_press | gesture_drag | gesture_wheel; }
    void on_pointer_press(const PointerInfo&) override { velocity_ = 0; }
    void on_drag_begin(const PointerInfo& p) override;
    void on_drag(const PointerInfo& p) override;
    void on_drag_end(const PointerInfo& p) override;
    void on_wheel(const PointerInfo& p) override;

  protected:
    void on_update() override;
    void on_disabled() override { velocity_ = 0; }

  private:
    float content_height() const;
    float viewport_height() const;

    float velocity_ = 0;  // units a second, while gliding
    float dragged_this_frame_ = 0;
    bool dragging_ = false;
};

// A scroll list of the standard look as the last child of parent: a pale
// viewport of `size` with rows spaced by `spacing`. Returns the list's
// object; set its row_template before adding rows.
SceneObject& make_scroll_list(SceneObject& parent, std::string name, Vec2 size, float spacing = 8);

}  // namespace platform
