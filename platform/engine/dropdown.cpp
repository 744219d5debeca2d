/*
 * A tap on the box opens a list of rows under the scene root, with a transparent full-screen
 * blocker behind it that closes the list on a tap elsewhere. Rows are rebuilt from the options at
 * each opening, and a tapped row goes through choose, which closes the list before the value, the
 * label and then the listeners are dealt with. The callbacks hold a handle to the dropdown's
 * object instead of a pointer, so one that outlives the dropdown does nothing.
 */
#include "platform/dropdown.h"

#include <algorithm>

#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/object.h"
#include "platform/scroll_list.h"
#include "platform/text.h"

namespace platform {

namespace {
constexpr Color box_color{1, 1, 1, 1};
constexpr Color row_color{1, 1, 1, 1};
constexpr Color chosen_row_color{0.84f, 0.91f, 1, 1};
constexpr Color ink{0.1f, 0.1f, 0.12f, 1};
constexpr Color list_edge{0.55f, 0.55f, 0.6f, 1};

Dropdown* dropdown_of(ObjectHandle handle) {
    SceneObject* o = handle.get();
    return o != nullptr ? o->get_component<Dropdown>() : nullptr;
}

// A text stretched over its parent but for `left` and `right` units.
Text& add_label(SceneObject& parent, const char* name, const std::string& text, float font_size,
                float left, float right) {
    SceneObject& o = parent.create_child(name);
    o.rect().stretch_to_parent();
    // Left 20 and right 56 take 76 off the width and shift the text by -18, which about a centred
    // pivot gives those two margins.
    o.rect().size_delta = Vec2{-left - right, 0};
    o.rect().anchored_position = Vec2{(left - right) / 2, 0};
    Text& t = o.add_component<Text>();
    t.font_size = font_size;
    t.color = ink;
    t.alignment = TextAlign::middle_left;
    t.rich_text = false;
    t.raycast_target = false;
    t.set_text(text);
    return t;
}

float label_font_size(const SceneObject& dropdown) {
    const SceneObject* label = dropdown.find_child("Label");
    const Text* t = label != nullptr ? label->get_component<Text>() : nullptr;
    return t != nullptr ? t->font_size : 40.0f;
}
}  // namespace

// An empty list gives 0, since std::clamp with an upper bound of -1 would be undefined. With three
// options -2 becomes 0 and 7 becomes 2.
int Dropdown::clamp(int index) const {
    if (options_.empty()) return 0;
    return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

// Indexes without a bounds check, relying on each change of value_ or options_ passing through
// clamp.
std::string Dropdown::value_text() const {
    return options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::set_options(std::vector<std::string> options) {
    // Open rows carry indices into the old options, so they must go first. The value is kept by
    // position, not by text, and a value of 4 cut to two options becomes 1 without the listeners
    // being told.
    close();
    options_ = std::move(options);
    value_ = clamp(value_);
    refresh_label();
}

void Dropdown::add_options(const std::vector<std::string>& options) {
    std::vector<std::string> all = options_;
    all.insert(all.end(), options.begin(), options.end());
    set_options(std::move(all));
}

void Dropdown::set_value(int index) {
    index = clamp(index);
    if (index == value_) return;
    value_ = index;
    refresh_label();
    // Called last, so a listener that reads the value or the label finds the new one.
    listeners_.call(value_);
}

void Dropdown::set_value_silently(int index) {
    value_ = clamp(index);
    refresh_label();
}

void Dropdown::refresh_label() {
    if (SceneObject* label = object().find_child("Label")) {
        if (Text* t = label->get_component<Text>()) t->set_text(value_text());
    }
}

void Dropdown::on_tap(const PointerInfo&) {
    if (!interactable || !interactable_in_groups(object())) return;
    if (is_open()) {
        close();
    } else {
        open();
    }
}

void Dropdown::choose(int index) {
    close();
    // set_value ignores an unchanged index, so a repeated choice has to be told from here.
    if (tells_repeated_choice && clamp(index) == value_) {
        listeners_.call(value_);
        return;
    }
    set_value(index);
}

void Dropdown::close() {
    if (SceneObject* l = list_.get()) destroy(*l);
    if (SceneObject* b = blocker_.get()) destroy(*b);
    list_ = {};
    blocker_ = {};
}

void Dropdown::open() {
    Scene* s = scene();
    if (s == nullptr || !is_active_and_enabled() || options_.empty()) return;
    close();
    SceneObject& root = s->root();
    const ObjectHandle self(&object());

    // Created before the list: later children of the root draw on top, so the blocker covers the
    // rest of the scene but not the list.
    SceneObject& blocker = root.create_child("Blocker");
    blocker.rect().stretch_to_parent();
    blocker.add_component<Image>().color = Color{0, 0, 0, 0};
    blocker.add_component<TapHandler>().tapped = [self] {
        if (Dropdown* d = dropdown_of(self)) d->close();
    };
    blocker_ = ObjectHandle(&blocker);

    // The box as it stands on the screen.
    const auto corners = object().rect().world_corners();
    Rect box{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        box.min = Vec2{std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
        box.max = Vec2{std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
    }
    const float row_height = box.size().y;
    const int count = static_cast<int>(options_.size());
    // At least one option exists here, so the bounds hold. The 4 units added below are the top and
    // bottom padding: three rows of 60 make 184.
    const int shown = std::clamp(rows_shown, 1, count);
    const float height = row_height * static_cast<float>(shown) + 4;

    SceneObject& list = make_scroll_list(root, "Dropdown List", Vec2{box.size().x, height}, 0);
    list.get_component<Image>()->color = list_edge;
    list.rect().set_anchors(Vec2{0, 0}, Vec2{0, 0});
    // Below the box, or above it when the screen ends first and there is
    // more room there.
    const float screen_top = root.rect().size().y;
    // A box from y 100 to 160 on a screen 1080 high with a list of 184 runs out of room below and
    // has 920 above, so the list goes up.
    const bool above = box.min.y - height < 0 && screen_top - box.max.y > box.min.y;
    list.rect().pivot = above ? Vec2{0, 0} : Vec2{0, 1};
    list.rect().set_world_position(above ? Vec2{box.min.x, box.max.y} : box.min);
    list_ = ObjectHandle(&list);

    SceneObject& content = *list.find_child("Content");
    content.get_component<ColumnLayout>()->padding = Insets{2, 2, 2, 2};
    const float font_size = label_font_size(object());
    for (int i = 0; i < count; ++i) {
        const std::string& text = options_[static_cast<std::size_t>(i)];
        SceneObject& row = content.create_child("Item " + std::to_string(i) + ": " + text);
        row.rect().set_anchors(Vec2{0, 1}, Vec2{1, 1});
        row.rect().size_delta = Vec2{-4, row_height};
        row.add_component<Image>().color = i == value_ ? chosen_row_color : row_color;
        row.add_component<Button>().add_listener([self, i] {
            if (Dropdown* d = dropdown_of(self)) d->choose(i);
        });
        add_label(row, "Item Label", text, font_size, font_size * 1.4f, font_size * 0.3f);
        if (i == value_) {
            add_label(row, "Item Checkmark", "\u2713", font_size, font_size * 0.3f, 0);
        }
    }
    // The shown option in the middle of the list where it can be.
    auto& scroller = *list.get_component<ScrollList>();
    // With value 5 and three rows shown this scrolls by 4 rows, putting row 5 between 4 and 6;
    // value 0 asks for -1 rows.
    scroller.set_scroll((static_cast<float>(value_) - static_cast<float>(shown - 1) / 2) *
                        row_height);
}

SceneObject& make_dropdown(SceneObject& parent, std::string name, Vec2 size, float font_size) {
    SceneObject& box = parent.create_child(std::move(name));
    box.rect().size_delta = size;
    box.add_component<Image>().color = box_color;
    // refresh_label and label_font_size find this child by its name. The right margin equals the
    // arrow's width.
    add_label(box, "Label", "", font_size, font_size * 0.5f, font_size * 1.4f);
    SceneObject& arrow = box.create_child("Arrow");
    arrow.rect().set_anchors(Vec2{1, 0}, Vec2{1, 1});
    arrow.rect().pivot = Vec2{1, 0.5f};
    arrow.rect().size_delta = Vec2{font_size * 1.4f, 0};
    Text& t = arrow.add_component<Text>();
    t.font_size = font_size * 0.7f;
    t.color = ink;
    t.alignment = TextAlign::middle_center;
    t.raycast_target = false;
    t.set_text("\u25BC");
    box.add_component<Dropdown>();
    return box;
}

}  // namespace platform
