/*
 * Runs the meld analysis over a table of hand-written cases and over thousands of random groups. A
 * table row gives the laid cards, the meld already on the table and the rule variant, then the
 * expected order, gap card, burraco class, wild card position and log line. Rows are written in
 * the short card notation and turned into records by carte, while breve turns results back into
 * text for comparison. The random test has no expected results and relies on
 * controlla_combinazione to judge each answer. The log is global, so it is cleared before each
 * table case, which expects exactly one line.
 */
#include "rules/analisi_combinazioni.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/log.h"
#include "tests/rules/carte_brevi.h"
#include "tests/rules/controllo_combinazione.h"

namespace {

using rules::ottobre22_analizzo_combinazioni;

// Marks a refused row in the sorted column. The other result fields of such a row must still hold
// their neutral values: no set, empty gap card, empty class and -1.
constexpr const char* none = nullptr;

struct Caso {
    const char* nome;
    const char* posate;
    const char* esistente;
    // Selects the variant in which one run may hold both aces, from the low ace to the high one.
    // The same 14 cards are refused when this is false.
    bool reale;
    // Expected: nullptr sorted = refused.
    const char* sorted;
    // True when the cards share a value, false for a run and for a refusal.
    bool set;
    const char* gap;  // "" for the empty gap card
    const char* classe;
    // Zero-based index of the wild card in the sorted list, -1 when there is none. A 2 lying at
    // its natural place does not count: in "3C 2C AC 2P" the position is 3, not 1.
    int jolly;
    const char* riga;  // the debug line of the case
};

// These lines are compared whole, so spelling and repeated words are part of the expected value.
// In the run messages "escluso" goes with runs that have no natural 2, "incluso" and "compreso"
// with runs that have one. "altro seme" means the wild 2 is of another suit, "stesso seme" that it
// is of the run's own suit.
const char* const seq_pulita = "ottobre22 ho trovato sequenza pulita";
const char* const c2 = "ottobre22 ho trovato sequenza (2 escluso) con pinella altro seme alla fine";
const char* const c3 = "ottobre22 ho trovato sequenza (2 incluso) con pinella altro seme alla fine";
const char* const c4 =
    "ottobre22 ho trovato sequenza (2 escluso) con pinella stesso seme alla fine";
const char* const c5 =
    "ottobre22 ho trovato sequenza (2 incluso) con pinella stesso seme alla fine";
// From here to c10 the wild card fills a gap inside the run, so the row also names the missing
// card: 8C 7C 2P 5C has the gap 6C.
const char* const c6 = "ottobre22 ho trovato sequenza (2 escluso) con pinella integrata altro seme";
const char* const c7 = "ottobre22 ho trovato sequenza (2 incluso) con pinella integrata altro seme";
const char* const c8 =
    "ottobre22 ho trovato sequenza (2 escluso) con pinella integrata stesso seme";
const char* const c9 =
    "ottobre22 ho trovato sequenza (2 compreso) con pinella integrata stesso seme";
const char* const c10 = "ottobre22 ho trovato sequenza con jolly integrato";
// Although the text speaks of the end, the joker is expected at index 0, above the highest card.
const char* const c11 = "ottobre22 ottobre22 ho trovato sequenza con jolly alla fine";
const char* const c12 = "ottobre22 ho trovato combinazione pulita";
const char* const c13 = "ottobre22 ho trovato combinazione sporca con jolly";
const char* const c14 = "ottobre22 ho trovato combinazione sporca con pinella";
const char* const nulla = "ottobre22 trovato nulla";

// Runs are listed from high to low, and an ace above the king is written H (value 14). Seven clean
// cards make a burraco_pulito. With a wild 2 at the end, seven cards are sporco, but eight are
// semipulito because seven clean ones remain. A wild card in a gap gives sporco even with ten
// natural cards below it, as in the row with the gap KC. Sets are ordered by value too, so a wild
// 2 follows 5s but precedes aces, and a joker comes first.
const Caso casi[] = {
    // Clean runs, high and low aces.
    {"queen king ace: ace high", "QC KC AC", "", false, "HC KC QC", false, "", "", -1, seq_pulita},
    {"ace 2 3: ace low, 2 natural", "AC 2C 3C", "", false, "3C 2C AC", false, "", "", -1,
     seq_pulita},
    {"4 3 2: 2 natural", "4C 3C 2C", "", false, "4C 3C 2C", false, "", "", -1, seq_pulita},
    {"seven clean cards", "3C 4C 5C 6C 7C 8C 9C", "", false, "9C 8C 7C 6C 5C 4C 3C", false, "",
     "burraco_pulito", -1, seq_pulita},
    {"ace 14 kept when extended", "JC", "HC KC QC", false, "HC KC QC JC", false, "", "", -1,
     seq_pulita},
    {"meld king queen jack takes the ace high", "AP", "KP QP JP", false, "HP KP QP JP", false, "",
     "", -1, seq_pulita},
    {"13 cards from 2 to the high ace", "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC", "", false,
     "HC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C", false, "", "burraco_pulito", -1, seq_pulita},
    // Wild card at the end.
    {"foreign 2 at the end", "5C 2P 6C 7C", "", false, "7C 6C 5C 2P", false, "", "", 3, c2},
    {"seven cards, wild at the end", "3C 4C 5C 6C 7C 8C 2P", "", false, "8C 7C 6C 5C 4C 3C 2P",
     false, "", "burraco_sporco", 6, c2},
    {"eight cards, wild at the end", "3C 4C 5C 6C 7C 8C 9C 2P", "", false,
     "9C 8C 7C 6C 5C 4C 3C 2P", false, "", "burraco_semipulito", 7, c2},
    {"natural card of the gap frees the foreign 2", "5C", "7C 6C 2P 4C", false, "7C 6C 5C 4C 2P",
     false, "", "", 4, c2},
    {"own 2 natural, foreign 2 at the end", "3C 2C AC 2P", "", false, "3C 2C AC 2P", false, "", "",
     3, c3},
    {"natural 2 on top, foreign 2 at the end", "2C AC 2P", "", false, "2C AC 2P", false, "", "", 2,
     c3},
    {"own 2 standing for the 4", "7C 6C 5C 2C", "", false, "7C 6C 5C 2C", false, "", "", 3, c4},
    {"own 2 below a high ace stands for the jack", "QC KC AC 2C", "", false, "HC KC QC 2C", false,
     "", "", 3, c4},
    // Two 2s of the suit, one of each deck: the red one was gathered first.
    {"two own 2s: the first to the end", "3C 2C 2C' AC", "", false, "3C 2C' AC 2C", false, "", "",
     3, c5},
    {"two own 2s: natural 2 on top", "2C 2C' AC", "", false, "2C' AC 2C", false, "", "", 2, c5},
    // Wild card filling a gap.
    {"foreign 2 fills the 2", "AC 3C 2P", "", false, "3C 2P AC", false, "2C", "", 1, c6},
    {"foreign 2 fills the 6", "8C 7C 5C 2P", "", false, "8C 7C 2P 5C", false, "6C", "", 2, c6},
    {"seven cards, foreign 2 in a gap", "3C 4C 5C 7C 8C 9C 2P", "", false, "9C 8C 7C 2P 5C 4C 3C",
     false, "6C", "burraco_sporco", 3, c6},
    {"ten cards, wild in a gap is still dirty", "3C 4C 5C 6C 7C 9C 10C JC QC 2P", "", false,
     "QC JC 10C 9C 2P 7C 6C 5C 4C 3C", false, "8C", "burraco_sporco", 4, c6},
    {"foreign 2 in a gap, own 2 natural", "6C 5C 3C 2C 2P", "", false, "6C 5C 2P 3C 2C", false,
     "4C", "", 2, c7},
    {"own 2 fills the 4", "5C 3C 2C", "", false, "5C 2C 3C", false, "4C", "", 1, c8},
    {"queen on ace to jack: ace high, own 2 fills the king", "QC",
     "JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC", false, "HC 2C QC JC 10C 9C 8C 7C 6C 5C 4C 3C", false,
     "KC", "burraco_sporco", 1, c8},
    {"two own 2s, the first fills the 4", "5C 3C 2C 2C'", "", false, "5C 2C 3C 2C'", false, "4C",
     "", 1, c9},
    {"joker fills the 4", "5C 3C X1", "", false, "5C X1 3C", false, "4C", "", 1, c10},
    {"joker fills the 3 above a natural 2", "4C 2C X2'", "", false, "4C X2' 2C", false, "3C", "", 1,
     c10},
    // Joker left on top for the laying step.
    {"joker with a clean run", "5C 4C 3C X1", "", false, "X1 5C 4C 3C", false, "", "", 0, c11},
    {"joker with a natural 2", "3C 2C X1", "", false, "X1 3C 2C", false, "", "", 0, c11},
    {"seven cards with a joker", "3C 4C 5C 6C 7C 8C X1", "", false, "X1 8C 7C 6C 5C 4C 3C", false,
     "", "burraco_sporco", 0, c11},
    // Sets.
    {"three 5s", "5C 5P 5Q", "", false, "5C 5P 5Q", true, "", "", -1, c12},
    {"the same card of both decks in a set", "5C 5C' 5P", "", false, "5C 5C' 5P", true, "", "", -1,
     c12},
    {"seven 8s: clean burraco", "8C 8C' 8P 8P' 8F 8F' 8Q", "", false, "8C 8C' 8P 8P' 8F 8F' 8Q",
     true, "", "burraco_pulito", -1, c12},
    {"set of one suit with a joker", "5C 5C' X1", "", false, "X1 5C 5C'", true, "", "", 0, c13},
    {"set with a 2", "5C 5P 2Q", "", false, "5C 5P 2Q", true, "", "", 2, c14},
    {"set of aces with a 2: the 2 lies first", "AC AP 2Q", "", false, "2Q AC AP", true, "", "", 0,
     c14},
    {"reale judges sets like classic", "KC KP KQ", "", true, "KC KP KQ", true, "", "", -1, c12},
    // Reale runs from ace to ace.
    {"reale: both aces, 14 cards", "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC'", "", true,
     "HC KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC'", false, "", "burraco_pulito", -1, seq_pulita},
    {"reale: the other ace closes the run", "AC'", "KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC", true,
     "HC' KC QC JC 10C 9C 8C 7C 6C 5C 4C 3C 2C AC", false, "", "burraco_pulito", -1, seq_pulita},
    // Refusals.
    {"classic: both aces", "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC'", "", false, none, false,
     "", "", -1, nulla},
    {"reale: second ace above the king", "AC'", "HC KC QC", true, none, false, "", "", -1, nulla},
    {"joker and a foreign 2", "5C 4C X1 2P", "", false, none, false, "", "", -1, nulla},
    {"two foreign 2s", "5C 4C 2P 2Q", "", false, none, false, "", "", -1, nulla},
    {"joker and two own 2s, no gap", "X1 3C 2C 2C'", "", false, none, false, "", "", -1, nulla},
    {"joker and two own 2s, one gap", "X1 4C 2C 2C'", "", false, none, false, "", "", -1, nulla},
    {"both 5s of one suit in a run", "5C 5C' 4C 3C", "", false, none, false, "", "", -1, nulla},
    {"gap of two values", "7C 4C 2P", "", false, none, false, "", "", -1, nulla},
    {"three 2s", "2C 2P 2Q", "", false, none, false, "", "", -1, nulla},
    {"jokers alone", "X1 X2 X1'", "", false, none, false, "", "", -1, nulla},
    {"set with two wild cards", "5C 5P X1 2Q", "", false, none, false, "", "", -1, nulla},
    {"two cards of one value", "5P 5Q", "", false, none, false, "", "", -1, nulla},
    {"mixed suits", "5C 6P 7Q", "", false, none, false, "", "", -1, nulla},
    {"nothing", "", "", false, none, false, "", "", -1, nulla},
};

// GoogleTest finds this overload through the type's namespace and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nome;
}

