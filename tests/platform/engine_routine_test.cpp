// Timed routines: the frame each wait resumes in, their order, their end with
// the owner, replies from Pending values and child routines.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/routine.h"
#include "tests/platform/engine_probe.h"

namespace platform {
namespace {

using testing::Journal;
using testing::Probe;

// Fixture for routine tests: a routine started on a probe writes to the journal, and at() stamps
// each entry with the current frame, so an expected list fixes both the order and the frame of
// every resume. Frames are 1/60 s long, which is how waits in seconds turn into the frame numbers
// below.
class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        // Silences the echo only; entries can still be found with log::contains, which some tests
        // rely on.
        log::set_echo(false);
    }
    Probe& probe(const std::string& name = "owner") {
        SceneObject& o = engine.scene().create(name);
        Probe& p = o.add_component<Probe>();
        // The probe's own journal pointer stays null, so the shared journal holds nothing but what
        // the routines write.
        p.label = name;
        return p;
    }
    std::string at(const std::string& what) const {
        return what + "@" + std::to_string(engine.clock().frame());
    }
    Journal journal;  // outlives the engine, whose teardown still reports
    Engine engine;
};

TEST_F(RoutineTest, WaitsResumeInTheFirstFrameWhoseTimeHasReachedTheDueTime) {
    Probe& p = probe();
    // Captures stay in the lambda object while the routine refers back to them, so r is a named
    // local that lives until the routine is done.
    auto r = [&]() -> Routine {
        journal.push_back(at("begin"));
        co_await wait_seconds(0.5);  // frame 30 exactly
        journal.push_back(at("half"));
        co_await wait_seconds(0.0001);  // a tiny wait is the next frame
        journal.push_back(at("tiny"));
        co_await next_frame();
        journal.push_back(at("next"));
        co_await wait_seconds(0.001);
        journal.push_back(at("milli"));
        co_await wait_seconds(0);
        journal.push_back(at("zero"));
        co_await wait_seconds(0.02);  // 1.2 frames: the second frame after
        journal.push_back(at("two"));
    };
    p.start_routine(r());
    // Started, it runs at once up to its first wait.
    EXPECT_EQ(journal, (Journal{"begin@0"}));
    engine.step_frames(29);
    EXPECT_EQ(journal.size(), 1u);
    // 0.2 s is 12 frames, enough for all the short waits that follow frame 30. Even the wait of
    // zero seconds gives up the current frame.
    engine.step_seconds(0.2);
    EXPECT_EQ(journal, (Journal{"begin@0", "half@30", "tiny@31", "next@32", "milli@33", "zero@34",
                                "two@36"}));
}

TEST_F(RoutineTest, DueWorkRunsInTheOrderItFellDueWithTiesInTheOrderScheduled) {
    Probe& a = probe("a");
    Probe& b = probe("b");
    // name and d are parameters taken by value, so each routine keeps its own copy across the
    // wait.
    auto waiter = [&](std::string name, double d) -> Routine {
        co_await wait_seconds(d);
        journal.push_back(name + at(""));
    };
    // 0.51 s and 0.505 s both fall in frame 31; 0.505 fell due first.
    a.start_routine(waiter("late", 0.51));
    b.start_routine(waiter("early", 0.505));
    a.start_routine(waiter("tie1", 0.1));
    b.start_routine(waiter("tie2", 0.1));
    // call_after shares one order with the routines: it was scheduled between tie2 and tie3 and
    // runs between them in frame 6.
    a.call_after("call", 0.1, [&] { journal.push_back("call" + at("")); });
    a.start_routine(waiter("tie3", 0.1));
    engine.step_seconds(1);
    EXPECT_EQ(journal, (Journal{"tie1@6", "tie2@6", "call@6", "tie3@6", "early@31", "late@31"}));
}

