// The statistics and the score history that a finished match leaves in the
// settings store, and the count of settled hands behind the review prompt.
#include "rules/game_manager/statistiche_partita.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services_for_tests.h"
#include "platform/settings_store.h"
#include "rules/fine_partita.h"
#include "rules/storico_punteggi.h"

namespace {

using rules::esito_partita;
using Campi = std::vector<std::string>;

class StatisticheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
};

TEST_F(StatisticheTest, WonAndLostMatchesUpdateStatisticsAndHistory) {
    auto& store = platform::settings();
    const auto primo = rules::local_history_record(505, 480, "07/03/2026 09:05", {"Rossi"});
    auto r = rules::registra_fine_partita(store, esito_partita::vinta, primo);
    EXPECT_TRUE(r.salvate);
    EXPECT_EQ(r.punti_classifica, 10);
    EXPECT_EQ(store.get_int("punti_classifica"), 10);
    EXPECT_EQ(store.get_int("partite_vinte"), 1);
    EXPECT_FALSE(store.has_key("partite_perse"));

    // A loss from 5 goes below zero; the new record goes in front.
    store.set_int("punti_classifica", 5);
    const auto secondo =
        rules::local_history_record(480, 620, "08/03/2026 10:00", {"Neri; il, terzo"});
    r = rules::registra_fine_partita(store, esito_partita::persa, secondo);
    EXPECT_EQ(r.punti_classifica, -5);
    EXPECT_EQ(store.get_int("partite_perse"), 1);
    EXPECT_EQ(store.get_int("partite_vinte"), 1);

    // A match that goes on leaves everything as it was.
    r = rules::registra_fine_partita(store, esito_partita::in_corso, ";1,2,x,y");
    EXPECT_EQ(r.punti_classifica, -5);

    // Read back from a reopened store, as the score list does.
    platform::close_settings();
    const auto storico = platform::settings().get_string("Scores");
    EXPECT_EQ(storico, secondo + primo);
    const auto records = rules::leggi_storico(storico);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (Campi{"480", "620", "08/03/2026 10:00", "Neri; il, terzo"}));
    EXPECT_EQ(records[1], (Campi{"505", "480", "07/03/2026 09:05", "Rossi"}));
    EXPECT_EQ(platform::settings().get_int("punti_classifica"), -5);
}

TEST_F(StatisticheTest, ReviewPromptAfterTheScheduledSettledHands) {
    auto& store = platform::settings();
    std::vector<int> chieste;
    for (int i = 1; i <= 30; ++i) {
        const int n = rules::conta_smazzata_chiusa(store);
        EXPECT_EQ(n, i);
        if (rules::chiedi_recensione(n)) chieste.push_back(n);
    }
    EXPECT_EQ(chieste, (std::vector<int>{2, 3, 5, 8, 10, 12, 14, 17, 21}));
    EXPECT_EQ(store.get_int("numero_partite_giocato"), 30);
}

}  // namespace
