#pragma once
// Row, column and grid layouts: they place the active children of their
// object one after the other, with spacing, insets (padding) and a child
// alignment. Children keep their own sizes, except in a grid, which gives
// every child the cell size. A layout re-places its children only when their
// set, their order or their sizes, its own rect's size or its settings have
// changed since it last did, so a child moved by code (a card in flight)
// keeps the position it was given until one of those changes.
#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/text.h"

namespace platform {

using ChildAlignment = TextAlign;

class LayoutGroup : public Component {
  public:
    Insets padding;
    ChildAlignment child_alignment = ChildAlignment::upper_left;

    // The layout phase: re-places the children when something changed.
    // Returns true when it did.
    bool update_layout();
    // Re-place at the next layout phase even if nothing changed.
    void mark_dirty() { dirty_ = true; }

  protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup& other)
        : Component(other), padding(other.padding), child_alignment(other.child_alignment) {}
    virtual void place(const std::vector<SceneObject*>& children) = 0;
    // The settings of the concrete layout, to compare between frames.
    virtual void append_settings(std::vector<float>& out) const = 0;
    // Puts child's rect so that its lower-left corner is at min (in this
    // object's space), ignoring the child's scale and rotation.
    void place_child(SceneObject& child, Vec2 min) const;
    std::vector<SceneObject*> layout_children() const;

  private:
    std::vector<float> signature() const;
    std::vector<float> last_signature_;
    bool dirty_ = true;
};

// Children left to right.
class RowLayout : public LayoutGroup {
  public:
    float spacing = 0;

  protected:
    void place(const std::vector<SceneObject*>& children) override;
    void append_settings(std::vector<float>& out) const override { out.push_back(spacing); }
};

// Children top to bottom (the first child on top).
class ColumnLayout : public LayoutGroup {
  public:
    float spacing = 0;
    // Sets its own rect's height to what the children, the spacing and the
    // padding take (the content of a scroll list). Give the rect a pivot on
    // its top edge so that the first child stays where it is.
    bool fit_height = false;

    // The height the children, the spacing and the padding take.
    float preferred_height() const;

  protected:
    void place(const std::vector<SceneObject*>& children) override;
    void append_settings(std::vector<float>& out) const override {
        out.push_back(spacing);
        out.push_back(fit_height ? 1.0f : 0.0f);
    }
};

// Cells of cell_size filled left to right, then top to bottom, starting at the
// upper left.
class GridLayout : public LayoutGroup {
  public:
    enum class Constraint { flexible, fixed_columns, fixed_rows };
    Vec2 cell_size{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::flexible;
    int constraint_count = 2;

  protected:
    void place(const std::vector<SceneObject*>& children) override;
    void append_settings(std::vector<float>& out) const override;
};

}  // namespace platform
