// Meld analyses per second over a spread of legal and illegal groups of 3 to
// 14 cards, new melds and extensions alike.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/log.h"
#include "rules/analisi_combinazioni.h"

namespace {

struct gruppo {
    std::vector<carta> posate;
    std::vector<carta> esistente;
    bool reale;
};

const char* const semi[] = {"fiori", "quadri", "cuori", "picche"};
const char* const colori[] = {"rosso", "blue"};

// Runs (clean, with a wild card at the end or in a gap), sets, and near
// misses: a repeated value, two wild cards, a second suit, a wide gap.
std::vector<gruppo> gruppi() {
    std::mt19937 rng(7);
    std::vector<gruppo> out;
    for (int k = 0; k < 512; ++k) {
        const char* seme = semi[rng() % 4];
        const int n = 3 + static_cast<int>(rng() % 12);
        std::vector<carta> g;
        if (k % 4 == 3) {  // a set
            const int v = 3 + static_cast<int>(rng() % 11);
            for (int i = 0; i < std::min(n, 8); ++i) g.emplace_back(v, semi[i % 4], colori[i / 4]);
        } else {
            const int top = std::min(13, n + static_cast<int>(rng() % (14 - std::min(n, 13))));
            for (int i = 0; i < n && top - i >= 1; ++i)
                g.emplace_back(top - i, seme, colori[rng() % 2]);
        }
        switch (rng() % 6) {
            case 0:
                g[rng() % g.size()] = carta(15, "jolly1", "rosso");
                break;
            case 1:
                g[rng() % g.size()] = carta(2, semi[rng() % 4], "blue");
                break;
            case 2:  // two wild cards
                g.back() = carta(15, "jolly2", "blue");
                g.front() = carta(2, semi[rng() % 4], "rosso");
                break;
            case 3:  // a stranger
                g[rng() % g.size()] =
                    carta(static_cast<int>(1 + rng() % 13), semi[rng() % 4], "rosso");
                break;
            default:
                break;
        }
        std::shuffle(g.begin(), g.end(), rng);
        gruppo gr;
        gr.reale = rng() % 2;
        const std::size_t split = k % 3 == 0 ? g.size() : 1 + rng() % g.size();
        gr.posate.assign(g.begin(), g.begin() + static_cast<long>(split));
        gr.esistente.assign(g.begin() + static_cast<long>(split), g.end());
        out.push_back(std::move(gr));
    }
    return out;
}

void BM_ottobre22_analizzo_combinazioni(benchmark::State& state) {
    platform::log::set_echo(false);
    const auto g = gruppi();
    std::size_t i = 0, accettati = 0;
    for (auto _ : state) {
        const auto& gr = g[i++ % g.size()];
        auto r = rules::ottobre22_analizzo_combinazioni(gr.posate, gr.esistente, gr.reale);
        accettati += r.sorted_list.has_value();
        benchmark::DoNotOptimize(r);
        // The debug log keeps every line; keep it from growing without bound.
        if ((i & 1023) == 0) platform::log::reset();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["accepted_share"] =
        static_cast<double>(accettati) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ottobre22_analizzo_combinazioni);

}  // namespace
