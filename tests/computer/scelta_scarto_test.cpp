/*
 * Pins down two functions of the computer's discard choice: whether a card would extend melds
 * already laid, and which card of a hand goes to the pile or which pot is taken once the hand is
 * empty. Hands and melds are written in short notation and parsed by carte and giocate. The first
 * two tests walk a table of rows and trace each one, so a failure names its row.
 */
#include "computer/scelta_scarto.h"

#include <gtest/gtest.h>

#include "tests/computer/tavolo_simulato.h"

namespace {

using computer::carta_utile_giocatore;
using computer::computer_scarta_carta;
using T = computer::scelta_scarto::tipo;

struct CasoUtile {
    const char* giocate_sud;
    const char* carta;
    bool reale;
    bool utile;
};

TEST(CartaUtileGiocatore, CardsTheLocalPlayerCouldAdd) {
    const CasoUtile casi[] = {
        {"9C 8C 7C", "10C", false, true},  // one above the top
        {"9C 8C 7C", "6C", false, true},   // one below the bottom
        {"9C 8C 7C", "10P", false, false},
        {"9C 8C 7C", "JC", false, false},
        {"9C 8C 2C", "7C", false, true},  // below the card above a trailing 2
        {"9C 8C 2C", "AC", false, true},  // one below the 2 itself
        {"9C 8C 2P", "7C", false, true},
        {"7C 7P 7F", "7Q'", false, true},  // joins the set
        {"7C 7P 7F", "7Q'", true, false},
        {"7C 7P 7F", "8C", false, true},  // one above the first card, as if a run
        {"7C 7P 7F", "6F", false, true},  // one below the last card
        {"5Q 4Q 3Q | 9C 8C 7C", "10C", false, true},
        {"HC KC QC", "AC", false, false},  // plain values: an ace is 1
        {"", "10C", false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.giocate_sud) + " + " + c.carta);
        const auto g = giocate(c.giocate_sud);
        // KF fills index 0 and the card under test sits at index 1, so a result based on the first
        // card instead of the index passed would show up in the rows.
        const auto mano = carte(std::string("KF ") + c.carta);
        EXPECT_EQ(carta_utile_giocatore(mano, 1, g, c.reale), c.utile);
    }
}

struct CasoScarto {
    const char* nome;
    const char* mano;
    const char* giocate_sud;
    std::size_t indice;
};

// The search starts at index 0 and skips at most seven times, wrapping at the end of the hand.
// With three unusable cards, seven steps give 7 mod 3 = 1. In the longer hand they end on index 7,
// the 2Q, so the KF at index 8 is not reached.
TEST(ComputerScartaCarta, FirstCardNeitherWildNorUseful) {
    const CasoScarto casi[] = {
        {"skips the 2", "2P 9C KF", "", 1},
        {"skips cards that extend the local run", "10C 6C 10P", "9C 8C 7C", 2},
        {"wraps round and stops after 7 skips: 3 cards", "2P X1 10C", "9C 8C 7C", 1},
        {"stops after 7 skips: 8 cards", "2P X1 2C 10C 6C 2F' X2 2Q KF", "9C 8C 7C", 7},
        {"a single joker is discarded", "X1", "", 0},
        {"a single useful card is discarded", "10C", "9C 8C 7C", 0},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto mano = carte(c.mano);
        const auto s = computer_scarta_carta(mano, giocate(c.giocate_sud), true, {}, false);
        EXPECT_EQ(s.azione, T::scarta);
        EXPECT_EQ(s.indice, c.indice);
    }
}

TEST(ComputerScartaCarta, EmptyHandTakesThePotOnTheFly) {
    auto s = computer_scarta_carta({}, {}, true, {}, false);
    EXPECT_EQ(s.azione, T::pozzetto_al_volo);
    EXPECT_EQ(s.pozzetto, 2);
    // Pot 2 is preferred while it is free, and pot 1 is the answer once pot 2 is marked as taken.
    rules::stato_pozzetti sud_ha_il_2;
    sud_ha_il_2.pozzetto_numero_2_preso = true;
    s = computer_scarta_carta({}, {}, true, sud_ha_il_2, false);  // sud already holds pot 2
    EXPECT_EQ(s.pozzetto, 1);
}

TEST(ComputerScartaCarta, NothingBeforeTheDraw) {
    const auto mano = carte("9C KF");
    EXPECT_EQ(computer_scarta_carta(mano, {}, false, {}, false).azione, T::nessuna);
    // An empty hand before the draw must not take a pot, unlike the same hand after it.
    EXPECT_EQ(computer_scarta_carta({}, {}, false, {}, false).azione, T::nessuna);
}

}  // namespace
