// Skipping the frames in which nothing is due: the same scene stepped frame
// by frame and with step_to_next_due writes the same journal, frame for
// frame, while the second steps only the frames in which something runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/pending.h"
#include "platform/reset.h"
#include "platform/routine.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

std::string at(const Component& c, const std::string& what) {
    return what + "@" + std::to_string(c.engine()->clock().frame());
}

// Shows a count that goes up every 0.4 s, and says when it next changes.
class Countdown : public Component {
  public:
    Journal* journal = nullptr;
    int shown = -1;

  protected:
    int due_count() const { return static_cast<int>(std::floor(time() / 0.4 + 1e-9)); }
    void on_update() override {
        if (due_count() == shown) return;
        shown = due_count();
        journal->push_back(at(*this, "count" + std::to_string(shown)));
    }
    double next_update_due(double now) const override {
        // A little early, as components reckoning in floats must be.
        return due_count() != shown ? now : (shown + 1) * 0.4 - 1e-3;
    }
};

// Copies a flag that routines set: due only while the copy is stale.
class Follower : public Component {
  public:
    Journal* journal = nullptr;
    bool wanted = false;
    bool copied = false;

  protected:
    void on_update() override {
        if (copied == wanted) return;
        copied = wanted;
        journal->push_back(at(*this, object().name() + (copied ? ":on" : ":off")));
    }
    double next_update_due(double now) const override { return copied == wanted ? not_due : now; }
};

// Starts the timed work of the scene and notes its steps.
class Director : public Component {
  public:
    Journal* journal = nullptr;
    Follower* follower = nullptr;
    Pending<int> reply;

  protected:
    void on_start() override {
        journal->push_back(at(*this, "start"));
        start_routine(play());
        schedule("tick", 0.2, 0.7, [this] {
            journal->push_back(at(*this, "tick"));
            if (++ticks_ == 4) cancel("tick");
        });
        call_after("once", 2.0, [this] { journal->push_back(at(*this, "once")); });
    }

  private:
    Routine play() {
        co_await wait_seconds(0.5);
        journal->push_back(at(*this, "waited"));
        follower->wanted = true;
        for (int i = 0; i < 3; ++i) {
            co_await next_frame();
            journal->push_back(at(*this, "frame"));
        }
        co_await wait_seconds(0.0001);
        // A component made now starts in the next frame.
        SceneObject& late = object().create_child("late");
        auto& follows = late.add_component<Follower>();
        follows.journal = journal;
        follows.wanted = true;
        co_await wait_seconds(1.3);
        journal->push_back(at(*this, "later"));
        follower->wanted = false;
        const int value = co_await reply;
        journal->push_back(at(*this, "reply" + std::to_string(value)));
        co_await wait_seconds(2);
        journal->push_back(at(*this, "end"));
    }
    int ticks_ = 0;
};

struct Table {
    Table() {
        auto owned = std::make_unique<HeadlessBackend>();
        backend = owned.get();
        engine = std::make_unique<Engine>(std::move(owned));
        SceneObject& o = engine->scene().create("director");
        o.add_component<Countdown>().journal = &journal;
        auto& f = o.add_component<Follower>();
        f.journal = &journal;
        auto& d = o.add_component<Director>();
        d.journal = &journal;
        d.follower = &f;
        director = &d;
    }
    // The reply arrives after frame 130, whatever the frames stepped.
    void step(bool skipping, std::int64_t last) {
        const std::int64_t frame = engine->clock().frame();
        if (frame == 130) director->reply.resolve(7);
        if (skipping) {
            engine->step_to_next_due(frame < 130 ? std::min<std::int64_t>(last, 130) : last);
        } else {
            engine->step();
        }
    }
    Journal journal;
    HeadlessBackend* backend = nullptr;
    std::unique_ptr<Engine> engine;
    Director* director = nullptr;
};

TEST(IdleFramesTest, SkippingRunsEverythingInTheFramesOfSteppingEveryFrame) {
    reset_process_state();
    Table every, skipping;
    constexpr std::int64_t last = 600;
    while (every.engine->clock().frame() < last) every.step(false, last);
    while (skipping.engine->clock().frame() < last) {
        // Never past the frame asked for, even with nothing due.
        const std::int64_t limit = std::min(last, skipping.engine->clock().frame() + 100);
        skipping.step(true, limit);
        ASSERT_LE(skipping.engine->clock().frame(), limit);
    }
    EXPECT_EQ(skipping.journal, every.journal);
    for (const char* step : {"waited@31", "late:on@36", "later@113", "reply7@131", "end@251"})
        EXPECT_NE(std::find(every.journal.begin(), every.journal.end(), step), every.journal.end())
            << step;
    EXPECT_EQ(every.backend->frames_drawn(), last);
    // Only the frames with something to do.
    EXPECT_LT(skipping.backend->frames_drawn(), last / 5);
}

TEST(IdleFramesTest, AnAwaitedReplyOrAHeldPointerKeepsEveryFrame) {
    reset_process_state();
    Engine engine;
    EXPECT_EQ(engine.next_due_frame(), std::numeric_limits<std::int64_t>::max());
    engine.input().press({10, 10});
    EXPECT_EQ(engine.next_due_frame(), 1);
    engine.step();
    EXPECT_EQ(engine.next_due_frame(), 2);  // held: its long press may fire
    engine.input().release({10, 10});
    engine.step();
    EXPECT_EQ(engine.next_due_frame(), std::numeric_limits<std::int64_t>::max());

    Pending<int> reply;
    auto& waiter = engine.scene().create("waiter").add_component<Follower>();
    waiter.start_routine([](Pending<int> r) -> Routine { co_await r; }(reply));
    EXPECT_EQ(engine.next_due_frame(), engine.clock().frame() + 1);
    reply.resolve(1);
    engine.step();
    EXPECT_EQ(engine.next_due_frame(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace platform
