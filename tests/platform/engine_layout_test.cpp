// Rectangle transforms and the row, column and grid layouts.
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/layout.h"
#include "platform/reset.h"
#include "platform/routine.h"

namespace platform {
namespace {

// Fixture for layout tests: area() builds a parent with equal children, the test adds a layout
// component and steps a frame, and corner() reads where the children ended up. In the area's own
// space x runs from -250 to 250 and y from -100 to 100 with up positive, which is where the
// constants in the expectations come from.
class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    // A 500 x 200 area centred on the screen, with n children of size s.
    SceneObject& area(int n, Vec2 s) {
        SceneObject& a = engine.scene().create("area");
        a.rect().size_delta = {500, 200};
        for (int i = 0; i < n; ++i) {
            // Creation order is child order, which is the order the layouts place them in.
            a.create_child("c" + std::to_string(i)).rect().size_delta = s;
        }
        return a;
    }
    // The child's lower-left corner in the area's own space.
    static Vec2 corner(const SceneObject& a, std::size_t i) {
        const SceneObject& c = *a.child(i);
        // local_position() is where the pivot sits and local_rect().min leads from the pivot to
        // the lower-left corner, so the sum does not depend on the child's pivot.
        return c.rect().local_position() + c.rect().local_rect().min;
    }
    Engine engine;  // 1080 x 1920 portrait
};

TEST_F(LayoutTest, RectTransformAnchorsPivotAndWorldPosition) {
    SceneObject& panel = engine.scene().create("panel");
    panel.rect().set_anchors({0, 0.37f}, {0.5f, 0.9f});
    // With a zero delta the size is just the anchor span: half of 1080 is 540, and 0.9 - 0.37 =
    // 0.53 of 1920 is 1017.6.
    panel.rect().size_delta = {0, 0};
    EXPECT_NEAR(panel.rect().size().x, 540, 1e-3);
    EXPECT_NEAR(panel.rect().size().y, 1920 * 0.53f, 1e-2);
    const auto corners = panel.rect().world_corners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3);
    EXPECT_NEAR(corners[0].y, 1920 * 0.37f, 1e-2);
    EXPECT_NEAR(corners[2].x, 540, 1e-3);
    EXPECT_NEAR(corners[2].y, 1920 * 0.9f, 1e-2);

    SceneObject& card = panel.create_child("card");
    card.rect().pivot = {0, 0};
    // Pivot and anchors all sit at lower-left corners, so anchored_position is measured from the
    // panel's corner at (0, 710.4), which puts the card at (10, 715.4).
    card.rect().set_anchors({0, 0}, {0, 0});
    card.rect().size_delta = {70, 120};
    card.rect().anchored_position = {10, 5};
    EXPECT_NEAR(card.rect().world_position().x, 10, 1e-3);
    EXPECT_NEAR(card.rect().world_position().y, 1920 * 0.37f + 5, 1e-2);
    card.rect().set_world_position({300, 1000});
    EXPECT_NEAR(card.rect().world_position().x, 300, 1e-3);
    EXPECT_NEAR(card.rect().world_position().y, 1000, 1e-3);
    // The scale works from the pivot, so the 70 x 120 card covers 140 x 240 up and to the right of
    // (300, 1000). The probes at 139 and 141 lie on either side of its right edge.
    card.rect().local_scale = {2, 2};
    EXPECT_TRUE(card.rect().contains_world_point({300 + 139, 1000 + 239}));
    EXPECT_FALSE(card.rect().contains_world_point({300 + 141, 1000}));
    card.rect().set_size({80, 90});
    // size() leaves out local_scale, which is still 2 here.
    EXPECT_EQ(card.rect().size(), (Vec2{80, 90}));
}