class AnalisiCombinazioni : public ::testing::TestWithParam<Caso> {
  protected:
    void SetUp() override {
        platform::log::set_echo(false);
        // The test compares the entire log with a single line, so anything left by an earlier case
        // would make it fail.
        platform::log::reset();
    }
};

TEST_P(AnalisiCombinazioni, Case) {
    const Caso& c = GetParam();
    const auto posate = carte(c.posate);
    const auto esistente = carte(c.esistente);
    const auto posate_prima = posate;
    const auto r = ottobre22_analizzo_combinazioni(posate, esistente, c.reale);

    if (c.sorted == nullptr) {
        // The streamed part is evaluated only when the expectation fails, which is when the list
        // has a value, so the dereference never meets an empty optional.
        EXPECT_FALSE(r.sorted_list.has_value()) << breve(*r.sorted_list);
    } else {
        ASSERT_TRUE(r.sorted_list.has_value());
        // The text comparison comes first because its failure message is readable; the next one
        // compares the records themselves.
        EXPECT_EQ(breve(*r.sorted_list), c.sorted);
        EXPECT_EQ(*r.sorted_list, carte(c.sorted));  // colours included
    }
    EXPECT_EQ(r.combinazione, c.set);
    // The empty text must not reach carta_breve, which reads the last character as the suit.
    if (*c.gap == '\0') {
        EXPECT_EQ(r.carta_mancante, carta());
    } else {
        auto gap = carta_breve(c.gap);
        // The notation gives every card a deck colour, red by default, but a missing card belongs
        // to no deck and is expected without one.
        gap.colore.clear();
        EXPECT_EQ(r.carta_mancante, gap);
    }
    EXPECT_EQ(r.tipo_di_burraco, c.classe);
    EXPECT_EQ(r.posizione_jolly, c.jolly);
    EXPECT_EQ(platform::log::lines(), std::vector<std::string>{c.riga});
    EXPECT_EQ(posate, posate_prima);
}

