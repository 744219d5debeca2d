// Pointer gestures: taps on the topmost taker, press and release, drag and
// drop onto drop zones, long press.
#include <gtest/gtest.h>

#include "platform/button.h"
#include "platform/clip_rect.h"
#include "platform/engine.h"
#include "platform/group.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/reset.h"
#include "platform/toggle.h"

namespace platform {
namespace {

// Fixture for pointer tests: each one lays out 100 x 100 boxes in world coordinates, sends pointer
// events to engine.input() and runs a frame with engine.step(), after which the listeners' records
// are checked. Buttons made by button() append their object's name to taps, so one vector shows
// both who was tapped and in what order.
class InputTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    // A 100 x 100 image centred at (x, y) of the screen.
    SceneObject& box(SceneObject& parent, const std::string& name, Vec2 at) {
        SceneObject& o = parent.create_child(name);
        o.rect().size_delta = {100, 100};
        // The image is what the pointer hits: when raycast_target is switched off in a case below,
        // the tap falls through to the box underneath.
        o.add_component<Image>();
        // A world position, so a nested box is placed on the screen and not relative to its
        // parent.
        o.rect().set_world_position(at);
        return o;
    }
    Button& button(SceneObject& o) {
        auto& b = o.add_component<Button>();
        // The listener holds a reference to the object and reads its name at the click, so the
        // object must still exist when the button is clicked.
        b.add_listener([this, &o] { taps.push_back(o.name()); });
        return b;
    }
    Engine engine;
    // Bound while the fixture is constructed, so engine has to stay declared before it.
    SceneObject& root = engine.scene().root();
    std::vector<std::string> taps;
};

TEST_F(InputTest, TapGoesToTheTopmostObjectThatTakesIt) {
    SceneObject& below = box(root, "below", {300, 300});
    SceneObject& above = box(root, "above", {330, 300});  // drawn later: on top
    button(below);
    Button& top = button(above);
    SceneObject& label = box(above, "label", {330, 300});  // no handler: bubbles to its parent
    (void)label;

    // At x = 320 the tap is inside below (250..350) and also inside above and its label (both
    // 280..380). At x = 260 only below remains.
    engine.input().tap({320, 300});
    engine.step();
    engine.input().tap({260, 300});  // only below is there
    engine.step();
    EXPECT_EQ(taps, (std::vector<std::string>{"above", "below"}));

    struct Case {
        const char* what;
        // The cases share one scene, so each undo must restore exactly what its set changed, or
        // the next case starts from the wrong state.
        std::function<void()> set, undo;
        std::vector<std::string> expect;
    };
    std::vector<Case> cases = {
        // A button that is not interactable still keeps the tap from below.
        {"not interactable",
         [&] { top.interactable = false; },
         [&] { top.interactable = true; },
         {}},
        {"group not interactable",
         [&] { above.add_component<GroupTransparency>().interactable = false; },
         [&] { above.destroy_component(*above.get_component<GroupTransparency>()); },
         {}},
        {"group lets raycasts through",
         [&] { above.add_component<GroupTransparency>().blocks_raycasts = false; },
         [&] { above.destroy_component(*above.get_component<GroupTransparency>()); },
         {"below"}},
        {"inactive", [&] { above.set_active(false); }, [&] { above.set_active(true); }, {"below"}},
        {"not a raycast target",
         [&] {
             // Both images must be switched off. The label covers the same square as its parent,
             // and a hit on either one ends at above's button.
             above.get_component<Image>()->raycast_target = false;
             label.get_component<Image>()->raycast_target = false;
         },
         [&] {
             above.get_component<Image>()->raycast_target = true;
             label.get_component<Image>()->raycast_target = true;
         },
         {"below"}},
        // Its image still blocks: a disabled handler does not pass the tap down.
        {"button disabled", [&] { top.set_enabled(false); }, [&] { top.set_enabled(true); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taps.clear();
        c.set();
        engine.input().tap({320, 300});
        engine.step();
        EXPECT_EQ(taps, c.expect);
        c.undo();
        // One more frame without input runs after the undo, before the next case changes the scene
        // again.
        engine.step();
    }
}

TEST_F(InputTest, TapNeedsTheReleaseOverTheSameObjectAndListenersCanBeRemoved) {
    SceneObject& a = box(root, "a", {300, 300});
    SceneObject& b = box(root, "b", {600, 300});
    Button& ba = button(a);
    button(b);
    engine.input().press({300, 300});
    // Press and release are both sent before a single step, so they have to be handled in order
    // within one frame.
    engine.input().release({600, 300});  // pressed on a, released on b: no tap
    engine.step();
    EXPECT_TRUE(taps.empty());

    // The returned id is the key for removing just this listener. The three taps give "a" and
    // "extra" in the order added, then "a" alone, then nothing once all listeners are gone.
    const auto extra = ba.add_listener([&] { taps.push_back("extra"); });
    engine.input().tap({300, 300});
    engine.step();
    ba.remove_listener(extra);
    engine.input().tap({300, 300});
    engine.step();
    ba.remove_all_listeners();
    engine.input().tap({300, 300});
    engine.step();
    EXPECT_EQ(taps, (std::vector<std::string>{"a", "extra", "a"}));
}

// A discard handler replaces itself on the pile's button while it runs.
TEST_F(InputTest, ListenersChangedDuringAClickTakeEffectFromTheNextClick) {
    SceneObject& pile = box(root, "pile", {300, 300});
    Button& b = pile.add_component<Button>();
    // Declared before the first listener, which captures it by reference. It gets its real id only
    // when the second listener is added, still ahead of the first click.
    Button::ListenerId second = 0;
    b.add_listener([&] {
        taps.push_back("first");
        b.remove_listener(second);
        b.add_listener([&] { taps.push_back("added"); });
    });
    second = b.add_listener([&] { taps.push_back("second"); });
    // click() calls the listeners directly, with no pointer event or frame. In the first click
    // "second" still runs although it was just removed, and "added" does not run yet.
    b.click();
    EXPECT_EQ(taps, (std::vector<std::string>{"first", "second"}));
    taps.clear();
    // "first" runs again here, so it removes an id that is already gone, which must do no harm,
    // and adds another "added" listener. That one waits for the next click, so "added" appears
    // once.
    b.click();
    EXPECT_EQ(taps, (std::vector<std::string>{"first", "added"}));
}

TEST_F(InputTest, TapHandlerGetsPressReleaseAndTapAndToggleFlips) {
    SceneObject& card = box(root, "card", {300, 300});
    auto& h = card.add_component<TapHandler>();
    std::vector<std::string> seen;
    h.pressed = [&] { seen.push_back("press"); };
    h.released = [&] { seen.push_back("release"); };
    h.tapped = [&] { seen.push_back("tap"); };
    engine.input().press({300, 300});
    engine.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"press"}));
    // About 11 units from the press point but still on the card, so it counts as a tap. The
    // release is reported before the tap.
    engine.input().release({310, 305});
    engine.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"press", "release", "tap"}));

    SceneObject& sw = box(root, "switch", {600, 600});
    auto& toggle = sw.add_component<Toggle>();
    std::vector<bool> changes;
    toggle.add_listener([&](bool on) { changes.push_back(on); });
    // The first change reported is true, so the toggle starts off. Listeners hear of a change made
    // by a tap and of one made by set_on alike.
    engine.input().tap({600, 600});
    engine.step();
    toggle.set_on(false);
    toggle.set_on(false);  // no change, no call
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(InputTest, DragFollowsThePointerAndDropsOnTheTopmostDropZone) {
    SceneObject& hand = box(root, "hand", {300, 300});
    // The hand now covers 100..500 across and 200..400 up, with in_hand in its middle. The melds
    // box is far off at 750..850 across and 950..1050 up, so no point lies in both zones.
    hand.rect().size_delta = {400, 200};
    SceneObject& in_hand = box(hand, "in_hand", {300, 300});
    SceneObject& melds = box(root, "melds", {800, 1000});
    SceneObject* dropped_on_hand = nullptr;
    SceneObject* dropped_on_melds = nullptr;
    hand.add_component<DropZone>().dropped = [&](SceneObject& d) { dropped_on_hand = &d; };
    melds.add_component<DropZone>().dropped = [&](SceneObject& d) { dropped_on_melds = &d; };

    SceneObject& card = box(root, "card", {100, 1000});
    auto& drag = card.add_component<Draggable>();
    std::vector<std::string> seen;
    drag.drag_began = [&](const PointerInfo&) { seen.push_back("begin"); };
    drag.drag_ended = [&](const PointerInfo&) { seen.push_back("end"); };
    // The card gets a button as well. It follows the pointer, so press and release are both over
    // it, and only the drag keeps this from being a tap.
    button(card);

    engine.input().press({100, 1000});
    engine.input().move({105, 1000});  // within the threshold: no drag yet
    engine.step();
    EXPECT_TRUE(seen.empty());
    // Two moves in one frame begin the drag once, and the card ends at the last point. The press
    // was at the card's centre, so centre and pointer coincide at (810, 990).
    engine.input().move({400, 1000});
    engine.input().move({810, 990});
    engine.step();
    EXPECT_EQ(seen, (std::vector<std::string>{"begin"}));
    EXPECT_NEAR(card.rect().world_position().x, 810, 1e-3);
    EXPECT_NEAR(card.rect().world_position().y, 990, 1e-3);
    engine.input().release({810, 990});  // the card itself is under the pointer: ignored
    engine.step();
    EXPECT_EQ(dropped_on_melds, &card);
    EXPECT_EQ(seen, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(taps.empty());  // a drag is no tap

    // Over a child of the hand area, the drop bubbles to the hand's zone.
    engine.input().press({810, 990});
    // The card still lies where the first drop left it, hence the press at (810, 990). This whole
    // drag runs in one frame.
    engine.input().move({300, 300});
    engine.input().release({300, 300});
    engine.step();
    EXPECT_EQ(dropped_on_hand, &card);
    (void)in_hand;
}

TEST_F(InputTest, LongPressFiresAfterTheThresholdAndNoTapFollows) {
    SceneObject& row = box(root, "row", {300, 300});
    auto& h = row.add_component<TapHandler>();
    int long_presses = 0, tapped = 0;
    h.long_pressed = [&] { ++long_presses; };
    h.tapped = [&] { ++tapped; };

    engine.input().press({300, 300});
    // The two steps bracket the threshold: nothing at 0.45 s, fired by 0.55 s. The extra second
    // held afterwards must not fire it again.
    engine.step_seconds(0.45);
    EXPECT_EQ(long_presses, 0);
    engine.step_seconds(0.1);
    EXPECT_EQ(long_presses, 1);
    engine.step_seconds(1);
    EXPECT_EQ(long_presses, 1);
    engine.input().release({300, 300});
    engine.step();
    EXPECT_EQ(tapped, 0);

    // Moving away past the threshold cancels it; a short press is a tap.
    engine.input().press({300, 300});
    // 40 units cancel the long press, yet x = 340 is still inside the row (250..350). The release
    // therefore counts as a tap, and with the tap() after it tapped reaches 2.
    engine.input().move({340, 300});
    engine.step_seconds(1);
    engine.input().release({340, 300});
    engine.input().tap({300, 300});
    engine.step();
    EXPECT_EQ(long_presses, 1);
    EXPECT_EQ(tapped, 2);
}

TEST_F(InputTest, RotatedAndScaledObjectsAreHitByTheirRect) {
    SceneObject& tall = box(root, "tall", {500, 500});
    tall.rect().size_delta = {40, 200};
    tall.rect().rotation = 90;  // now 200 wide, 40 high
    button(tall);
    engine.input().tap({590, 500});
    // The turned rect spans 400..600 across and 480..520 up, so this point misses. It would hit if
    // the rotation were ignored, as the unturned rect reaches up to 600.
    engine.input().tap({500, 590});
    engine.step();
    EXPECT_EQ(taps, (std::vector<std::string>{"tall"}));

    // Shrunk to nothing, an object over the others takes no tap, nor do its
    // children; grown back it takes them again.
    SceneObject& below = box(root, "below", {200, 200});
    button(below);
    SceneObject& veil = box(root, "veil", {200, 200});
    veil.rect().size_delta = {400, 400};
    button(veil);
    button(box(veil, "child", {200, 200}));
    // One zero axis is enough to make the veil and its child unhittable, so the first two scales
    // give "below". At full size the child, drawn over the veil, takes the tap.
    for (const Vec2 scale : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        veil.rect().local_scale = scale;
        engine.input().tap({200, 200});
        engine.step();
    }
    EXPECT_EQ(taps, (std::vector<std::string>{"tall", "below", "below", "child"}));
}

TEST_F(InputTest, AClipHidesItsSubtreeOutsideItFromDrawingAndFromThePointer) {
    SceneObject& below = box(root, "below", {400, 300});
    SceneObject& view = box(root, "view", {300, 300});  // 250..350
    view.add_component<ClipRect>();
    SceneObject& row = box(view, "row", {380, 300});  // half out to the right
    SceneObject& inner = box(row, "inner", {380, 340});
    inner.add_component<ClipRect>();  // 330..430 across, 290..390 up
    SceneObject& deep = box(inner, "deep", {380, 340});
    button(below);
    button(row);
    button(deep);

    // The point is also below inner's lower edge at 290, so deep cannot take it even though its x
    // lies in range.
    engine.input().tap({340, 270});  // inside the clip: the row
    engine.input().tap({345, 345});  // inside both clips: deep
    engine.input().tap({400, 300});  // the row's part outside the clip: what is below
    engine.step();
    EXPECT_EQ(taps, (std::vector<std::string>{"row", "deep", "below"}));

    DrawList list;
    engine.build_draw_list(list);
    // Finds the first draw item that belongs to the object and returns a copy, or a default item
    // when the object has none.
    auto item = [&](const SceneObject& o) {
        for (const DrawItem& i : list.items) {
            if (i.object == &o) return i;
        }
        return DrawItem{};
    };
    EXPECT_FALSE(item(below).clipped);
    // The object that carries the ClipRect is clipped by it too, not only its children.
    EXPECT_TRUE(item(view).clipped);
    EXPECT_EQ(item(row).clip, (Rect{{250, 250}, {350, 350}}));
    // Nested clips intersect: the larger lower corner of (250, 250) and (330, 290), and the
    // smaller upper corner of (350, 350) and (430, 390).
    EXPECT_EQ(item(deep).clip, (Rect{{330, 290}, {350, 350}}));
}

}  // namespace
}  // namespace platform
