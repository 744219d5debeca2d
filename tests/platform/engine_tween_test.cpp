// Easing curves and tweens on the frame clock: values half-way and at the
// end, delays, ping-pong loops, callbacks, and tweens that end with their
// object or rest when it is hidden.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/easing.h"
#include "platform/engine.h"
#include "platform/group.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/tween.h"

namespace platform {
namespace {

TEST(EasingTest, CurvesAtStartMiddleAndEnd) {
    struct Case {
        Ease curve;
        float at0, at_half, at1;
    };
    // The middle values follow from the curves' formulas: out_cubic gives 1 - 0.5^3 = 0.875,
    // out_sine gives sin(45°), and in_back dips below 0 because it draws back first. Shake is the
    // one that ends at 0, so a tween using it returns to where it began.
    const Case cases[] = {
        {Ease::linear, 0, 0.5f, 1},          {Ease::in_back, 0, -0.0876975f, 1},
        {Ease::shake, 0, 0.5f, 0},           {Ease::out_bounce, 0, 0.765625f, 1},
        {Ease::out_sine, 0, 0.70710678f, 1}, {Ease::out_cubic, 0, 0.875f, 1},
        {Ease::in_cubic, 0, 0.125f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ease_name(c.curve)));
        EXPECT_NEAR(ease(c.curve, 0), c.at0, 1e-6);
        EXPECT_NEAR(ease(c.curve, 0.5f), c.at_half, 1e-6);
        EXPECT_NEAR(ease(c.curve, 1), c.at1, 1e-6);
        // Outside [0, 1] the curve holds its end values.
        EXPECT_EQ(ease(c.curve, -0.5f), ease(c.curve, 0));
        // For shake this means 0 at 7, not another swing: a time past the end must not restart the
        // curve.
        EXPECT_EQ(ease(c.curve, 7), ease(c.curve, 1));
    }
}

TEST(EasingTest, OutBounceTouchesDownAndClimbsBack) {
    // The bounces meet 1 at the ends of their arcs and dip between them.
    EXPECT_NEAR(ease(Ease::out_bounce, 1 / 2.75f), 1, 1e-5);
    // The arcs end at 1 / 2.75 and 2 / 2.75, about 0.364 and 0.727. The next two checks take the
    // lowest points between the touches, 0.75 at 1.5 / 2.75 and 0.9375 at 2.25 / 2.75.
    EXPECT_NEAR(ease(Ease::out_bounce, 2 / 2.75f), 1, 1e-5);
    EXPECT_LT(ease(Ease::out_bounce, 1.5f / 2.75f), 0.8f);
    EXPECT_LT(ease(Ease::out_bounce, 2.25f / 2.75f), 0.95f);
}

class TweenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        log::set_echo(false);
    }
    SceneObject& object(const std::string& name = "panel") { return engine.scene().create(name); }
    // Frames of the engine's 1/60 s step.
    void frames(int n) { engine.step_frames(n); }

    Engine engine;
};