INSTANTIATE_TEST_SUITE_P(Casi, AnalisiCombinazioni, ::testing::ValuesIn(casi),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique within the suite. "reale: both aces, 14 cards" becomes
                             // "reale__both_aces__14_cards", so two case names must differ in more
                             // than punctuation.
                             std::string s = info.param.nome;
                             for (auto& ch : s)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return s;
                         });

// The laying step may move only the wild card off the top: a natural 2 that
// heads a run stays there.
TEST(AnalisiCombinazioniJolly, OnlyTheWildCardLeavesTheTop) {
    platform::log::set_echo(false);
    const auto naturale = ottobre22_analizzo_combinazioni(carte("2C 2C' AC"), {}, false);
    ASSERT_TRUE(naturale.sorted_list);
    // The red 2 is the wild card and goes to index 2, giving 2C' AC 2C. The first card therefore
    // has value 2 without being the wild one.
    EXPECT_EQ(naturale.sorted_list->front().valore, 2);
    EXPECT_FALSE(naturale.jolly_in_cima());
    const auto jolly = ottobre22_analizzo_combinazioni(carte("X1 3C 2C"), {}, false);
    EXPECT_TRUE(jolly.jolly_in_cima());
}

TEST(AnalisiCombinazioniJolly, RecordsThatAreNoCardsAreRefused) {
    platform::log::set_echo(false);
    // A legal run by itself, so each refusal below is caused by the fourth record alone.
    std::vector<carta> g = carte("5C 6C 7C");
    g.push_back(carta());
    EXPECT_FALSE(ottobre22_analizzo_combinazioni(g, {}, false).sorted_list);
    // An 8 of the same suit would extend the run; only its empty colour rules it out.
    g.back() = carta(8, "cuori", "");
    EXPECT_FALSE(ottobre22_analizzo_combinazioni(g, {}, false).sorted_list);
    // Value 15 is the joker's, but a joker carries jolly1 or jolly2 as its suit. A proper one
    // would be accepted on top of this run.
    g.back() = carta(15, "cuori", "rosso");
    EXPECT_FALSE(ottobre22_analizzo_combinazioni(g, {}, false).sorted_list);
}

