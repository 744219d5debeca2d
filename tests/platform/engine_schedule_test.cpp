// Repeating calls by name: first delay, period, one schedule per name,
// cancellation, and their end with the owner.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "tests/platform/engine_probe.h"

namespace platform {
namespace {

using testing::Probe;

// The order of the members matters: p is made from engine, so engine must be declared first. fired
// is destroyed before engine, so no recorded call may run during teardown.
class ScheduleTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    // Reads the frame number when the call fires, not when it is scheduled. The name is captured
    // by value because the argument may be a temporary.
    std::function<void()> record(const std::string& name) {
        return
            [this, name] { fired.push_back(name + "@" + std::to_string(engine.clock().frame())); };
    }
    Engine engine;
    Probe& p = engine.scene().create("owner").add_component<Probe>();
    std::vector<std::string> fired;
};

TEST_F(ScheduleTest, FiresAtItsFirstDelayAndThenEveryPeriod) {
    p.schedule("tick", 0.5, 1.0, record("tick"));
    EXPECT_TRUE(p.is_scheduled("tick"));
    engine.step_seconds(2.6);
    // At 60 frames a second 0.5 s is frame 30, and each period adds 60. The run ends at frame 156,
    // before the next one at 210.
    EXPECT_EQ(fired, (std::vector<std::string>{"tick@30", "tick@90", "tick@150"}));
}

TEST_F(ScheduleTest, SchedulingTheSameNameAgainReplacesTheSchedule) {
    p.schedule("tick", 0.5, 0.5, record("old"));
    engine.step_seconds(0.6);  // old fired at 30
    // The new delay counts from this call, made at frame 36: 36 + 60 = 96, then 156. The old
    // schedule's firing at frame 60 never comes.
    p.schedule("tick", 1.0, 1.0, record("new"));
    engine.step_seconds(2.5);
    EXPECT_EQ(fired, (std::vector<std::string>{"old@30", "new@96", "new@156"}));
}

TEST_F(ScheduleTest, CancelStopsItAndOnlyThatName) {
    p.schedule("a", 0.1, 0.1, record("a"));
    p.schedule("b", 0.1, 0.1, record("b"));
    engine.step_seconds(0.1);
    p.cancel("a");
    EXPECT_FALSE(p.is_scheduled("a"));
    EXPECT_TRUE(p.is_scheduled("b"));
    engine.step_seconds(0.1);
    EXPECT_EQ(fired, (std::vector<std::string>{"a@6", "b@6", "b@12"}));
}

TEST_F(ScheduleTest, ACallCanCancelOrRescheduleItself) {
    int n = 0;
    p.schedule("self", 0.1, 0.1, [&] {
        // Cancelled in its second run, so the rest of the second brings no more.
        if (++n == 2) p.cancel("self");
    });
    engine.step_seconds(1);
    EXPECT_EQ(n, 2);
    // Scheduled at frame 60, it runs at 66 and replaces itself: 66 + 30 = 96, then 126.
    p.schedule("again", 0.1, 0.1, [&] { p.schedule("again", 0.5, 0.5, record("moved")); });
    engine.step_seconds(1.2);
    // Replaced from inside its own run: the new schedule and callable stand.
    EXPECT_EQ(fired, (std::vector<std::string>{"moved@96", "moved@126"}));
}

TEST_F(ScheduleTest, OneShotCallRunsOnceAndIsNotScheduledWhileItRuns) {
    // Starts as true so that the check below fails if the call never runs.
    bool scheduled_inside = true;
    p.call_after("once", 0.25, [&] {
        scheduled_inside = p.is_scheduled("once");
        fired.push_back("once@" + std::to_string(engine.clock().frame()));
    });
    engine.step_seconds(2);
    EXPECT_EQ(fired, (std::vector<std::string>{"once@15"}));
    EXPECT_FALSE(scheduled_inside);
    EXPECT_FALSE(p.is_scheduled("once"));
}

TEST_F(ScheduleTest, KeepsRunningWhileInactiveAndStopsWhenTheOwnerIsDestroyed) {
    p.schedule("tick", 0.1, 0.1, record("tick"));
    // Only the object goes inactive; the schedule still fires at frames 6 and 12.
    p.object().set_active(false);
    engine.step_seconds(0.2);
    EXPECT_EQ(fired.size(), 2u);
    p.object().set_active(true);
    destroy(p.object());
    // The calls go with destroy itself, before any step frees the object.
    EXPECT_EQ(engine.scheduler().call_count(), 0u);
    engine.step_seconds(0.5);
    EXPECT_EQ(fired.size(), 2u);
}

TEST_F(ScheduleTest, ACallThatThrowsIsLoggedAndKeepsItsSchedule) {
    log::set_echo(false);
    int n = 0;
    p.schedule("bad", 0.1, 0.1, [&] {
        ++n;
        throw std::runtime_error("no table");
    });
    engine.step_seconds(0.2);
    // The second run shows both that the exception did not leave the step and that the schedule
    // went on.
    EXPECT_EQ(n, 2);
    EXPECT_TRUE(log::contains("no table"));
}

TEST_F(ScheduleTest, ZeroPeriodRepeatsEveryFrame) {
    // A period of zero does not loop within a frame: it fires once in each, from the next frame
    // on.
    p.schedule("each", 0, 0, record("each"));
    engine.step_frames(3);
    EXPECT_EQ(fired, (std::vector<std::string>{"each@1", "each@2", "each@3"}));
}

}  // namespace
}  // namespace platform
