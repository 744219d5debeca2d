/*
 * Checks whether the computer takes the discard pile or draws from the stock, and for which
 * reason. Each table row is turned from short notation into pile, melds and hand by carte and
 * giocate, then passed to computer_pesca_o_raccoglie. The reasons form groups A to D and the first
 * that applies wins, so a row may also satisfy a later one. A second test follows the reason into
 * the log.
 */
#include "computer/decisione_pesca.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "tests/computer/tavolo_simulato.h"

namespace {

using computer::computer_pesca_o_raccoglie;
using M = computer::motivo_pesca;

// Cards are written as value and suit letter, with X1 and X2 for the jokers, H for an ace above
// the king and a trailing ' for the blue deck's copy.
struct Caso {
    const char* nome;
    const char* pozzo;
    const char* giocate_nord;
    const char* mano;
    bool pozzetto;
    bool reale;
    M atteso;
};

// The order of groups shows in the pair rows: 9P 9Q' with a 9 on the pile would also make three
// 9s, yet a two-card pile gives C_coppia. With five cards on the pile and no pot that reason drops
// out and D_tris is reached. The reale rows reach neither, since sets do not count there.
const Caso casi[] = {
    // A: the pile against nord's melds.
    {"a 2 anywhere in the pile", "5F 2P KQ", "", "9F 4P", false, false, M::A_matta},
    {"a joker", "X1", "", "9F 4P", false, false, M::A_matta},
    {"a 2 in the reale game", "5F 2P", "", "9F 4P", false, true, M::A_matta},
    {"above a run", "10C", "9C 8C 7C", "KQ 4P", false, false, M::A_sopra_sequenza},
    {"below a run", "6C", "9C 8C 7C", "KQ 4P", false, false, M::A_sotto_sequenza},
    {"other suit fits no run", "10P", "9C 8C 7C", "KQ 4F", false, false, M::nessuno},
    {"high ace run below", "JC", "HC KC QC", "KQ 4P", false, false, M::A_sotto_sequenza},
    {"trailing wild moves up", "JC", "9C 8C X1", "KQ 4P", false, false, M::A_jolly_sale},
    {"takes the wild's place", "7C", "9C 8C X1", "KQ 4P", false, false, M::A_posto_del_jolly},
    {"goes below the wild", "6C", "9C 8C 2P", "KQ 4P", false, false, M::A_sotto_il_jolly},
    {"fills the run's only gap", "7C", "9C 8C 2P 6C", "KQ 4P", false, false, M::A_buco_sequenza},
    {"joins a set", "7Q", "7C 7P 7F", "KQ 9F 4P", false, false, M::A_combinazione},
    {"no set in the reale game", "7Q", "7C 7P 7F", "KQ 9F 4P", false, true, M::nessuno},
    {"the second pile card matches", "KP 10C", "9C 8C 7C", "5Q 4F", false, false,
     M::A_sopra_sequenza},
    // B: the pile against runs in the hand.
    {"ace above a king-queen", "AC", "", "KC QC 5F", false, false, M::B_asso_sopra_re},
    {"fills the hand's gap", "6Q", "", "5Q 7Q 9F", false, false, M::B_buco_in_mano},
    {"below a hand run", "7P", "", "9P 8P KF", false, false, M::B_sotto_sequenza},
    {"above a hand run", "10P", "", "9P 8P KF", false, false, M::B_sopra_sequenza},
    {"repeated 7: no gap, but a run with the pile", "6Q", "", "5Q 7Q 7Q' 9F", false, false,
     M::D_sequenza},
    // C: a natural pair and a third on the pile.
    {"pair, small pile", "9C 4F", "", "9P 9Q' KF", false, false, M::C_coppia},
    {"pair, pot held", "9C 4F 6P JQ 8C", "", "9P 9Q' KF", true, false, M::C_coppia},
    {"pair, big pile, no pot: three 9s", "9C 4F 6P JQ 8C", "", "9P 9Q' KF", false, false,
     M::D_tris},
    {"pair in the reale game", "9C 4F", "", "9P 9Q' KF", false, true, M::nessuno},
    // D: hand and pile together.
    {"three 5s in the hand", "9F", "", "5C 5P 5F KQ", false, false, M::D_tris},
    {"three 5s in the reale game", "9F", "", "5C 5P 5Q' KQ", false, true, M::nessuno},
    {"a run of three in the hand", "KF", "", "4C 5C 6C", false, true, M::D_sequenza},
    {"4 5 5 6 splits into two short runs", "KF", "", "4C 5C 5C' 6C", false, false, M::nessuno},
    {"nothing: draw from the stock", "KF 9P", "JC 10C 9C", "4C 6Q 8P", false, false, M::nessuno},
    {"empty pile", "", "JC 10C 9C", "4C 6Q 8P", false, false, M::nessuno},
};

TEST(DecisionePesca, FirstReasonTakesThePile) {
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto pozzo = carte(c.pozzo);
        const auto g = giocate(c.giocate_nord);
        const auto mano = carte(c.mano);
        const auto d = computer_pesca_o_raccoglie(pozzo, g, mano, c.pozzetto, c.reale);
        EXPECT_EQ(d.motivo, c.atteso) << computer::nome_motivo(d.motivo);
        // 1 takes the pile and 0 draws from the stock, so each reason except nessuno must come
        // with 1.
        EXPECT_EQ(d.scelta, c.atteso == M::nessuno ? 0 : 1);
    }
}

TEST(DecisionePesca, WritesTheReasonToTheLog) {
    // Entries left by earlier tests could satisfy the check below, so the log is emptied first.
    platform::log::reset();
    const auto pozzo = carte("X2");
    computer_pesca_o_raccoglie(pozzo, {}, {}, false, false);
    EXPECT_TRUE(platform::log::contains(computer::nome_motivo(M::A_matta)));
}

}  // namespace
