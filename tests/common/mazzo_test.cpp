#include "common/mazzo.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/random.h"

namespace {

using common::dividi_deck_string;
using common::e_permutazione_del_mazzo;
using common::Genera_mazzo_mischiato;
using common::GenerateDeck;
using common::unisci_deck_string;

class Mazzo : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::log::set_echo(false);
        platform::log::reset();
    }
};

TEST_F(Mazzo, ClassicDeckOrderAndPositions) {
    const auto d = GenerateDeck(false);
    ASSERT_EQ(d.size(), 108u);
    EXPECT_EQ(d[0], "01_fiori_rosso");
    EXPECT_EQ(d[1], "01_quadri_rosso");
    EXPECT_EQ(d[4], "02_fiori_rosso");
    EXPECT_EQ(d[26], "07_cuori_rosso");
    EXPECT_EQ(d[51], "13_picche_rosso");
    EXPECT_EQ(d[52], "15_jolly1_rosso");
    EXPECT_EQ(d[53], "15_jolly2_rosso");
    EXPECT_EQ(d[54], "01_fiori_blue");
    EXPECT_EQ(d[54 + 26], "07_cuori_blue");  // the face index is the position in its half
    EXPECT_EQ(d[106], "15_jolly1_blue");
    EXPECT_EQ(d[107], "15_jolly2_blue");
    EXPECT_TRUE(e_permutazione_del_mazzo(d, false));
}

TEST_F(Mazzo, RealeDeckHasNoJokers) {
    const auto d = GenerateDeck(true);
    ASSERT_EQ(d.size(), 104u);
    EXPECT_EQ(d[51], "13_picche_rosso");
    EXPECT_EQ(d[52], "01_fiori_blue");
    EXPECT_EQ(d[103], "13_picche_blue");
    EXPECT_EQ(std::count_if(d.begin(), d.end(), [](auto& c) { return c.starts_with("15"); }), 0);
    EXPECT_TRUE(e_permutazione_del_mazzo(d, true));
    EXPECT_FALSE(e_permutazione_del_mazzo(d, false));
}

TEST_F(Mazzo, NextDeckOnlineIsEvenOddReversed) {
    const std::vector<std::string> d{"a", "b", "c", "d", "e", "f"};
    const auto r = Genera_mazzo_mischiato(d, false);
    EXPECT_EQ(r, (std::vector<std::string>{"f", "d", "b", "e", "c", "a"}));
    EXPECT_EQ(d.front(), "a");  // the input is left alone
    EXPECT_TRUE(platform::log::contains("genero mazzo mischiato"));

    const auto full = GenerateDeck(false);
    const auto next = Genera_mazzo_mischiato(full, false);
    EXPECT_EQ(next[0], full[107]);
    EXPECT_EQ(next[53], full[1]);
    EXPECT_EQ(next[54], full[106]);
    EXPECT_EQ(next[107], full[0]);
    EXPECT_TRUE(e_permutazione_del_mazzo(next, false));
}

// Against the computer exactly one code moves: the first two of the plain
// permutation, which lands at N - 15 where the deal gives it to the computer.
TEST_F(Mazzo, NextDeckAgainstComputerMovesFirstTwo) {
    for (const bool reale : {false, true}) {
        SCOPED_TRACE(reale ? "reale" : "classic");
        auto deck = GenerateDeck(reale);
        for (int hand = 0; hand < 2; ++hand) {  // twice: the hand after next too
            const auto plain = Genera_mazzo_mischiato(deck, false);
            const auto r = Genera_mazzo_mischiato(deck, true);
            ASSERT_EQ(r.size(), deck.size());
            const auto first_two = *std::find_if(plain.begin(), plain.end(),
                                                 [](auto& c) { return c.starts_with("02"); });
            EXPECT_EQ(r[deck.size() - 15], first_two);
            auto without = plain;
            without.erase(std::find(without.begin(), without.end(), first_two));
            auto r_without = r;
            r_without.erase(r_without.begin() + static_cast<long>(deck.size() - 15));
            EXPECT_EQ(r_without, without);
            EXPECT_TRUE(e_permutazione_del_mazzo(r, reale));
            deck = r;
        }
    }
}

