// Many seeded matches against the computer on the fast headless clock, the
// table's invariants checked after every frame: no card lost or doubled, the
// local hand model in step with the hand, no crash and no turn stuck past its
// frame budget. The matches are split in batches that run as separate tests;
// the sanitizer build runs only the first batches. Some seeds are played
// again skipping the frames in which nothing is due, to the same end.
//
// The environment can widen the soak: BURRACO_SOAK_FIRST_SEED (default 0),
// BURRACO_SOAK_COUNT (default 25 per batch) and BURRACO_SOAK_VARIANT
// ("classic" or "reale"; unset, every fourth seed plays reale). The seeds
// first .. first + count - 1 are shared out among the batches; each batch
// prints a line for every broken match and one summary line.
#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "menu/servizi_tavolo.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "table/level1_scene.h"
#include "tests/table/ciclo_fixture.h"
#include "tests/table/partita_scriptata.h"

namespace table_test {
namespace {

constexpr int partite_per_lotto = 25;
#ifdef BURRACO_SOAK_BATCHES
constexpr int lotti = BURRACO_SOAK_BATCHES;
#else
constexpr int lotti = 8;
#endif
// A quarter of a second per frame: the same waits and flights in a fifteenth of
// the frames.
constexpr double passo_veloce = 0.25;
// Matches played both ways, at the step of a device, in batches as above.
constexpr int partite_per_salto = 3;
#ifdef BURRACO_SOAK_BATCHES
constexpr int lotti_salto = 1;
#else
constexpr int lotti_salto = 4;
#endif

bool reale_per_seme(std::uint64_t seme) {
    return seme % 4 == 3;
}

// The soak's table for one seed: a new engine (stepping `passo` seconds a
// frame) with the match loaded.
std::unique_ptr<platform::Engine> prepara(std::uint64_t seme, double passo,
                                          const std::string& cartella, bool reale) {
    platform::reset_process_state();
    platform::reset_services_for_tests(cartella);
    platform::log::set_echo(false);
    menu::collega_tavolo();
    auto engine = std::make_unique<platform::Engine>(nullptr, passo);
    level1::registra_scena(*engine);
    engine->register_scene("menu_scene", [](platform::Scene& s) { s.create("menu"); });

    GameManager::numero_di_giocatori_totali = 2;
    GameManager::contro_computer = true;
    GameManager::giocatore_attivo = 1;
    GameManager::posizione_al_tavolo = static_cast<int>(seme % 3);  // stale or none
    GameManager::burracoreale = reale;
    // Short matches: most end with their first hand, some go on.
    GameManager::punteggio_finale_obbiettivo = 300;
    GameManager::autoreorder = seme % 2 == 0;
    GameManager::deck_string = common::unisci_deck_string(mazzo_del_seme(seme, reale));
    engine->set_screen_size({1080, 1920});
    engine->load_scene("level1");
    return engine;
}

// The seeds and the variant of a soak run.
struct campagna {
    std::uint64_t primo_seme = 0;
    std::uint64_t partite = partite_per_lotto * lotti;
    std::optional<bool> reale;  // none: by seed
    std::string errore;         // a variable that does not parse
};

std::optional<std::uint64_t> numero(std::string_view s) {
    std::uint64_t n = 0;
    const auto [fine, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (s.empty() || ec != std::errc{} || fine != s.data() + s.size()) return std::nullopt;
    return n;
}

campagna campagna_dall_ambiente() {
    campagna c;
    if (const char* v = std::getenv("BURRACO_SOAK_FIRST_SEED")) {
        if (const auto n = numero(v))
            c.primo_seme = *n;
        else
            c.errore = std::string("BURRACO_SOAK_FIRST_SEED is not a number: ") + v;
    }
    if (const char* v = std::getenv("BURRACO_SOAK_COUNT")) {
        if (const auto n = numero(v))
            c.partite = *n;
        else
            c.errore = std::string("BURRACO_SOAK_COUNT is not a number: ") + v;
    }
    if (const char* v = std::getenv("BURRACO_SOAK_VARIANT")) {
        const std::string_view s = v;
        if (s == "classic")
            c.reale = false;
        else if (s == "reale")
            c.reale = true;
        else if (!s.empty())
            c.errore = std::string("BURRACO_SOAK_VARIANT is neither classic nor reale: ") + v;
    }
    return c;
}

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, SeededMatchesKeepEveryCardInOnePlace) {
    const campagna c = campagna_dall_ambiente();
    ASSERT_EQ(c.errore, "");
    const auto lotto = static_cast<std::uint64_t>(GetParam());
    // Rounded up, so that a short run fills the first batches.
    const std::uint64_t da = c.primo_seme + (c.partite * lotto + lotti - 1) / lotti;
    const std::uint64_t a = c.primo_seme + (c.partite * (lotto + 1) + lotti - 1) / lotti;
    if (da == a) GTEST_SKIP() << "no seed for this batch";

    int partite = 0, finite = 0, mani = 0, combinazioni = 0, guasti = 0;
    std::int64_t frame = 0;
    for (std::uint64_t seme = da; seme < a; ++seme) {
        SCOPED_TRACE("seme " + std::to_string(seme));
        const bool reale = c.reale.value_or(reale_per_seme(seme));
        auto engine = prepara(seme, passo_veloce, "SoakTest." + std::to_string(lotto), reale);

        // No seat may hold the turn for two minutes of play.
        const auto budget = static_cast<std::int64_t>(120 / passo_veloce);
        partita_scriptata partita(*engine, seme, /*controlla_ogni_frame=*/true, budget);
        const esito_partita e = partita.gioca(static_cast<std::int64_t>(3600 / passo_veloce));
        ++partite;
        frame += e.frame;
        mani += e.smazzate;
        combinazioni += e.combinazioni;
        if (e.finita) ++finite;
        EXPECT_EQ(e.guasto, "") << "frame " << e.frame << (reale ? " reale" : " classic");
        EXPECT_FALSE(e.bloccata) << "frame " << e.frame;
        EXPECT_FALSE(e.abbandono) << "frame " << e.frame << " turni " << e.turni;
        if (e.guasto.empty() && !e.bloccata && !e.abbandono) continue;
        std::cout << "soak broken: seed " << seme << (reale ? " reale" : " classic") << " frame "
                  << e.frame << ": "
                  << (!e.guasto.empty() ? e.guasto
                      : e.bloccata      ? std::string("a turn outlasted its frames")
                                        : std::string("the table gave up"))
                  << "\n";
        // The table's log of the first broken match of the batch; the later
        // ones are only counted.
        if (guasti++ == 0)
            for (const auto& r : platform::log::lines()) std::cerr << r << "\n";
    }
    std::cout << "soak batch " << lotto << ": seeds " << da << ".." << a - 1 << ", " << partite
              << " matches, " << finite << " finished, " << mani << " hands, " << frame
              << " frames, " << guasti << " broken\n";
    EXPECT_EQ(finite + guasti, partite);
    EXPECT_GE(mani, partite);
    // The local player's melds were played too (a batch of a few seeds, as
    // when one seed is replayed, may have none).
    if (partite >= partite_per_lotto) {
        EXPECT_GT(combinazioni, 0);
    }
}

// How a match ended, and every card of the table where it lies then.
std::string stato_finale(platform::Engine& engine, const esito_partita& e) {
    std::ostringstream out;
    out << "frame " << engine.clock().frame() << " finita " << e.finita << " bloccata "
        << e.bloccata << " abbandono " << e.abbandono << " mani " << e.smazzate << " turni "
        << e.turni << " combinazioni " << e.combinazioni << " guasto '" << e.guasto << "'\n";
    if (engine.scene().name() != "level1") return out.str();
    const auto* gm = engine.scene().find_with_tag("GameController")->get_component<GameManager>();
    out << "punti " << gm->punti_giocatore_sud << " " << gm->punti_giocatore_nord << "\n";
    out << std::fixed << std::setprecision(2);
    for (platform::SceneObject* c : engine.scene().find_all_with_tag("Card")) {
        const platform::Vec2 p = c->rect().world_position();
        out << c->name() << " in " << c->parent()->name() << " #" << c->sibling_index() << " at "
            << p.x << "," << p.y << "\n";
    }
    return out.str();
}

// Skipping the frames in which nothing is due plays the match of stepping
// every frame, at the step of a device.
class SaltoTest : public ::testing::TestWithParam<int> {};

TEST_P(SaltoTest, SkippingIdleFramesEndsEachMatchAsSteppingEveryFrame) {
    constexpr double passo = 1.0 / 60.0;
    const auto budget = static_cast<std::int64_t>(120 / passo);
    for (int k = 0; k < partite_per_salto; ++k) {
        const std::uint64_t seme = static_cast<std::uint64_t>(GetParam() * 100 + k);
        SCOPED_TRACE("seme " + std::to_string(seme));
        std::string stati[2];
        std::int64_t eseguiti[2] = {0, 0};
        for (int salta = 0; salta < 2; ++salta) {
            auto engine = prepara(seme, passo, "SaltoTest." + std::to_string(GetParam()),
                                  reale_per_seme(seme));
            partita_scriptata partita(*engine, seme, /*controlla_ogni_frame=*/true, budget,
                                      /*posa_combinazioni=*/true, salta == 1);
            const esito_partita e = partita.gioca(static_cast<std::int64_t>(3600 / passo));
            EXPECT_TRUE(e.finita);
            EXPECT_EQ(e.guasto, "");
            stati[salta] = stato_finale(*engine, e);
            eseguiti[salta] = e.frame_eseguiti;
        }
        EXPECT_EQ(stati[1], stati[0]);
        EXPECT_LT(eseguiti[1], eseguiti[0] / 2);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Lotti, SoakTest, ::testing::Range(0, lotti));
INSTANTIATE_TEST_SUITE_P(Lotti, SaltoTest, ::testing::Range(0, lotti_salto));

}  // namespace
}  // namespace table_test
