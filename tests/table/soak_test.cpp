// Many seeded matches against the computer on the fast headless clock, the
// table's invariants checked after every frame: no card lost or doubled, the
// local hand model in step with the hand, no crash and no turn stuck past its
// frame budget. The matches are split in batches that run as separate tests;
// the sanitizer build runs only the first batches.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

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

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, SeededMatchesKeepEveryCardInOnePlace) {
    int finite = 0, mani = 0, combinazioni = 0;
    for (int k = 0; k < partite_per_lotto; ++k) {
        const std::uint64_t seme = static_cast<std::uint64_t>(GetParam() * 1000 + k);
        SCOPED_TRACE("seme " + std::to_string(seme));
        platform::reset_process_state();
        platform::reset_services_for_tests("SoakTest." + std::to_string(GetParam()));
        platform::log::set_echo(false);
        menu::collega_tavolo();
        platform::Engine engine(nullptr, passo_veloce);
        level1::registra_scena(engine);
        engine.register_scene("menu_scene", [](platform::Scene& s) { s.create("menu"); });

        GameManager::numero_di_giocatori_totali = 2;
        GameManager::contro_computer = true;
        GameManager::giocatore_attivo = 1;
        GameManager::posizione_al_tavolo = static_cast<int>(seme % 3);  // stale or none
        GameManager::burracoreale = seme % 4 == 3;
        // Short matches: most end with their first hand, some go on.
        GameManager::punteggio_finale_obbiettivo = 300;
        GameManager::autoreorder = seme % 2 == 0;
        GameManager::deck_string =
            common::unisci_deck_string(mazzo_del_seme(seme, GameManager::burracoreale));
        engine.set_screen_size({1080, 1920});
        engine.load_scene("level1");

        // No seat may hold the turn for two minutes of play.
        const auto budget = static_cast<std::int64_t>(120 / passo_veloce);
        partita_scriptata partita(engine, seme, /*controlla_ogni_frame=*/true, budget);
        const esito_partita e = partita.gioca(static_cast<std::int64_t>(3600 / passo_veloce));
        EXPECT_EQ(e.guasto, "");
        if (!e.guasto.empty())
            for (const auto& r : platform::log::lines()) std::cerr << r << "\n";
        EXPECT_FALSE(e.bloccata) << "frame " << e.frame;
        EXPECT_FALSE(e.abbandono) << "frame " << e.frame << " turni " << e.turni;
        if (e.abbandono)
            for (const auto& r : platform::log::lines()) std::cerr << r << "\n";
        if (e.finita) ++finite;
        mani += e.smazzate;
        combinazioni += e.combinazioni;
        if (HasFailure()) return;
    }
    EXPECT_EQ(finite, partite_per_lotto);
    EXPECT_GE(mani, partite_per_lotto);
    EXPECT_GT(combinazioni, 0);  // the local player's melds were played too
}

INSTANTIATE_TEST_SUITE_P(Lotti, SoakTest, ::testing::Range(0, lotti));

}  // namespace
}  // namespace table_test
