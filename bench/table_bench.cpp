// One headless frame of the table scene with 108 card objects on it: the
// match against the computer is launched and dealt, its timed work is then
// stopped so every measured frame sees the same table, and cards are added
// to the melds until 108 card objects lie on the table. The counters say what
// the last frame drew, so a table that left its scene would show.
#include <benchmark/benchmark.h>

#include "menu/network_manager.h"
#include "menu/scena_menu.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"
#include "table/selectable_vek.h"
#include "table/timer_game_script.h"

namespace {

using namespace platform;

void ferma_il_tempo(Scene& scene) {
    for (Component* c : scene.find_components<Component>(true)) {
        c->stop_all_routines();
        c->cancel_all_scheduled();
    }
    // A turn timer left running gives up the match for the local player
    // after its seconds, and the measured frames would be the menu's.
    if (auto* timer = scene.find_component<timer_game_script>(true)) timer->stopTime();
}

void BM_TableFrame108Cards(benchmark::State& state) {
    reset_process_state();
    reset_services_for_tests("table_bench");
    log::set_echo(false);
    auto backend = std::make_unique<HeadlessBackend>(Vec2{1080, 1920});
    HeadlessBackend& headless = *backend;
    Engine engine(std::move(backend));
    level1::registra_scena(engine);
    menu::registra_scena(engine);
    random::seed(7);
    // The match starts from the menu, once its settings have reached it.
    engine.load_scene(menu::nome_scena);
    engine.step_seconds(0.6);
    NetworkManager::instance->singlePlayer("");
    engine.step_seconds(12);  // the deal and its flights
    ferma_il_tempo(engine.scene());

    GameManager* gm = engine.scene().find_with_tag("GameController")->get_component<GameManager>();
    const auto codici = GameManager::GenerateDeck();
    std::size_t carte = engine.scene().find_components<selectable_vek>(true).size();
    const double distribuite = static_cast<double>(carte);
    SceneObject* lista = nullptr;
    for (std::size_t i = 0; carte < 108; ++i, ++carte) {
        if (i % 7 == 0) lista = &instantiate(*&gm->scena.Panel_lista, *&gm->scena.giocate_sud_nord);
        SceneObject& c = instantiate(*&gm->scena.cardPrefab, *lista);
        c.set_name(codici[i]);
    }
    engine.step_frames(2);
    for (selectable_vek* s : engine.scene().find_components<selectable_vek>(true)) s->faceUp = true;
    engine.step();

    for (auto _ : state) engine.step();

    state.counters["cards"] =
        static_cast<double>(engine.scene().find_components<selectable_vek>(true).size());
    state.counters["dealt"] = distribuite;
    state.counters["draw_items"] = static_cast<double>(headless.last_item_count());
}
BENCHMARK(BM_TableFrame108Cards)->Unit(benchmark::kMicrosecond);

}  // namespace
