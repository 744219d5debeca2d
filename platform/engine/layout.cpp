/*
 * Arranges the children of an object in a row, a column or a grid. update_layout compares a
 * signature of sizes, settings and child ids with the one from the last pass, and calls the
 * group's place only when something differs or the group is dirty. Each place measures the
 * content, shares out the free space by the alignment and passes lower left corners to
 * place_child, which turns them into pivot positions.
 */
#include "platform/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/object.h"

namespace platform {

namespace {
// Fractions of the free space left of / below the content for an alignment.
float align_x(ChildAlignment a) {
    switch (a) {
        case ChildAlignment::upper_left:
        case ChildAlignment::middle_left:
        case ChildAlignment::lower_left:
            return 0.0f;
        case ChildAlignment::upper_center:
        case ChildAlignment::middle_center:
        case ChildAlignment::lower_center:
            return 0.5f;
        default:
            return 1.0f;
    }
}
// 1 = top, 0 = bottom.
float align_y(ChildAlignment a) {
    switch (a) {
        case ChildAlignment::upper_left:
        case ChildAlignment::upper_center:
        case ChildAlignment::upper_right:
            return 1.0f;
        case ChildAlignment::middle_left:
        case ChildAlignment::middle_center:
        case ChildAlignment::middle_right:
            return 0.5f;
        default:
            return 0.0f;
    }
}
}  // namespace

// Tests the child's own flag, not its parents', so a group inside an inactive parent still counts
// its children.
std::vector<SceneObject*> LayoutGroup::layout_children() const {
    std::vector<SceneObject*> out;
    for (const auto& c : object().children()) {
        if (c->active_self() && !c->destroyed()) out.push_back(c.get());
    }
    return out;
}

// The child ids are included so that a change of order or a swap of equally sized children is
// noticed too.
std::vector<float> LayoutGroup::signature() const {
    std::vector<float> s;
    const Vec2 own = object().rect().size();
    s.insert(s.end(), {own.x, own.y, padding.left, padding.right, padding.top, padding.bottom,
                       static_cast<float>(child_alignment)});
    append_settings(s);
    for (SceneObject* c : layout_children()) {
        const Vec2 size = c->rect().size();
        // Ids as two exact halves: a float holds 24 bits exactly.
        s.push_back(static_cast<float>(c->id() & 0xffffffu));
        s.push_back(static_cast<float>((c->id() >> 24) & 0xffffffu));
        s.push_back(size.x);
        s.push_back(size.y);
    }
    return s;
}

bool LayoutGroup::update_layout() {
    std::vector<float> now = signature();
    if (!dirty_ && now == last_signature_) return false;
    place(layout_children());
    dirty_ = false;
    // Taken after placing, or the sizes that place itself changed would trigger another pass next
    // time.
    last_signature_ = signature();  // the grid may have resized its children
    return true;
}

void LayoutGroup::place_child(SceneObject& child, Vec2 min) const {
    RectTransform& r = child.rect();
    const Vec2 size = r.size();
    r.set_local_position(Vec2{min.x + r.pivot.x * size.x, min.y + r.pivot.y * size.y});
}

void RowLayout::place(const std::vector<SceneObject*>& children) {
    const Rect own = object().rect().local_rect();
    float content = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        content += children[i]->rect().size().x + (i > 0 ? spacing : 0);
    }
    const float inner_w = own.size().x - padding.left - padding.right;
    const float inner_h = own.size().y - padding.top - padding.bottom;
    // With own.min.x -100, width 200, no padding and two children of 50 spaced by 10, the content
    // is 110 and 90 is free; centred, the children start at -55 and 5. Content wider than the
    // group makes the free space negative, so it overflows on the side away from the alignment, or
    // on both when centred.
    float x = own.min.x + padding.left + (inner_w - content) * align_x(child_alignment);
    const float bottom = own.min.y + padding.bottom;
    for (SceneObject* c : children) {
        const Vec2 size = c->rect().size();
        const float y = bottom + (inner_h - size.y) * align_y(child_alignment);
        place_child(*c, Vec2{x, y});
        x += size.x + spacing;
    }
}

