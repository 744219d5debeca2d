/*
 * Scrolls a column of rows by moving the "Content" child, whose anchored y is the scroll position
 * itself, 0 at the start. Drags, the wheel and the glide all go through set_scroll, which clamps
 * to the content's range. on_update turns drag movement into a speed, lets it fade after release
 * and clamps again when rows have changed. make_scroll_list builds the children this relies on.
 */
#include "platform/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "platform/clip_rect.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/object.h"

namespace platform {

namespace {
// The share of its speed a glide keeps after one second.
constexpr float glide_kept_per_second = 0.135f;
constexpr float glide_stops_below = 20;  // units a second
}  // namespace

SceneObject* ScrollList::content() const {
    return object().find_child("Content");
}

SceneObject* ScrollList::add_row() {
    SceneObject* c = content();
    if (c == nullptr || !row_template) {
        log::write("scroll list " + object().name() + ": no row made (" +
                   (c == nullptr ? "no Content child" : "no row template") + ")");
        return nullptr;
    }
    return &instantiate(*row_template, *c);
}

// Returns a separate list, so callers can destroy rows while walking it; rows already marked
// destroyed are left out.
std::vector<SceneObject*> ScrollList::rows() const {
    std::vector<SceneObject*> out;
    if (SceneObject* c = content()) {
        for (const auto& row : c->children()) {
            if (!row->destroyed()) out.push_back(row.get());
        }
    }
    return out;
}

std::size_t ScrollList::row_count() const {
    return rows().size();
}

void ScrollList::remove_row(SceneObject& row) {
    if (row.parent() == content()) destroy(row);
}

void ScrollList::clear_rows() {
    for (SceneObject* row : rows()) destroy(*row);
    set_scroll(scroll());
}

float ScrollList::content_height() const {
    SceneObject* c = content();
    if (c == nullptr) return 0;
    if (const auto* column = c->get_component<ColumnLayout>()) {
        // A column that fits its height is asked for its preferred height, rather than trusting
        // the rect's present size.
        if (column->fit_height) return column->preferred_height();
    }
    return c->rect().size().y;
}

float ScrollList::viewport_height() const {
    return object().rect().size().y;
}

float ScrollList::scroll() const {
    const SceneObject* c = content();
    return c != nullptr ? c->rect().anchored_position.y : 0.0f;
}

float ScrollList::max_scroll() const {
    return std::max(0.0f, content_height() - viewport_height());
}

// Reaching an end also stops the glide. With content 900 and viewport 600, a request for 320 gives
// 300 and zero speed.
void ScrollList::set_scroll(float units) {
    SceneObject* c = content();
    if (c == nullptr) return;
    const float clamped = std::clamp(units, 0.0f, max_scroll());
    if (clamped != units) velocity_ = 0;
    c->rect().anchored_position.y = clamped;
}

// 1 is the start and 0 the end: scroll 75 of 300 gives 0.75. Content that fits reports 1, which
// also avoids dividing by zero.
float ScrollList::normalized_position() const {
    const float most = max_scroll();
    return most > 0 ? 1.0f - scroll() / most : 1.0f;
}

void ScrollList::set_normalized_position(float position) {
    velocity_ = 0;
    set_scroll((1.0f - std::clamp(position, 0.0f, 1.0f)) * max_scroll());
}

void ScrollList::on_drag_begin(const PointerInfo& p) {
    velocity_ = 0;
    dragged_this_frame_ = 0;
    dragging_ = true;
    set_scroll(scroll() + p.delta.y);
    dragged_this_frame_ += p.delta.y;
}

void ScrollList::on_drag(const PointerInfo& p) {
    set_scroll(scroll() + p.delta.y);
    dragged_this_frame_ += p.delta.y;
}

void ScrollList::on_drag_end(const PointerInfo&) {
    dragging_ = false;
}

void ScrollList::on_wheel(const PointerInfo& p) {
    velocity_ = 0;
    set_scroll(scroll() - p.wheel * wheel_step);
}

void ScrollList::on_update() {
    const auto dt = static_cast<float>(delta_time());
    // The second test catches movement from a drag that ended before this update. Holding still
    // halves the speed each frame: 10 units in 0.02 seconds give 250 from rest, then 125 if
    // nothing moves.
    if (dragging_ || dragged_this_frame_ != 0) {
        // The glide after a release keeps the speed of the last frames of the drag.
        if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * dragged_this_frame_ / dt;
        dragged_this_frame_ = 0;
    } else if (velocity_ != 0) {
        set_scroll(scroll() + velocity_ * dt);
        // Raising to the power dt makes the fade independent of frame rate: 1000 units a second
        // become 135 after one second.
        velocity_ *= std::pow(glide_kept_per_second, dt);
        if (std::fabs(velocity_) < glide_stops_below) velocity_ = 0;
    }
    // Rows removed or resized: the content never rests past its ends.
    set_scroll(scroll());
}

namespace {
constexpr Color viewport_color{0.95f, 0.95f, 0.96f, 1};
}  // namespace

SceneObject& make_scroll_list(SceneObject& parent, std::string name, Vec2 size, float spacing) {
    SceneObject& list = parent.create_child(std::move(name));
    list.rect().size_delta = size;
    list.add_component<Image>().color = viewport_color;
    list.add_component<ClipRect>();

    SceneObject& content = list.create_child("Content");
    // Anchors and pivot sit on the same edge, so position 0 shows the first row and added height
    // extends away from it.
    content.rect().set_anchors(Vec2{0, 1}, Vec2{1, 1});
    content.rect().pivot = Vec2{0.5f, 1};
    content.rect().size_delta = Vec2{0, 0};
    auto& column = content.add_component<ColumnLayout>();
    column.spacing = spacing;
    column.padding = Insets{0, 0, spacing, spacing};
    column.child_alignment = ChildAlignment::upper_center;
    column.fit_height = true;

    list.add_component<ScrollList>();
    return list;
}

}  // namespace platform