TEST_F(TweenTest, EachKindIsHalfWayAtItsMiddleFrameAndExactAtItsEnd) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> place;
        std::function<Tween(SceneObject&)> tween;
        std::function<float(SceneObject&)> value;
        // Has to be even, because the loop runs it in halves: 15 would give 7 + 6 + 1 = 14 frames
        // and the tween would not finish.
        int frames;  // the duration in frames
        float half, end;
    };
    auto y = [](SceneObject& o) { return o.rect().anchored_position.y; };
    auto x = [](SceneObject& o) { return o.rect().anchored_position.x; };
    auto sx = [](SceneObject& o) { return o.rect().local_scale.x; };
    auto sy = [](SceneObject& o) { return o.rect().local_scale.y; };
    auto rot = [](SceneObject& o) { return o.rect().rotation; };
    auto alpha = [](SceneObject& o) { return o.get_component<GroupTransparency>()->alpha; };
    // The half-way value is start + (end - start) * curve(0.5). For the first case that is -1920 +
    // 1920 * 0.7071, about -562.4. Cases that name no curve expect the plain midpoint, such as 0.1
    // + 0.9 * 0.5 = 0.55, so linear is the default. The shake turns by a relative 20, reaching 5 +
    // 10 = 15 before it settles at 5 again.
    const Case cases[] = {
        {"panel up from below the screen",
         [](SceneObject& o) { o.rect().anchored_position.y = -1920; },
         [](SceneObject& o) { return tween::move_y_to(o, 0, 0.5).ease(Ease::out_sine); }, y, 30,
         -1920 + 1920 * 0.70710678f, 0},
        {"button in from the right with a bounce",
         [](SceneObject& o) { o.rect().anchored_position.x = 200; },
         [](SceneObject& o) { return tween::move_x_to(o, 0, 1).ease(Ease::out_bounce); }, x, 60,
         200 - 200 * 0.765625f, 0},
        {"name field grows after drawing back",
         [](SceneObject& o) {
             o.rect().local_scale = {1, 1};
         },
         [](SceneObject& o) {
             return tween::scale_to(o, {1.3f, 1.3f}, 1).ease(Ease::in_back);
         },
         sx, 60, 1 + 0.3f * -0.0876975f, 1.3f},
        {"scale y follows x",
         [](SceneObject& o) {
             o.rect().local_scale = {0.1f, 0.1f};
         },
         [](SceneObject& o) {
             return tween::scale_to(o, {1, 1}, 0.2);
         },
         sy, 12, 0.55f, 1},
        {"avatar shakes and comes back", [](SceneObject& o) { o.rect().rotation = 5; },
         [](SceneObject& o) { return tween::rotate_by(o, 20, 2).ease(Ease::shake); }, rot, 120,
         5 + 20 * 0.5f, 5},
        {"slide in from the left, slowing",
         [](SceneObject& o) { o.rect().anchored_position.x = -1080; },
         [](SceneObject& o) { return tween::move_x_to(o, 0, 0.2).ease(Ease::in_cubic); }, x, 12,
         -1080 + 1080 * 0.125f, 0},
        {"rules panel up, out-cubic", [](SceneObject& o) { o.rect().anchored_position.y = -1000; },
         [](SceneObject& o) { return tween::move_y_to(o, 0, 0.5).ease(Ease::out_cubic); }, y, 30,
         -125, 0},
        {"background fades in",
         [](SceneObject& o) { o.add_component<GroupTransparency>().alpha = 0; },
         [](SceneObject& o) { return tween::fade_to(*o.get_component<GroupTransparency>(), 1, 2); },
         alpha, 120, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& o = object(c.what);
        c.place(o);
        int ended = 0;
        Tween t = c.tween(o);
        // The callback holds a reference to a local of this loop pass, which works because the
        // tween completes before the pass ends.
        t.on_complete([&] { ++ended; });
        frames(c.frames / 2);
        EXPECT_NEAR(c.value(o), c.half, 1e-3);
        EXPECT_TRUE(t.running());
        // Stops one frame short of the end: a 30-frame tween has run 15 + 14 frames here, and its
        // callback must still be waiting.
        frames(c.frames / 2 - 1);
        EXPECT_EQ(ended, 0);
        frames(1);
        EXPECT_FLOAT_EQ(c.value(o), c.end);
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(t.running());
        // Frames after the end must neither call back again nor move the value.
        frames(5);
        EXPECT_EQ(ended, 1);
        EXPECT_FLOAT_EQ(c.value(o), c.end);
    }
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenTheTweenBegins) {
    SceneObject& popup = object("Panel_popup_monete_giornaliere");
    popup.rect().anchored_position.y = 0;
    // The delay is 120 frames and the move 30. The handle counts as running throughout the delay,
    // although nothing is written to the position yet.
    Tween t = tween::move_y_to(popup, -1920, 0.5).delay(2).ease(Ease::out_sine);
    frames(60);
    popup.rect().anchored_position.y = 100;  // moved by code during the delay
    frames(60);
    EXPECT_FLOAT_EQ(popup.rect().anchored_position.y, 100);
    EXPECT_TRUE(t.running());
    frames(15);
    // Half-way from 100 to -1920 is 100 - 2020 * 0.7071, about -1328.4. A start read when the
    // tween was created, 0, would give about -1357.6 instead.
    EXPECT_NEAR(popup.rect().anchored_position.y, 100 - 2020 * 0.70710678f, 1e-2);
    frames(15);
    EXPECT_FLOAT_EQ(popup.rect().anchored_position.y, -1920);
}

