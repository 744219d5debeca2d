// A whole online match, end to end: two burraco-giocatore processes whose
// scripted players play as the computer would ("bravo"), against the real
// server on loopback behind
// the test proxy, from the lobby launch to the match's target (505). Beside
// it, in the same run, the reference: a whole match of the cycle tests'
// player against the computer in one process, whose game seconds per turn
// set against the online ones tell what an online turn costs in polls and
// replays. Also reported:
// wall time, the speed-up each device kept, the requests per turn and the
// devices' CPU seconds per game minute. The devices must agree after every
// turn, or the benchmark fails.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "menu/network_manager.h"
#include "menu/scena_menu.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"
#include "tests/e2e/regia.h"
#include "tests/table/partita_scriptata.h"

namespace {

constexpr double speedup = 20;
// Game seconds per turn of the reference, run first.
double riferimento_per_turno = 0;

double cpu_dei_figli() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec +
           r.ru_stime.tv_usec / 1e6;
}

// The reference: the cycle tests' player against the computer, one
// process, every frame stepped, game time only.
void BM_ReferenceMatchAgainstTheComputer(benchmark::State& state) {
    double turni = 0, secondi = 0;
    std::uint64_t seme = 1;
    for (auto _ : state) {
        platform::reset_process_state();
        platform::reset_services_for_tests("online_match_bench_reference");
        platform::log::set_echo(false);
        platform::Engine engine;
        level1::registra_scena(engine);
        menu::registra_scena(engine);
        engine.set_screen_size({1080, 1920});
        platform::random::seed(seme);
        engine.load_scene(menu::nome_scena);
        engine.step_seconds(0.6);
        NetworkManager::instance->singlePlayer("");
        table_test::partita_scriptata partita(engine, seme, false, 60 * 120);
        const table_test::esito_partita e = partita.gioca(4 * 3600 * 60);
        // Each local discard is one turn and the computer's reply another.
        turni += 2.0 * e.turni;
        secondi += static_cast<double>(e.frame) / 60;
        ++seme;
    }
    riferimento_per_turno = turni > 0 ? secondi / turni : 0;
    state.counters["game_s_per_turn"] = riferimento_per_turno;
}
BENCHMARK(BM_ReferenceMatchAgainstTheComputer)->Iterations(3)->Unit(benchmark::kSecond);

void BM_OnlineMatchToItsEnd(benchmark::State& state) {
    for (auto _ : state) {
        const double cpu_prima = cpu_dei_figli();
        const auto t0 = std::chrono::steady_clock::now();
        e2e::regia r("online_match_bench", speedup);
        const std::string t = r.tavolo(2);
        r.avvia("p1", "Anna", t, 1, 2, "bravo");
        r.avvia("p2", "Bruno", t, 2, 2, "bravo");
        if (!r.attendi_tutti(3600)) {
            state.SkipWithError("the match did not end in an hour");
            return;
        }
        const double reale =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (const std::string d = r.disaccordo(); !d.empty()) {
            state.SkipWithError(("the devices disagree: " + d).c_str());
            return;
        }
        int mani = 0;
        bool finita = true;
        for (const auto& d : r.dispositivi()) {
            finita = finita && d->uscito == 0;
            int m = 0;
            for (const auto& riga : d->righe()) m += riga.tipo == "fine_mano";
            mani = std::max(mani, m);
        }
        const int turni = r.turni_comuni();
        const double gioco = reale * speedup;
        const double richieste = static_cast<double>(r.proxy().passaggi().size());
        state.counters["finished"] = finita ? 1 : 0;
        state.counters["hands"] = mani;
        state.counters["turns"] = turni;
        state.counters["wall_s"] = reale;
        state.counters["game_s_per_turn"] = turni > 0 ? gioco / turni : 0;
        if (riferimento_per_turno > 0 && turni > 0)
            state.counters["turn_ratio_to_reference"] = gioco / turni / riferimento_per_turno;
        state.counters["requests_per_turn"] = turni > 0 ? richieste / turni : 0;
        state.counters["device_cpu_s_per_game_min"] =
            (cpu_dei_figli() - cpu_prima) / 2 / (gioco / 60);
    }
}
BENCHMARK(BM_OnlineMatchToItsEnd)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