// Seeded random groups weighted toward one suit, checked by an independent
// rule: a sound meld, never two stand-ins, and every legal run of a few
// shapes is accepted.
TEST(AnalisiCombinazioniProprieta, AcceptedMeldsAreSound) {
    platform::log::set_echo(false);
    // The fixed seed makes a failing group come back when the same build is run again.
    std::mt19937 rng(20261226);
    const char* semi[] = {"fiori", "quadri", "cuori", "picche"};
    const char* colori[] = {"rosso", "blue"};
    int accettate = 0;
    for (int prova = 0; prova < 40000; ++prova) {
        const int seme = static_cast<int>(rng() % 4);
        const int n = 3 + static_cast<int>(rng() % 8);
        std::vector<carta> g;
        for (int i = 0; i < n; ++i) {
            // Out of 20 draws on average one is a joker, two are 2s of a random suit, two are
            // random cards and fifteen belong to the chosen suit. Without that weighting few
            // groups would form a run.
            const unsigned k = rng() % 20;
            const char* col = colori[rng() % 2];
            if (k == 0)
                g.emplace_back(15, rng() % 2 ? "jolly1" : "jolly2", col);
            else if (k <= 2)
                g.emplace_back(2, semi[rng() % 4], col);
            else if (k <= 4)
                g.emplace_back(static_cast<int>(1 + rng() % 13), semi[rng() % 4], col);
            else
                g.emplace_back(static_cast<int>(1 + rng() % 13), semi[seme], col);
        }
        // Ranges from 0 to size - 1, so at least one card is always laid and the existing meld may
        // be empty. With five cards, split 0 gives 1 and 4, split 4 gives 5 and 0.
        const std::size_t split = rng() % g.size();
        // Both spans look into g, which must stay unchanged until the check below is done.
        const std::span<const carta> posate(g.data(), split + 1);
        const std::span<const carta> esistente(g.data() + split + 1, g.size() - split - 1);
        const bool reale = rng() % 2;
        platform::log::reset();
        const auto r = ottobre22_analizzo_combinazioni(posate, esistente, reale);
        if (r.sorted_list) ++accettate;
        // An empty string means no objection. Refused groups are passed as well, so a wrong
        // refusal can also be reported.
        ASSERT_EQ(controlla_combinazione(posate, esistente, r), "") << breve(g);
    }
    // Guards against a hollow pass: an analysis that refused nearly everything would return few
    // melds to check.
    EXPECT_GT(accettate, 1000);
}

}  // namespace