TEST_F(TweenTest, PingPongTwiceEndsAtTheStartAndForeverNeverEnds) {
    SceneObject& invite = object("SearchFriends_2_players");
    SceneObject& header = object("headerText");
    int invite_done = 0, header_done = 0;
    // The duration is that of one leg: 0.4 s is 24 frames, a round trip 48, and two of them 96.
    // Without a count, as for the header, the loop has no end.
    tween::scale_to(invite, {1.3f, 1.3f}, 0.4).ping_pong(2).on_complete([&] { ++invite_done; });
    tween::scale_to(header, {1.2f, 1.2f}, 2).ping_pong().on_complete([&] { ++header_done; });

    frames(24);  // the top of the first leg
    EXPECT_FLOAT_EQ(invite.rect().local_scale.x, 1.3f);
    frames(12);  // half-way back
    EXPECT_NEAR(invite.rect().local_scale.x, 1.15f, 1e-4);
    frames(12);  // back at the start, one round trip done
    EXPECT_NEAR(invite.rect().local_scale.x, 1, 1e-4);
    EXPECT_EQ(invite_done, 0);
    frames(24);
    EXPECT_FLOAT_EQ(invite.rect().local_scale.x, 1.3f);
    frames(24);
    // Compared exactly, unlike the pass through the start after the first trip: the finish has to
    // land on the starting scale without rounding left over.
    EXPECT_EQ(invite.rect().local_scale, (Vec2{1, 1}));
    EXPECT_EQ(invite_done, 1);
    EXPECT_EQ(tween::running_count(invite), 0);

    // With the 96 frames already run this makes 1260. The header's legs take 2 s, so ten legs are
    // over and the eleventh is half-way up: 1 + 0.2 * 0.5 = 1.1.
    frames(60 * 20 - 96 + 60);  // 21 s: ten round trips and a half
    EXPECT_NEAR(header.rect().local_scale.x, 1.1f, 1e-3);
    EXPECT_EQ(header_done, 0);
    EXPECT_EQ(tween::running_count(header), 1);
}

TEST_F(TweenTest, ATweenEndsWithItsDestroyedObject) {
    SceneObject& panel = object("PanelSetting");
    SceneObject& bystander = object("other");
    int done = 0;
    Tween t = tween::move_y_to(panel, 0, 0.5).on_complete([&] { ++done; });
    Tween other = tween::move_y_to(bystander, 10, 0.5);
    frames(10);
    destroy(panel);
    // The handle reports the end at once, with no frame in between.
    EXPECT_FALSE(t.running());
    t.ease(Ease::out_sine).delay(1).cancel();  // a stale handle is harmless
    // 50 frames in total, well past the 30 the tween needed, so a callback that outlived the
    // object would have fired by now. The bystander shows that the other tweens kept running.
    frames(40);
    EXPECT_EQ(done, 0);
    EXPECT_FLOAT_EQ(bystander.rect().anchored_position.y, 10);
    EXPECT_FALSE(other.running());
}

// Plays an entrance each time its object is shown: a shift, then a tween
// back to the resting place, as the menu's panels do.
class Entrance : public Component {
  public:
    explicit Entrance(std::function<void(SceneObject&)> p) : play(std::move(p)) {}
    std::function<void(SceneObject&)> play;

  protected:
    // Runs when the component is added to an active object and again when the object is shown
    // after being hidden. That is why shown_at below collects two entries.
    void on_enabled() override { play(object()); }
};

