// The scroll list: rows from a template in a fitted column, scroll positions
// from top to bottom, drags with a glide, the wheel, clipping of rows out of
// view, and rows rebuilt with nothing left behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/scroll_list.h"
#include "platform/text.h"

namespace platform {
namespace {

class ScrollListTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        log::set_echo(false);
        objects_before = live_object_count();
        engine = std::make_unique<Engine>();
        // A bubble: 100 high across the list, with a text and a button.
        auto bubble = SceneObject::make("bubble");
        bubble->rect().set_anchors({0, 1}, {1, 1});
        bubble->rect().size_delta = {-20, 100};
        bubble->add_component<Image>();
        bubble->add_component<Button>();
        bubble->create_child("_message").add_component<Text>();
        row_template = std::move(bubble);

        view = &make_scroll_list(engine->scene().root(), "scroll_rect", {600, 500}, 8);
        view->rect().anchored_position = {0, 0};  // centred: 710..1210 up the screen
        list = view->get_component<ScrollList>();
        list->row_template = row_template;
    }
    void TearDown() override {
        engine.reset();
        list = nullptr;
        row_template.reset();
        EXPECT_EQ(live_object_count(), objects_before);
    }
    // Rows named by their position, each counting its taps.
    void fill(int n) {
        for (int i = 0; i < n; ++i) {
            SceneObject* row = list->add_row();
            ASSERT_NE(row, nullptr);
            row->set_name("row " + std::to_string(i));
            row->get_component<Button>()->add_listener([this, i] { taps.push_back(i); });
        }
    }
    float top_of(const SceneObject& row) const { return row.rect().world_corners()[1].y; }

    std::size_t objects_before = 0;
    std::unique_ptr<Engine> engine;
    std::shared_ptr<SceneObject> row_template;
    SceneObject* view = nullptr;
    ScrollList* list = nullptr;
    std::vector<int> taps;
    static constexpr float view_top = 1210;
    static constexpr float view_bottom = 710;
};

TEST_F(ScrollListTest, RowsStackFromTheTopAndTheListScrollsToEitherEnd) {
    fill(20);
    engine->step();
    // 8 + 20 x 100 + 19 x 8 + 8 high in a viewport of 500.
    EXPECT_FLOAT_EQ(list->max_scroll(), 2168 - 500);
    EXPECT_EQ(list->rows().front()->name(), "row 0");
    EXPECT_FLOAT_EQ(top_of(*list->rows()[0]), view_top - 8);
    EXPECT_FLOAT_EQ(top_of(*list->rows()[1]), view_top - 116);
    EXPECT_FLOAT_EQ(list->normalized_position(), 1);

    list->scroll_to_bottom();
    engine->step();
    EXPECT_FLOAT_EQ(list->scroll(), 1668);
    EXPECT_FLOAT_EQ(list->normalized_position(), 0);
    const SceneObject& last = *list->rows().back();
    EXPECT_FLOAT_EQ(last.rect().world_corners()[0].y, view_bottom + 8);

    list->set_normalized_position(0.5f);
    EXPECT_FLOAT_EQ(list->scroll(), 834);
    list->set_scroll(-50);
    EXPECT_FLOAT_EQ(list->scroll(), 0);
    list->set_scroll(5000);
    EXPECT_FLOAT_EQ(list->scroll(), 1668);

    // Scrolled to the bottom in the frame the last rows are made, as a
    // conversation is: the new height counts at once.
    list->clear_rows();
    EXPECT_EQ(list->row_count(), 0u);
    EXPECT_FLOAT_EQ(list->scroll(), 0);
    fill(6);
    list->scroll_to_bottom();
    EXPECT_FLOAT_EQ(list->scroll(), 8 + 600 + 40 + 8 - 500);

    // A list shorter than its viewport stays at the top.
    list->clear_rows();
    fill(2);
    list->scroll_to_bottom();
    EXPECT_FLOAT_EQ(list->scroll(), 0);
    EXPECT_FLOAT_EQ(list->normalized_position(), 1);
}

