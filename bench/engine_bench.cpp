// The engine's hot paths: a routine's suspend and resume, a repeating call's
// tick, and a whole frame of a table-sized tree.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/scheduler.h"
#include "platform/text.h"

namespace {

using namespace platform;

class Owner : public Component {};

Routine every_frame(std::int64_t& count) {
    for (;;) {
        co_await next_frame();
        ++count;
    }
}

// items = routine resumes (each one also suspends again).
void BM_RoutineSuspendResume(benchmark::State& state) {
    Clock clock;
    Scheduler scheduler(clock);
    Owner owner;
    std::int64_t count = 0;
    const auto n = state.range(0);
    for (int i = 0; i < n; ++i) scheduler.start(owner, every_frame(count));
    for (auto _ : state) {
        clock.advance();
        scheduler.run_due();
    }
    benchmark::DoNotOptimize(count);
    state.SetItemsProcessed(count);
    scheduler.stop_all(owner);
}
BENCHMARK(BM_RoutineSuspendResume)->Arg(1)->Arg(1000);

// items = repeating calls fired.
void BM_RepeatingCallTick(benchmark::State& state) {
    Clock clock;
    Scheduler scheduler(clock);
    std::vector<std::unique_ptr<Owner>> owners;
    std::int64_t count = 0;
    const auto n = state.range(0);
    for (int i = 0; i < n; ++i) {
        owners.push_back(std::make_unique<Owner>());
        scheduler.schedule(*owners.back(), "tick", 0, 0, true, [&count] { ++count; });
    }
    for (auto _ : state) {
        clock.advance();
        scheduler.run_due();
    }
    benchmark::DoNotOptimize(count);
    state.SetItemsProcessed(count);
    for (auto& o : owners) scheduler.cancel_all(*o);
}
BENCHMARK(BM_RepeatingCallTick)->Arg(1)->Arg(1000);

// Four hand rows of 60 image cards, 40 labels and the areas: 305 objects.
void build_table(Engine& engine) {
    SceneObject& table = engine.scene().create("tavolo");
    table.rect().stretch_to_parent();
    table.add_component<Image>();
    for (int seat = 0; seat < 4; ++seat) {
        SceneObject& hand = table.create_child("hand" + std::to_string(seat));
        hand.rect().size_delta = {1000, 200};
        hand.rect().anchored_position = {0, -600.0f + 400.0f * static_cast<float>(seat)};
        hand.add_component<RowLayout>().spacing = -40;
        for (int c = 0; c < 60; ++c) {
            SceneObject& card = hand.create_child("card");
            card.rect().size_delta = {125, 181};
            card.add_component<Image>().keep_aspect = true;
        }
    }
    for (int i = 0; i < 40; ++i) {
        SceneObject& label = table.create_child("label" + std::to_string(i));
        label.add_component<Text>().set_text("<b>Punti</b> <color=#FFCC00>120</color>");
    }
}

void BM_FrameStep300Objects(benchmark::State& state) {
    Engine engine;
    build_table(engine);
    engine.step_frames(2);  // starts and first layouts out of the way
    const bool reparent_each_frame = state.range(0) != 0;
    SceneObject* hand0 = engine.scene().find("hand0");
    SceneObject* hand1 = engine.scene().find("hand1");
    for (auto _ : state) {
        if (reparent_each_frame) {
            // A card moves from one hand to the other: both rows re-place.
            hand0->child(0)->set_parent(*hand1, false);
            std::swap(hand0, hand1);
        }
        engine.step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameStep300Objects)->Arg(0)->Arg(1);

}  // namespace