TEST_F(TweenTest, AnObjectHiddenMidTweenRestsSoItsEntranceReplaysFromTheStart) {
    SceneObject& button = object("Singleplayer_btn");
    SceneObject& hourglass = object("clessidra");
    std::vector<float> shown_at;
    button.add_component<Entrance>([&](SceneObject& o) {
        // The shift is relative, so it counts on the button resting at 0. After 10 of 30 frames
        // the button stands near 200 - 200 * sin(30°) = 100; were it left there when hidden, the
        // next entrance would start from 300.
        o.rect().anchored_position.x += 200;
        shown_at.push_back(o.rect().anchored_position.x);
        tween::move_x_to(o, 0, 0.5).ease(Ease::out_sine);
    });
    hourglass.add_component<Entrance>(
        [](SceneObject& o) { tween::rotate_by(o, 180, 2).ping_pong(); });
    int done = 0;
    tween::scale_to(button, {2, 2}, 1).on_complete([&] { ++done; });
    frames(10);
    EXPECT_GT(button.rect().anchored_position.x, 0);
    EXPECT_GT(hourglass.rect().rotation, 0);

    // Hiding settles the tweens within the call itself: the values are checked before another
    // frame runs.
    button.set_active(false);
    hourglass.set_active(false);
    EXPECT_FLOAT_EQ(button.rect().anchored_position.x, 0);
    EXPECT_EQ(button.rect().local_scale, (Vec2{2, 2}));  // the target, without the callback
    EXPECT_FLOAT_EQ(hourglass.rect().rotation, 0);       // a ping-pong rests at its start
    // Longer than the 50 frames the scaling had left, so a tween that was merely paused in the
    // background would show up as a callback.
    frames(60);
    EXPECT_EQ(done, 0);

    button.set_active(true);
    hourglass.set_active(true);
    frames(30);
    EXPECT_EQ(shown_at, (std::vector<float>{200, 200}));
    EXPECT_FLOAT_EQ(button.rect().anchored_position.x, 0);
    // Exactly one: the rotation from before the hiding is gone, and showing the hourglass started
    // a new one.
    EXPECT_EQ(tween::running_count(hourglass), 1);

    // Hidden objects take no tweens.
    hourglass.set_active(false);
    // The call still returns a usable handle, one that is simply not running, and the refusal is
    // logged with the object's name.
    EXPECT_FALSE(tween::scale_to(hourglass, {3, 3}, 1).running());
    EXPECT_TRUE(log::contains("tween of clessidra ignored"));
}

TEST_F(TweenTest, ANewTweenOfAPropertyReplacesTheRunningOneAndCallbacksChain) {
    SceneObject& popup = object("Panel_popup_monete_giornaliere");
    popup.rect().anchored_position.y = -1920;
    int first_done = 0;
    std::vector<std::string> steps;
    tween::move_y_to(popup, 500, 1).on_complete([&] { ++first_done; });
    tween::scale_to(popup, {2, 2}, 0.5);  // another property runs on
    frames(5);
    // Takes over the vertical move five frames in. The replaced tween is dropped without its
    // callback, so first_done stays 0 to the end.
    tween::move_y_to(popup, 0, 0.5).ease(Ease::out_sine).on_complete([&] {
        steps.push_back("in");
        // Started from inside the completion callback of a tween on the same property, so the
        // finished one must not block or cancel its successor.
        tween::move_y_to(popup, -1920, 0.5).delay(2).ease(Ease::out_sine).on_complete([&] {
            steps.push_back("out");
        });
    });
    frames(30);
    EXPECT_FLOAT_EQ(popup.rect().anchored_position.y, 0);
    EXPECT_EQ(popup.rect().local_scale, (Vec2{2, 2}));
    EXPECT_EQ(steps, (std::vector<std::string>{"in"}));
    // These frames are exactly the 2 s delay, so the popup has not moved yet; the 30 after them
    // are the way out.
    frames(120);
    EXPECT_FLOAT_EQ(popup.rect().anchored_position.y, 0);
    frames(30);
    EXPECT_FLOAT_EQ(popup.rect().anchored_position.y, -1920);
    EXPECT_EQ(steps, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(first_done, 0);
}

TEST_F(TweenTest, TweensAreNotCopiedWithTheirObject) {
    SceneObject& coin = object("coin");
    tween::rotate_by(coin, 90, 1);
    // One frame gets the rotation under way, at about 90 / 60 = 1.5 degrees, so the copy is taken
    // from an object in mid-tween.
    frames(1);
    SceneObject& copy = instantiate(coin, engine.scene().root());
    // The copy's own angle is the reference: it keeps whatever rotation it was created with, while
    // the coin's tween goes on without it.
    const float copy_rotation = copy.rect().rotation;
    frames(30);
    EXPECT_FLOAT_EQ(copy.rect().rotation, copy_rotation);
    EXPECT_EQ(tween::running_count(copy), 0);
}

}  // namespace
}  // namespace platform
