// Whole matches against the computer per second, headless: the single-player
// launch with a seeded deck, then the scripted local player of the cycle
// tests (draw from the stock, discard) until a side reaches the target. The
// frame loop never waits for the clock; the first argument is the frame step
// in milliseconds (16 as on a device, 200 as the soak test runs), the second
// 1 to skip the frames in which nothing is due (the same matches, fewer
// frames stepped).
#include <benchmark/benchmark.h>

#include "menu/network_manager.h"
#include "menu/scena_menu.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"
#include "tests/table/partita_scriptata.h"

namespace {

void BM_MatchAgainstTheComputer(benchmark::State& state) {
    const double passo = static_cast<double>(state.range(0)) / 1000.0;
    const bool salta = state.range(1) != 0;
    std::uint64_t seme = 1;
    double mani = 0, frame = 0, eseguiti = 0, finite = 0;
    for (auto _ : state) {
        platform::reset_process_state();
        platform::reset_services_for_tests("match_bench");
        platform::log::set_echo(false);
        platform::Engine engine(nullptr, passo);
        level1::registra_scena(engine);
        menu::registra_scena(engine);
        engine.set_screen_size({1080, 1920});
        platform::random::seed(seme);
        // The match starts from the menu, once its settings have reached it.
        engine.load_scene(menu::nome_scena);
        engine.step_seconds(0.6);
        NetworkManager::instance->singlePlayer("");
        table_test::partita_scriptata partita(engine, seme, /*controlla_ogni_frame=*/false,
                                              static_cast<std::int64_t>(120 / passo),
                                              /*posa_combinazioni=*/true, salta);
        const table_test::esito_partita e =
            partita.gioca(static_cast<std::int64_t>(4 * 3600 / passo));
        mani += e.smazzate;
        frame += static_cast<double>(e.frame);
        eseguiti += static_cast<double>(e.frame_eseguiti);
        finite += e.finita ? 1 : 0;
        ++seme;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["matches_per_s"] = benchmark::Counter(n, benchmark::Counter::kIsRate);
    state.counters["hands_per_match"] = mani / n;
    state.counters["frames_per_match"] = frame / n;
    state.counters["frames_stepped_per_match"] = eseguiti / n;
    state.counters["finished"] = finite / n;
    state.counters["target"] = GameManager::punteggio_finale_obbiettivo;
}
BENCHMARK(BM_MatchAgainstTheComputer)
    ->Args({16, 0})
    ->Args({16, 1})
    ->Args({200, 0})
    ->MinTime(4)
    ->Unit(benchmark::kMillisecond);

}  // namespace