TEST_F(ScrollListTest, ADragScrollsAndGlidesWhileATapReachesItsRow) {
    fill(20);
    engine->step();
    engine->input().tap({540, view_top - 50});
    engine->step();
    EXPECT_EQ(taps, (std::vector<int>{0}));

    // Drag up by 300 over a few frames: the rows follow, and no row is tapped.
    engine->input().press({540, 800});
    engine->step();
    for (int i = 1; i <= 6; ++i) {
        engine->input().move({540, 800.0f + 50 * i});
        engine->step();
    }
    EXPECT_FLOAT_EQ(list->scroll(), 300);
    engine->input().release({540, 1100});
    engine->step();
    EXPECT_EQ(taps.size(), 1u);
    const float released_at = list->scroll();
    engine->step_seconds(0.2);
    EXPECT_GT(list->scroll(), released_at + 100);  // gliding on
    engine->step_seconds(3);
    const float rest = list->scroll();
    engine->step_seconds(1);
    EXPECT_FLOAT_EQ(list->scroll(), rest);  // stopped
    EXPECT_LE(rest, list->max_scroll());

    // A press stops a glide.
    list->set_scroll(0);
    engine->input().press({540, 800});
    engine->input().move({540, 1000});
    engine->step();
    engine->input().release({540, 1000});
    engine->step();
    engine->input().press({540, 900});
    engine->step();
    const float held = list->scroll();
    engine->step_seconds(0.5);
    EXPECT_FLOAT_EQ(list->scroll(), held);
    engine->input().release({540, 900});
    engine->step();

    // The wheel: a notch towards the user moves down the list.
    list->set_scroll(0);
    engine->input().wheel({540, 900}, -2);
    engine->step();
    EXPECT_FLOAT_EQ(list->scroll(), 240);
    engine->input().wheel({540, 900}, 5);
    engine->step();
    EXPECT_FLOAT_EQ(list->scroll(), 0);
}

TEST_F(ScrollListTest, RowsOutOfViewTakeNoTaps) {
    SceneObject& below = engine->scene().root().create_child("below");
    below.set_as_first_sibling();  // drawn under the list
    below.rect().size_delta = {1080, 1920};
    below.add_component<Image>();
    int below_taps = 0;
    below.add_component<Button>().add_listener([&] { ++below_taps; });
    fill(20);
    engine->step();
    // Row 5 lies below the viewport's lower edge: a tap there is not its.
    const float row5_middle = view_top - 8 - 5 * 108 - 50;
    ASSERT_LT(row5_middle, view_bottom);
    engine->input().tap({540, row5_middle});
    engine->step();
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(below_taps, 1);

    list->set_scroll(5 * 108);
    engine->step();
    engine->input().tap({540, view_top - 50});
    engine->step();
    EXPECT_EQ(taps, (std::vector<int>{5}));
}

TEST_F(ScrollListTest, RebuildingTheRowsLeavesNothingBehind) {
    const std::size_t with_empty_list = live_object_count();
    const std::size_t per_row = 2;  // the bubble and its text
    for (int round = 0; round < 3; ++round) {
        list->clear_rows();
        fill(10 + round);
        engine->step();
        EXPECT_EQ(list->row_count(), static_cast<std::size_t>(10 + round));
        EXPECT_EQ(live_object_count(), with_empty_list + per_row * (10 + round));
    }
    // A row destroyed by its own code, one moved to the top, and an object
    // that is not a row.
    SceneObject* third = list->rows()[2];
    list->rows()[5]->set_as_first_sibling();
    destroy(*list->rows()[0]);
    list->remove_row(*view);
    list->remove_row(*third);
    engine->step();
    EXPECT_EQ(list->row_count(), 10u);
    EXPECT_EQ(list->rows()[0]->name(), "row 0");
    EXPECT_NE(view->destroyed(), true);

    // Fewer rows: the list does not rest past its end.
    list->scroll_to_bottom();
    const float before = list->scroll();
    destroy(*list->rows().back());
    destroy(*list->rows().back());
    engine->step();
    EXPECT_FLOAT_EQ(list->scroll(), before - 2 * 108);

    list->clear_rows();
    engine->step();
    EXPECT_EQ(live_object_count(), with_empty_list);

    // No template, no row.
    list->row_template = nullptr;
    EXPECT_EQ(list->add_row(), nullptr);
    EXPECT_TRUE(log::contains("scroll list scroll_rect: no row made (no row template)"));
}

}  // namespace
}  // namespace platform
