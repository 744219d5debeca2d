// The dropdown: a value set in silence against a player's choice, the open
// list over everything with the shown option in view, closing it, and the
// options replaced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dropdown.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/scroll_list.h"
#include "platform/text.h"

namespace platform {
namespace {

class DropdownTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        log::set_echo(false);
        box = &make_dropdown(engine.scene().root(), "drop_language", {400, 80}, 40);
        box->rect().anchored_position = {0, 300};  // 340..740 across, 1220..1300 up
        dropdown = box->get_component<Dropdown>();
        dropdown->set_options({"Italian", "Portuguese", "Spanish", "English"});
        dropdown->add_listener([this](int v) { heard.push_back(v); });
        engine.step();
    }
    void tap(Vec2 at) {
        engine.input().tap(at);
        engine.step();
    }
    std::string label() const { return box->find_child("Label")->get_component<Text>()->text(); }
    SceneObject* row(int index) const {
        if (!dropdown->is_open()) return nullptr;
        for (SceneObject* r : dropdown->list()->get_component<ScrollList>()->rows()) {
            if (r->name().rfind("Item " + std::to_string(index) + ":", 0) == 0) return r;
        }
        return nullptr;
    }
    Vec2 middle_of(const SceneObject& o) const {
        const auto c = o.rect().world_corners();
        return (c[0] + c[2]) * 0.5f;
    }

    Engine engine;
    SceneObject* box = nullptr;
    Dropdown* dropdown = nullptr;
    std::vector<int> heard;
    const Vec2 centre{540, 1260};
};

TEST_F(DropdownTest, ASilentSetTellsNobodyWhileThePlayersChoiceIsHeard) {
    EXPECT_EQ(label(), "Italian");
    dropdown->set_value_silently(3);
    EXPECT_EQ(dropdown->value(), 3);
    EXPECT_EQ(label(), "English");
    dropdown->set_value(3);  // already shown
    EXPECT_TRUE(heard.empty());

    tap(centre);
    ASSERT_TRUE(dropdown->is_open());
    ASSERT_NE(row(1), nullptr);
    EXPECT_EQ(row(1)->name(), "Item 1: Portuguese");
    EXPECT_NE(row(3)->find_child("Item Checkmark"), nullptr);  // the shown option is marked
    EXPECT_EQ(row(1)->find_child("Item Checkmark"), nullptr);
    tap(middle_of(*row(1)));
    EXPECT_FALSE(dropdown->is_open());
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(label(), "Portuguese");

    // Choosing the option already shown closes the list and tells nobody.
    tap(centre);
    tap(middle_of(*row(1)));
    EXPECT_FALSE(dropdown->is_open());
    EXPECT_EQ(heard, (std::vector<int>{1}));

    // Code's set is heard, clamped to the options.
    dropdown->set_value(9);
    EXPECT_EQ(heard, (std::vector<int>{1, 3}));
}

TEST_F(DropdownTest, TheOpenListLiesOverEverythingWithTheShownOptionInView) {
    // Made after the dropdown, this panel is drawn over it; the open list is
    // drawn over both.
    SceneObject& panel = engine.scene().root().create_child("later panel");
    panel.rect().size_delta = {1080, 400};
    panel.rect().anchored_position = {0, 60};
    std::vector<std::string> countries;
    for (int i = 0; i < 220; ++i) countries.push_back("Country " + std::to_string(i));
    countries[106] = "Italy";
    dropdown->set_options(countries);
    dropdown->set_value_silently(106);
    engine.step();

    tap(centre);
    ASSERT_TRUE(dropdown->is_open());
    SceneObject& list = *dropdown->list();
    EXPECT_EQ(&list, engine.scene().root().children().back().get());
    EXPECT_EQ(engine.scene().root().children()[engine.scene().root().child_count() - 2]->name(),
              "Blocker");
    // Hangs from the box's lower edge, as wide as the box, six rows high.
    const auto corners = list.rect().world_corners();
    EXPECT_FLOAT_EQ(corners[1].y, 1220);
    EXPECT_FLOAT_EQ(corners[1].x, 340);
    EXPECT_FLOAT_EQ(corners[2].x, 740);
    EXPECT_FLOAT_EQ(corners[1].y - corners[0].y, 6 * 80 + 4);
    engine.step();
    const Vec2 italy = middle_of(*row(106));
    EXPECT_GT(italy.y, corners[0].y);
    EXPECT_LT(italy.y, corners[1].y);
    tap(italy);
    EXPECT_EQ(dropdown->value(), 106);
    EXPECT_TRUE(heard.empty());  // it was already shown
    EXPECT_EQ(label(), "Italy");

    // Near the bottom of the screen the list opens upwards.
    box->rect().anchored_position = {0, -900};  // 20..100 up
    engine.step();
    tap({540, 60});
    ASSERT_TRUE(dropdown->is_open());
    EXPECT_FLOAT_EQ(dropdown->list()->rect().world_corners()[0].y, 100);
}

TEST_F(DropdownTest, ATapElsewhereOrHidingTheDropdownClosesTheList) {
    const std::size_t closed = live_object_count();
    tap(centre);
    ASSERT_TRUE(dropdown->is_open());
    tap({100, 100});  // on the blocker
    EXPECT_FALSE(dropdown->is_open());
    EXPECT_TRUE(heard.empty());
    engine.step();
    EXPECT_EQ(live_object_count(), closed);

    tap(centre);
    tap(centre);  // the box is under the blocker too: a second tap closes
    EXPECT_FALSE(dropdown->is_open());

    tap(centre);
    box->set_active(false);
    EXPECT_FALSE(dropdown->is_open());
    box->set_active(true);
    tap(centre);
    destroy(*box);
    engine.step();
    EXPECT_EQ(engine.scene().root().child_count(), 0u);

    // No options: nothing opens and nothing is shown.
    SceneObject& empty = make_dropdown(engine.scene().root(), "empty", {400, 80});
    Dropdown& d = *empty.get_component<Dropdown>();
    d.open();
    EXPECT_FALSE(d.is_open());
    EXPECT_EQ(d.value_text(), "");
}

TEST_F(DropdownTest, ReplacedOptionsKeepTheValueWhereTheyCanSilently) {
    dropdown->set_value(2);
    heard.clear();
    dropdown->set_options({"classico", "reale", "terzo", "quarto"});
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(label(), "terzo");
    dropdown->set_options({"variante_classico_string", "variante_reale_string"});
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(label(), "variante_reale_string");
    dropdown->add_options({"extra"});
    EXPECT_EQ(dropdown->options().size(), 3u);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace platform