TEST_F(Mazzo, NextDeckAgainstComputerWithoutATwoIsThePlainOrder) {
    const std::vector<std::string> d{"03_fiori_rosso", "04_fiori_rosso", "05_fiori_rosso"};
    EXPECT_EQ(Genera_mazzo_mischiato(d, true), Genera_mazzo_mischiato(d, false));
    EXPECT_TRUE(platform::log::contains("nessuna carta 02"));

    EXPECT_TRUE(Genera_mazzo_mischiato({}, true).empty());
    // Too short for position N - 15: the two goes first rather than out of range.
    const std::vector<std::string> short_deck{"02_fiori_rosso", "03_fiori_rosso"};
    EXPECT_EQ(Genera_mazzo_mischiato(short_deck, true).front(), "02_fiori_rosso");
}

// The shuffle is a function of the deck and the random source: one seed, one
// deck, every card kept; the source is the only thing that varies it.
TEST_F(Mazzo, ShuffleIsAPermutationFixedByTheSeed) {
    const auto ordinato = GenerateDeck(false);
    platform::Random a(42), b(42), c(43);
    const auto uno = common::mischia(ordinato, a);
    EXPECT_TRUE(e_permutazione_del_mazzo(uno, false));
    EXPECT_NE(uno, ordinato);
    EXPECT_EQ(common::mischia(ordinato, b), uno);
    EXPECT_NE(common::mischia(ordinato, c), uno);
    // From the last position down, each exchanged with one at or below it:
    // with two codes the source's first draw alone decides.
    platform::Random d(42), e(42);
    const bool scambia = d.range(0, 2) == 0;
    EXPECT_EQ(common::mischia({"x", "y"}, e), scambia ? (std::vector<std::string>{"y", "x"})
                                                      : (std::vector<std::string>{"x", "y"}));
    platform::Random f(1);
    EXPECT_TRUE(common::mischia({}, f).empty());
}

// The single-player deck gives the computer the last two of its shuffled
// order: that two moves to N - 15, every other code keeps its order.
TEST_F(Mazzo, LastTwoGoesWhereTheDealGivesItToTheComputer) {
    platform::Random caso(7);
    const auto mischiato = common::mischia(GenerateDeck(true), caso);
    const auto due = common::ultimo_due(mischiato);
    ASSERT_TRUE(due.has_value());
    EXPECT_TRUE(mischiato[*due].starts_with("02"));
    for (std::size_t i = *due + 1; i < mischiato.size(); ++i)
        EXPECT_FALSE(mischiato[i].starts_with("02"));

    auto r = mischiato;
    EXPECT_EQ(common::metti_al_computer(r, *due), 89u);
    EXPECT_EQ(r[89], mischiato[*due]);
    auto senza = mischiato;
    senza.erase(senza.begin() + static_cast<long>(*due));
    r.erase(r.begin() + 89);
    EXPECT_EQ(r, senza);

    EXPECT_FALSE(common::ultimo_due({"03_fiori_rosso"}).has_value());
    std::vector<std::string> corto{"a", "02_cuori_blue", "b"};
    EXPECT_EQ(common::metti_al_computer(corto, 1), 0u);
    EXPECT_EQ(corto, (std::vector<std::string>{"02_cuori_blue", "a", "b"}));
}

TEST_F(Mazzo, PermutationCheckRefusesDamagedDecks) {
    auto d = GenerateDeck(false);
    EXPECT_FALSE(e_permutazione_del_mazzo({}, false));
    auto repeated = d;
    repeated[5] = repeated[6];
    EXPECT_FALSE(e_permutazione_del_mazzo(repeated, false));
    auto shorter = d;
    shorter.pop_back();
    EXPECT_FALSE(e_permutazione_del_mazzo(shorter, false));
    auto stranger = d;
    stranger[0] = "01_fiori_verde";
    EXPECT_FALSE(e_permutazione_del_mazzo(stranger, false));
}

TEST_F(Mazzo, DeckStringSplitAndJoin) {
    const auto d = GenerateDeck(true);
    const auto s = unisci_deck_string(d);
    EXPECT_EQ(s.substr(0, 30), "01_fiori_rosso,01_quadri_rosso");
    EXPECT_NE(s.back(), ',');
    EXPECT_EQ(dividi_deck_string(s), d);

    EXPECT_TRUE(dividi_deck_string("").empty());
    EXPECT_EQ(unisci_deck_string({}), "");
    EXPECT_EQ(dividi_deck_string("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_FALSE(e_permutazione_del_mazzo(dividi_deck_string(s + ","), true));
}

}  // namespace