TEST_F(LayoutTest, RowPlacesChildrenWithSpacingInsetsAndAlignment) {
    struct Case {
        ChildAlignment align;
        float first_x;  // lower-left corner of the first child in the area's space
        float y;
    };
    // Content: 3 x 100 wide with spacing -20 = 260; inner width 500 - 10 - 30 = 460.
    const Case cases[] = {
        {ChildAlignment::upper_left, -250 + 10, 100 - 5 - 50},
        {ChildAlignment::middle_center, -250 + 10 + 100, -100 + 15 + (200 - 20 - 50) / 2.0f},
        {ChildAlignment::lower_right, -250 + 10 + 200, -100 + 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        SceneObject& a = area(3, {100, 50});
        auto& row = a.add_component<RowLayout>();
        row.spacing = -20;
        // The order is left, right, top, bottom, as the expected corners show: x starts 10 in from
        // the left, the upper row hangs 5 below the top and the lower row stands 15 above the
        // bottom.
        row.padding = {10, 30, 5, 15};
        row.child_alignment = c.align;
        engine.step();
        for (std::size_t i = 0; i < 3; ++i) {
            // Each child starts 100 - 20 = 80 after the one before, because negative spacing makes
            // them overlap. In the centred case the 200 units left over are split, so the first
            // child starts at -140.
            EXPECT_NEAR(corner(a, i).x, c.first_x + 80.0f * static_cast<float>(i), 1e-3);
            EXPECT_NEAR(corner(a, i).y, c.y, 1e-3);
        }
        destroy(a);
        engine.step();
    }
}

TEST_F(LayoutTest, ColumnStacksTheFirstChildOnTop) {
    SceneObject& a = area(3, {60, 40});
    auto& column = a.add_component<ColumnLayout>();
    column.spacing = 10;
    column.child_alignment = ChildAlignment::upper_center;
    engine.step();
    // Children 40 high with 10 between them repeat every 50 units down from the top edge at 100,
    // so their lower edges are at 60, 10 and -40.
    EXPECT_NEAR(corner(a, 0).y, 100 - 40, 1e-3);
    EXPECT_NEAR(corner(a, 1).y, 100 - 90, 1e-3);
    EXPECT_NEAR(corner(a, 2).y, 100 - 140, 1e-3);
    EXPECT_NEAR(corner(a, 1).x, -30, 1e-3);
}

TEST_F(LayoutTest, GridGivesEachChildTheCellSize) {
    SceneObject& a = area(5, {10, 10});
    auto& grid = a.add_component<GridLayout>();
    grid.cell_size = {100, 80};
    grid.spacing = {5, 5};
    grid.constraint = GridLayout::Constraint::fixed_columns;
    // With two columns the third child wraps to the second row, whose lower edge is at 100 - 80 -
    // 5 - 80 = -65. The children's own 10 x 10 size is replaced by the cell size.
    grid.constraint_count = 2;
    engine.step();
    EXPECT_EQ(a.child(4)->rect().size(), (Vec2{100, 80}));
    EXPECT_NEAR(corner(a, 1).x, -250 + 105, 1e-3);
    EXPECT_NEAR(corner(a, 1).y, 100 - 80, 1e-3);
    EXPECT_NEAR(corner(a, 2).x, -250, 1e-3);
    EXPECT_NEAR(corner(a, 2).y, 100 - 165, 1e-3);
    // Flexible: as many columns as fit in 500 units: four.
    grid.constraint = GridLayout::Constraint::flexible;
    // Four columns need 4 x 100 + 3 x 5 = 415 units and a fifth would need 520, so child 3 ends
    // the first row and child 4 opens the second.
    engine.step();
    EXPECT_NEAR(corner(a, 3).x, -250 + 3 * 105, 1e-3);
    EXPECT_NEAR(corner(a, 4).x, -250, 1e-3);
    EXPECT_NEAR(corner(a, 4).y, 100 - 165, 1e-3);
}

TEST_F(LayoutTest, AFlyingChildKeepsItsPositionUntilTheLayoutHasAReasonToPlaceIt) {
    SceneObject& hand = area(3, {100, 50});
    hand.add_component<RowLayout>().spacing = 10;
    engine.step();
    // Kept as a reference because the card's index changes once the siblings are reordered below.
    SceneObject& card = *hand.child(1);
    const Vec2 placed = card.rect().anchored_position;

    // A flight moves the card each frame while it is still a child.
    for (int i = 1; i <= 5; ++i) {
        card.rect().anchored_position = placed + Vec2{0, 30.0f * static_cast<float>(i)};
        engine.step();
        const Vec2 flown = placed + Vec2{0, 30.0f * static_cast<float>(i)};
        // Position is not one of the things the layout watches. If it placed the children again
        // every frame, the flight would be pulled back into the row.
        EXPECT_EQ(card.rect().anchored_position, flown);
    }
    // A change of the set, order, sizes or settings re-places everything.
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // The changes build on one another. After "order" the children are card, c2, new, c0, so
    // "size" widens the new child and "child hidden" hides c0; the card itself stays visible
    // throughout.
    const Change changes[] = {
        {"child added",
         [&] {
             hand.create_child("new").rect().size_delta = {100, 50};
         }},
        {"order", [&] { hand.child(0)->set_as_last_sibling(); }},
        {"size",
         [&] {
             hand.child(2)->rect().size_delta = {120, 50};
         }},
        {"setting", [&] { hand.get_component<RowLayout>()->spacing = -5; }},
        {"child hidden", [&] { hand.child(3)->set_active(false); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // Pushed out of line before each change, so the card can only be back at y = 75 (100 less
        // half its height) if the layout really placed it again.
        card.rect().anchored_position += Vec2{0, 77};
        c.make();
        engine.step();
        // Back in the row: upper-left alignment, 200 high, card 50 high.
        EXPECT_NEAR(card.rect().local_position().y, 75, 1e-3);
    }
}

TEST_F(LayoutTest, ACardFlightLandsAndTheDestinationRowPlacesIt) {
    SceneObject& stock = engine.scene().create("deck_tavolo");
    stock.rect().anchored_position = {-300, -500};
    SceneObject& pile = area(2, {100, 50});
    pile.add_component<RowLayout>().spacing = 10;
    SceneObject& card = stock.create_child("05_cuori_rosso");
    card.rect().size_delta = {100, 50};
    // An empty component that serves as the routine's owner and as its source of delta_time().
    struct Mover : Component {};
    Mover& mover = engine.scene().create("game").add_component<Mover>();
    engine.step();

    // The table's accelerating move: toward the target by at most speed x
    // frame time each frame, the speed growing each step; it lands within 5.
    const Vec2 target = pile.rect().world_position();
    int frames = 0;
    // The captures live in the lambda object and not in the routine, so flight must stay alive
    // until the routine has ended.
    auto flight = [&]() -> Routine {
        float speed = 500;
        for (;;) {
            const Vec2 at = card.rect().world_position();
            const float left = distance(at, target);
            if (left <= 5) break;
            // Capped at the distance left so that the card never overshoots. Frames last 1/60 s,
            // so the moves grow from about 8 units to 17, then 25.
            const float step = std::min(left, speed * static_cast<float>(mover.delta_time()));
            // left is more than 5 here because of the break above, so the division is sound.
            card.rect().set_world_position(at + (target - at) * (step / left));
            speed += 500;
            ++frames;
            co_await wait_seconds(0.001);
        }
        // Joining the pile changes its set of children, which gives the row its reason to place
        // the card.
        card.set_parent(pile, true);
    };
    mover.start_routine(flight());
    engine.step_seconds(2);
    // An ASSERT, because the checks below read the pile's third child, which exists only if the
    // card has joined.
    ASSERT_EQ(card.parent(), &pile);
    EXPECT_GT(frames, 3);
    // Landed as the last child: the row put it after the two others.
    EXPECT_NEAR(corner(pile, 2).x, -250 + 2 * 110, 1e-3);
    EXPECT_NEAR(corner(pile, 2).y, 100 - 50, 1e-3);
}

}  // namespace
}  // namespace platform
