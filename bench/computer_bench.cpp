// One computer turn without the scene's waits: the draw decision, the whole
// melding pass (every search called until it stops laying) and the discard
// choice, over seeded mid-hand positions.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "computer/decisione_pesca.h"
#include "computer/passata_combinazioni.h"
#include "computer/scelta_scarto.h"
#include "platform/log.h"
#include "tests/computer/tavolo_simulato.h"

namespace {

struct posizione {
    std::vector<carta> pozzo;
    std::vector<carta> mano_nord;
    std::vector<std::vector<carta>> giocate_nord;
    std::vector<std::vector<carta>> giocate_sud;
    carta prima_del_mazzo;
    bool reale = false;
};

// Melds that a side could have laid by now: a pass over a few of its cards.
std::vector<std::vector<carta>> giocate_da(std::vector<carta> carte, bool reale) {
    computer::stato_nord lato{std::move(carte)};
    std::vector<std::vector<carta>> tavolo;
    passata_senza_attese(lato, tavolo, reale);
    return tavolo;
}

// Mid-hand: about 12 cards in nord's hand, a pile of 3 to 10, some melds on
// both sides.
std::vector<posizione> posizioni() {
    std::mt19937 rng(1226);
    std::vector<posizione> out;
    for (int k = 0; k < 64; ++k) {
        posizione p;
        p.reale = k % 4 == 3;
        const auto codici = common::GenerateDeck(p.reale);
        std::vector<carta> mazzo;
        for (const auto& c : codici) mazzo.push_back(*common::carta_da_codice(c));
        for (std::size_t i = mazzo.size() - 1; i > 0; --i)
            std::swap(mazzo[i], mazzo[rng() % (i + 1)]);
        auto prendi = [&](std::size_t n) {
            std::vector<carta> r(mazzo.end() - static_cast<long>(n), mazzo.end());
            mazzo.resize(mazzo.size() - n);
            return r;
        };
        p.mano_nord = prendi(10 + rng() % 5);
        p.pozzo = prendi(3 + rng() % 8);
        p.giocate_nord = giocate_da(prendi(16), p.reale);
        p.giocate_sud = giocate_da(prendi(16), p.reale);
        p.prima_del_mazzo = prendi(1).front();
        out.push_back(std::move(p));
    }
    return out;
}

void BM_turno_computer(benchmark::State& state) {
    platform::log::set_echo(false);
    const auto tutte = posizioni();
    std::size_t i = 0, pozzi = 0, giocate = 0;
    for (auto _ : state) {
        const posizione& p = tutte[i++ % tutte.size()];
        const auto d = computer::computer_pesca_o_raccoglie(p.pozzo, p.giocate_nord, p.mano_nord,
                                                            false, p.reale);
        computer::stato_nord nord{p.mano_nord};
        auto& mano = nord.ottobre22_carte_mano_computer;
        if (d.scelta != 0) {
            mano.insert(mano.end(), p.pozzo.begin(), p.pozzo.end());
            ++pozzi;
        } else {
            mano.push_back(p.prima_del_mazzo);
        }
        auto tavolo = p.giocate_nord;
        for (const auto& c : passata_senza_attese(nord, tavolo, p.reale))
            giocate += c.esito.giocate.size();
        auto s = computer::computer_scarta_carta(mano, p.giocate_sud, true, {}, p.reale);
        benchmark::DoNotOptimize(s);
        // The debug log keeps every line; keep it from growing without bound.
        if ((i & 255) == 0) platform::log::reset();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    const auto n = static_cast<double>(state.iterations());
    state.counters["pile_taken_share"] = static_cast<double>(pozzi) / n;
    state.counters["melds_per_turn"] = static_cast<double>(giocate) / n;
}
BENCHMARK(BM_turno_computer)->Unit(benchmark::kMicrosecond);

}  // namespace