TEST_F(RoutineTest, RoutineEndsWithItsOwnerAndIsNeverResumedAfterwards) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> end;
    };
    const Case cases[] = {
        {"destroyed", [](SceneObject& o) { destroy(o); }},
        {"deactivated", [](SceneObject& o) { o.set_active(false); }},
        {"parent deactivated", [](SceneObject& o) { o.parent()->set_active(false); }},
        {"component destroyed",
         [](SceneObject& o) { o.destroy_component(*o.get_component<Probe>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& parent = engine.scene().create("parent");
        SceneObject& o = parent.create_child("owner");
        Probe& p = o.add_component<Probe>();
        int resumed = 0;
        auto r = [&]() -> Routine {
            for (;;) {
                co_await next_frame();
                ++resumed;
            }
        };
        // Starting runs r only up to its first next_frame(), so the counter is still 0 here and
        // the step below makes it 1.
        const RoutineHandle h = p.start_routine(r());
        engine.step();
        EXPECT_EQ(resumed, 1);
        // In some cases the object is destroyed, so o may no longer be used after end. The handle
        // tells whether it still exists.
        const ObjectHandle handle(&o);
        c.end(o);
        // The routine has to be gone as soon as its owner ends, before another frame runs.
        EXPECT_FALSE(engine.scheduler().running(h));
        engine.step_frames(3);
        if (SceneObject* still = handle.get(); still != nullptr && !still->active()) {
            // The parent may be the one that was switched off, so both are activated. Where only
            // the component was destroyed, the object is still active and this block is skipped.
            parent.set_active(true);
            still->set_active(true);
            engine.step_frames(3);  // re-activation does not revive it
        }
        EXPECT_EQ(resumed, 1);
        EXPECT_EQ(engine.scheduler().routine_count(), 0u);
        destroy(parent);
        engine.step();
    }
}

TEST_F(RoutineTest, RoutineThatDeactivatesItsOwnObjectRunsToItsNextWaitAndEnds) {
    Probe& p = probe();
    auto r = [&]() -> Routine {
        co_await next_frame();
        // Ending the owner does not cut off the code that is running: the next line still
        // executes, and the routine ends at the wait after it.
        p.object().set_active(false);
        journal.push_back("after deactivation");
        co_await next_frame();
        journal.push_back("never");
    };
    p.start_routine(r());
    engine.step_frames(3);
    EXPECT_EQ(journal, (Journal{"after deactivation"}));
    EXPECT_EQ(engine.scheduler().routine_count(), 0u);
}

TEST_F(RoutineTest, StopByHandleAndStopAll) {
    Probe& p = probe();
    int ticks_a = 0, ticks_b = 0;
    // Each routine keeps a reference to its counter, so the counters must outlive the routines.
    auto ticker = [](int& n) -> Routine {
        for (;;) {
            co_await next_frame();
            ++n;
        }
    };
    const RoutineHandle a = p.start_routine(ticker(ticks_a));
    p.start_routine(ticker(ticks_b));
    engine.step_frames(2);
    // Only the routine with this handle stops: a stays at 2 while b goes on to 4.
    p.stop_routine(a);
    engine.step_frames(2);
    EXPECT_EQ(ticks_a, 2);
    EXPECT_EQ(ticks_b, 4);
    p.stop_all_routines();
    engine.step_frames(2);
    EXPECT_EQ(ticks_b, 4);
    // Disabling the component alone does not end routines.
    p.start_routine(ticker(ticks_b));
    p.set_enabled(false);
    engine.step_frames(2);
    EXPECT_EQ(ticks_b, 6);
}

TEST_F(RoutineTest, AwaitingAPendingYieldsItsValueInTheFrameAfterItIsReady) {
    Probe& p = probe();
    Pending<std::string> reply;
    auto r = [&]() -> Routine {
        // The value passed to resolve() becomes the result of co_await, so the routine needs no
        // further lookup.
        std::string value = co_await reply;
        journal.push_back(at(value));
        Pending<int> ready_already;
        ready_already.resolve(7);
        int seven = co_await ready_already;  // no wait at all
        journal.push_back(at(std::to_string(seven)));
    };
    p.start_routine(r());
    engine.step_frames(5);
    EXPECT_TRUE(journal.empty());
    // awaited() is how a producer learns that a routine is waiting for the value.
    EXPECT_TRUE(reply.awaited());
    reply.resolve("ok");  // between frames 5 and 6, as the HTTP poll would
    engine.step();
    EXPECT_EQ(journal, (Journal{"ok@6", "7@6"}));
}

TEST_F(RoutineTest, AReplyForAnEndedRoutineIsDropped) {
    Probe& p = probe();
    Pending<std::string> reply;
    bool resumed = false;
    auto r = [&]() -> Routine {
        std::string value = co_await reply;
        resumed = true;
    };
    p.start_routine(r());
    engine.step();
    destroy(p.object());
    engine.step();
    // The routine's copy is gone: the producer can see nobody waits.
    EXPECT_FALSE(reply.awaited());
    // Nobody is left to receive this value, so resolving it must neither resume the ended routine
    // nor fail.
    reply.resolve("late");
    engine.step_frames(2);
    EXPECT_FALSE(resumed);
}

TEST_F(RoutineTest, AServiceTickResolvingAPendingResumesInTheSameFrame) {
    Probe& p = probe();
    Pending<int> reply;
    engine.add_service_tick("fake http", [&] {
        // Service ticks run before waiting routines are resumed, so a value resolved in the tick
        // of frame 3 is picked up in frame 3 and not in frame 4.
        if (engine.clock().frame() == 3) reply.resolve(42);
    });
    auto r = [&]() -> Routine {
        int v = co_await reply;
        journal.push_back(at(std::to_string(v)));
    };
    p.start_routine(r());
    engine.step_frames(4);
    EXPECT_EQ(journal, (Journal{"42@3"}));
}

TEST_F(RoutineTest, ChildRoutineRunsAtOnceAndTheParentGoesOnInTheFrameItEnds) {
    Probe& p = probe();
    auto child = [&](int frames) -> Routine {
        journal.push_back(at("child begins"));
        for (int i = 0; i < frames; ++i) co_await next_frame();
        journal.push_back(at("child ends"));
    };
    auto parent = [&]() -> Routine {
        journal.push_back(at("parent"));
        // child(2) begins in the same frame as its parent, waits through frames 1 and 2, and hands
        // control back within frame 2.
        co_await child(2);
        journal.push_back(at("parent after child"));
        co_await child(0);  // ends without waiting: the parent goes straight on
        journal.push_back(at("parent end"));
    };
    p.start_routine(parent());
    engine.step_frames(3);
    EXPECT_EQ(journal,
              (Journal{"parent@0", "child begins@0", "child ends@2", "parent after child@2",
                       "child begins@2", "child ends@2", "parent end@2"}));
    EXPECT_EQ(engine.scheduler().routine_count(), 0u);
}

TEST_F(RoutineTest, StoppingTheParentEndsTheChildItWaitsFor) {
    Probe& p = probe();
    bool child_went_on = false;
    auto child = [&]() -> Routine {
        co_await wait_seconds(1);
        child_went_on = true;
    };
    auto parent = [&]() -> Routine { co_await child(); };
    const RoutineHandle h = p.start_routine(parent());
    // A waiting parent and its child count as two routines. Stopping the parent must remove both,
    // or the child would still wake after its second.
    EXPECT_EQ(engine.scheduler().routine_count(), 2u);
    p.stop_routine(h);
    EXPECT_EQ(engine.scheduler().routine_count(), 0u);
    engine.step_seconds(2);
    EXPECT_FALSE(child_went_on);
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
    Probe& p = probe();
    int other = 0;
    auto thrower = [&]() -> Routine {
        co_await next_frame();
        // Thrown while step_frames is resuming the routine. It must not escape from there, and the
        // ticker has to get all three of its frames.
        throw std::runtime_error("bad reply");
    };
    auto ticker = [&]() -> Routine {
        for (;;) {
            co_await next_frame();
            ++other;
        }
    };
    p.start_routine(thrower());
    p.start_routine(ticker());
    engine.step_frames(3);
    EXPECT_TRUE(log::contains("bad reply"));
    EXPECT_EQ(other, 3);
    EXPECT_EQ(engine.scheduler().routine_count(), 1u);
}

TEST_F(RoutineTest, RoutinesAbandonedMidWaitAreFreedWithTheEngine) {
    // Run under ASan: every frame and its locals must be freed.
    auto e = std::make_unique<Engine>();
    SceneObject& o = e->scene().create("o");
    Probe& p = o.add_component<Probe>();
    auto big = std::make_shared<std::string>(1000, 'x');
    // Does not keep the string alive, so it expires exactly when the last owner lets go.
    std::weak_ptr<std::string> watch = big;
    Pending<int> never;
    // Captures nothing and takes its arguments by value, so they live in the routine itself and
    // are freed with it.
    auto r = [](std::shared_ptr<std::string> held, Pending<int> wait) -> Routine {
        co_await wait;
        held->clear();
    };
    // Moving big in leaves the routine as the string's only owner. The test keeps its own copy of
    // never, so freeing the routine cannot depend on the Pending going away first.
    p.start_routine(r(std::move(big), never));
    auto s = [](std::shared_ptr<int> held) -> Routine {
        co_await wait_seconds(100);
        ++*held;
    };
    // A second routine waits on time instead of a value, so both kinds of wait are abandoned when
    // the engine goes.
    p.start_routine(s(std::make_shared<int>(1)));
    e->step();
    EXPECT_FALSE(watch.expired());
    e.reset();
    EXPECT_TRUE(watch.expired());
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
    Probe& p = probe();
    p.object().set_active(false);
    bool ran = false;
    auto r = [&]() -> Routine {
        ran = true;
        co_return;
    };
    // Calling r() only creates the routine; its body does not begin until start_routine accepts
    // it. The refusal comes back as a handle that tests false and leaves a log entry.
    EXPECT_FALSE(p.start_routine(r()));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log::contains("routine not started"));
}

}  // namespace
}  // namespace platform