// The height that fit_height would set, worked out without resizing anything. With no children it
// is the padding alone.
float ColumnLayout::preferred_height() const {
    const std::vector<SceneObject*> children = layout_children();
    float content = padding.top + padding.bottom;
    for (std::size_t i = 0; i < children.size(); ++i) {
        content += children[i]->rect().size().y + (i > 0 ? spacing : 0);
    }
    return content;
}

void ColumnLayout::place(const std::vector<SceneObject*>& children) {
    float content = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        content += children[i]->rect().size().y + (i > 0 ? spacing : 0);
    }
    // Must come before the rectangle is read below, since the new height moves its edges. The free
    // height is then zero, so vertical alignment has no effect.
    if (fit_height) {
        RectTransform& r = object().rect();
        r.set_size(Vec2{r.size().x, content + padding.top + padding.bottom});
    }
    const Rect own = object().rect().local_rect();
    const float inner_w = own.size().x - padding.left - padding.right;
    const float inner_h = own.size().y - padding.top - padding.bottom;
    // From the top down: the first child is the highest.
    float top = own.max.y - padding.top - (inner_h - content) * (1.0f - align_y(child_alignment));
    const float left = own.min.x + padding.left;
    for (SceneObject* c : children) {
        const Vec2 size = c->rect().size();
        const float x = left + (inner_w - size.x) * align_x(child_alignment);
        // place_child wants the lower edge, hence the child's height is taken off the top.
        place_child(*c, Vec2{x, top - size.y});
        top -= size.y + spacing;
    }
}

void GridLayout::append_settings(std::vector<float>& out) const {
    out.insert(out.end(), {cell_size.x, cell_size.y, spacing.x, spacing.y,
                           static_cast<float>(constraint), static_cast<float>(constraint_count)});
}

void GridLayout::place(const std::vector<SceneObject*>& children) {
    const Rect own = object().rect().local_rect();
    const int n = static_cast<int>(children.size());
    const float inner_w = own.size().x - padding.left - padding.right;
    const float inner_h = own.size().y - padding.top - padding.bottom;
    int columns = 1;
    if (constraint == Constraint::fixed_columns) {
        columns = std::max(1, constraint_count);
    } else if (constraint == Constraint::fixed_rows) {
        const int rows = std::max(1, constraint_count);
        // Rounded up so that no child is left over: 7 children in 3 rows need 3 columns.
        columns = std::max(1, (n + rows - 1) / rows);
    } else {
        const float step = cell_size.x + spacing.x;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra absorbs rounding
        // error. A step of zero or less puts all children in one row.
        columns =
            step > 0 ? static_cast<int>(std::floor((inner_w + spacing.x + 0.001f) / step)) : n;
        columns = std::max(1, std::min(columns, std::max(1, n)));
    }
    const int rows = std::max(1, (n + columns - 1) / columns);
    // Aligns by the columns really filled: 2 children in a grid of 5 columns are centred as a
    // pair.
    const int used_columns = std::min(columns, std::max(1, n));
    const float content_w = used_columns * cell_size.x + (used_columns - 1) * spacing.x;
    const float content_h = rows * cell_size.y + (rows - 1) * spacing.y;
    const float left = own.min.x + padding.left + (inner_w - content_w) * align_x(child_alignment);
    const float top =
        own.max.y - padding.top - (inner_h - content_h) * (1.0f - align_y(child_alignment));
    for (int i = 0; i < n; ++i) {
        SceneObject& c = *children[static_cast<std::size_t>(i)];
        // Resized first, because place_child reads the child's size.
        c.rect().set_size(cell_size);
        const int col = i % columns;
        const int row = i / columns;
        const float x = left + col * (cell_size.x + spacing.x);
        const float y = top - row * (cell_size.y + spacing.y) - cell_size.y;
        place_child(c, Vec2{x, y});
    }
}

}  // namespace platform
