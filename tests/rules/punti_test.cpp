/*
 * Checks the points of single cards, the bonus for each class of burraco, and the total a side has
 * on the table, which adds the two over its melds. The boolean argument selects the variant that
 * has its own bonuses for long clean runs. The constants below name the burraco classes for the
 * tests.
 */
#include "rules/punti.h"

#include <gtest/gtest.h>

namespace {

using rules::bandiere_burraco;
using rules::bonus_burraco;
using rules::calcolo_punteggio_singola_carta;
using rules::lista_punti;
using rules::punteggio_tutte_le_liste;

constexpr bandiere_burraco nessuno{};
constexpr bandiere_burraco pulito{true, false, false};
constexpr bandiere_burraco semipulito{false, true, false};
constexpr bandiere_burraco sporco{false, false, true};

TEST(Punti, CardPoints) {
    // An ace scores 15 as 1 or as 14, and values outside 1 to 15 score 0 instead of failing.
    const std::pair<int, int> casi[] = {{3, 5},   {7, 5},  {8, 10}, {13, 10}, {1, 15}, {14, 15},
                                        {15, 30}, {2, 20}, {0, 0},  {16, 0},  {-1, 0}};
    for (const auto& [valore, punti] : casi)
        EXPECT_EQ(calcolo_punteggio_singola_carta(valore), punti) << valore;
}

TEST(Punti, BurracoBonus) {
    EXPECT_EQ(bonus_burraco(pulito, 7, false), 200);
    EXPECT_EQ(bonus_burraco(pulito, 14, false), 200);
    EXPECT_EQ(bonus_burraco(semipulito, 8, false), 150);
    EXPECT_EQ(bonus_burraco(sporco, 7, false), 100);
    EXPECT_EQ(bonus_burraco(nessuno, 6, false), 0);
    // In this variant the length matters for a clean burraco: 14 cards give 1000, 13 give 500 and
    // 12 fall back to 200. A semi-clean one gives nothing.
    EXPECT_EQ(bonus_burraco(pulito, 14, true), 1000);
    EXPECT_EQ(bonus_burraco(pulito, 13, true), 500);
    EXPECT_EQ(bonus_burraco(pulito, 12, true), 200);
    EXPECT_EQ(bonus_burraco(semipulito, 13, true), 0);
    EXPECT_EQ(bonus_burraco(sporco, 13, true), 100);
    EXPECT_EQ(bonus_burraco(nessuno, 14, true), 0);
}

TEST(Punti, TablePointsOfASide) {
    EXPECT_EQ(punteggio_tutte_le_liste({}, false), 0);

    const lista_punti da3a9{{9, 8, 7, 6, 5, 4, 3}, pulito};
    // 9 and 8 give 20, 7 down to 3 give 25, and the clean bonus adds 200.
    EXPECT_EQ(punteggio_tutte_le_liste({&da3a9, 1}, false), 245);

    // Ace to ace: two aces 30, the 2 20, 3 to 7 25, 8 to king 60.
    const lista_punti asso_asso{{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, pulito};
    EXPECT_EQ(punteggio_tutte_le_liste({&asso_asso, 1}, true), 1135);
    const lista_punti tredici{{14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2}, pulito};
    EXPECT_EQ(punteggio_tutte_le_liste({&tredici, 1}, true), 120 + 500);

    // Wild cards count wherever they lie; the class sets the bonus.
    const std::vector<lista_punti> liste{
        {{9, 8, 7, 6, 5, 4, 3, 2}, semipulito},  // 45 + 20 + 150
        {{15, 8, 7, 6, 5, 4, 3}, sporco},        // 30 + 35 + 100
        {{5, 5, 5}, nessuno},                    // 15
    };
    EXPECT_EQ(punteggio_tutte_le_liste(liste, false), 215 + 165 + 15);
    // Reale: the semi-clean burraco earns no bonus.
    EXPECT_EQ(punteggio_tutte_le_liste(liste, true), 65 + 165 + 15);
}

}  // namespace
