/*
 * Runs the computer's melding searches on hands and tables in short notation and compares the
 * cards laid, the hand that is left and the flag asking for another call. The searches attach
 * cards to table melds, lay natural runs, lay natural sets, and lay a pair with a wild card. Each
 * takes what it lays out of nord's hand and returns it in an esito_ricerca; putting it on the
 * table is a separate step. The Passata tests run all four in sequence through
 * passata_senza_attese, on fixed hands and on seeded random ones, and then ask for the discard.
 */
#include "computer/passata_combinazioni.h"

#include <gtest/gtest.h>

#include <random>

#include "common/codice_carta.h"
#include "common/mazzo.h"
#include "computer/scelta_scarto.h"
#include "tests/computer/tavolo_simulato.h"

namespace {

using namespace computer;

stato_nord nord_con(const std::string& mano, bool pozzetto = false, bool burraco = false) {
    return {carte(mano), pozzetto, burraco};
}

// Gives an empty text when there is no play at that index, so a row that expects nothing laid
// needs no branch of its own.
std::string laid(const esito_ricerca& e, std::size_t i = 0) {
    return i < e.giocate.size() ? breve(e.giocate[i].carte) : "";
}

TEST(CercaAttacco, OneCardPerCallOntoTheFirstMeldItFits) {
    auto nord = nord_con("5F 10C JC");
    auto tavolo = giocate("KC' QC' JC' | 9C 8C 7C");

    auto e = ottobre22_computer_cerca_lista_terra_dove_attaccare(nord, tavolo, false);
    ASSERT_EQ(e.giocate.size(), 1u);
    EXPECT_TRUE(e.continua);
    EXPECT_EQ(laid(e), "10C");  // fits below the first meld and above the second
    EXPECT_EQ(e.giocate[0].lista_esistente, 0u);
    EXPECT_EQ(breve(*e.giocate[0].analisi.sorted_list), "KC' QC' JC' 10C");
    EXPECT_EQ(breve(nord.ottobre22_carte_mano_computer), "5F JC");

    // The search does not touch the table, so the 10 has to be placed here before the next call
    // can see the longer meld.
    posa_sul_tavolo(tavolo, e.giocate[0]);
    e = ottobre22_computer_cerca_lista_terra_dove_attaccare(nord, tavolo, false);
    // The first run now goes from king to 10 and already has a jack, and the second still ends at
    // 9.
    EXPECT_TRUE(e.giocate.empty());  // JC fits nowhere now
    EXPECT_FALSE(e.continua);
    EXPECT_EQ(breve(nord.ottobre22_carte_mano_computer), "5F JC");
}

TEST(CercaAttacco, RealeGameNeverExtendsASet) {
    const auto tavolo = giocate("7C 7P 7F | 9C 8C 7C'");
    auto classico = nord_con("7Q 10C");
    auto e = ottobre22_computer_cerca_lista_terra_dove_attaccare(classico, tavolo, false);
    EXPECT_EQ(laid(e), "7Q");
    EXPECT_TRUE(e.giocate[0].analisi.combinazione);

    auto reale = nord_con("7Q 10C");
    e = ottobre22_computer_cerca_lista_terra_dove_attaccare(reale, tavolo, true);
    EXPECT_TRUE(e.giocate.empty());
    EXPECT_FALSE(e.continua);  // the search ends there: 10C is not tried
    EXPECT_EQ(breve(reale.ottobre22_carte_mano_computer), "7Q 10C");
}

TEST(CercaAttacco, BurracoFlagFollowsTheVariant) {
    // Six cards, so the 2 of picche brings the run to the seven of a burraco, and as a wild card
    // it makes it burraco_sporco.
    const auto tavolo = giocate("8C 7C 6C 5C 4C 3C");
    for (const bool reale : {false, true}) {
        SCOPED_TRACE(reale);
        auto nord = nord_con("2P KF");
        const auto e = ottobre22_computer_cerca_lista_terra_dove_attaccare(nord, tavolo, reale);
        ASSERT_EQ(laid(e), "2P");
        EXPECT_EQ(e.giocate[0].analisi.tipo_di_burraco, rules::burraco_sporco);
        EXPECT_EQ(nord.burraco_nord_fatto, !reale);  // reale: only a clean burraco counts
    }
}

TEST(CercaSequenza, LaysNaturalRunsOneSuitPerCall) {
    auto doppio = nord_con("7C 8C 9C 9C'");
    auto e = ottobre22_computer_cerca_sequenza(doppio, false);
    EXPECT_EQ(laid(e), "7C 8C 9C");
    // carte keeps the order of the hand, while sorted_list runs from the highest card down.
    EXPECT_EQ(breve(*e.giocate[0].analisi.sorted_list), "9C 8C 7C");
    // No index here means that the cards form a new meld; the attach search sets it to the meld it
    // extends.
    EXPECT_FALSE(e.giocate[0].lista_esistente);
    EXPECT_EQ(breve(doppio.ottobre22_carte_mano_computer), "9C'");

    // Two runs of one suit go down in the same call; another suit waits.
    auto nord = nord_con("9C 3F 4F 5F 10C 9F 10F JF KP JC");
    e = ottobre22_computer_cerca_sequenza(nord, false);
    ASSERT_EQ(e.giocate.size(), 2u);
    // Fiori go down first although a 9 of cuori leads the hand: the search goes by suit, not by
    // position in the hand.
    EXPECT_EQ(laid(e, 0), "3F 4F 5F");
    EXPECT_EQ(laid(e, 1), "9F 10F JF");
    EXPECT_TRUE(e.continua);
    e = ottobre22_computer_cerca_sequenza(nord, false);
    EXPECT_EQ(laid(e), "9C 10C JC");
    e = ottobre22_computer_cerca_sequenza(nord, false);
    EXPECT_TRUE(e.giocate.empty());
    EXPECT_FALSE(e.continua);
    EXPECT_EQ(breve(nord.ottobre22_carte_mano_computer), "KP");

    auto figure = nord_con("QC KC AC");  // the ace counts as 1 here
    EXPECT_TRUE(ottobre22_computer_cerca_sequenza(figure, false).giocate.empty());
}

struct CasoChiusura {
    const char* nome;
    const char* mano;
    bool pozzetto;
    bool burraco;
    const char* posata;  // "" when nothing is laid
    const char* resta;   // the hand model afterwards
};

TEST(CercaSequenza, ClosingChecksWithThePotHeld) {
    // Once the pot is taken, a lay must leave at least one card; a single one may not be a 2 or a
    // joker and needs a burraco, which the lay itself may supply. Refused cards return at the end
    // of the hand, so 7C 8C 9C 2P becomes 2P 7C 8C 9C.
    const CasoChiusura casi[] = {
        {"before the pot the hand may empty", "7C 8C 9C", false, false, "7C 8C 9C", ""},
        {"a lone 2 may not be left", "7C 8C 9C 2P", true, false, "", "2P 7C 8C 9C"},
        {"a lone joker may not be left", "X1 7C 8C 9C", true, true, "", "X1 7C 8C 9C"},
        {"the hand may not be emptied", "7C 8C 9C", true, true, "", "7C 8C 9C"},
        {"one card needs a burraco", "KF 3C 4C 5C", true, false, "", "KF 3C 4C 5C"},
        {"one card with a burraco", "KF 3C 4C 5C", true, true, "3C 4C 5C", "KF"},
        {"the meld itself is the burraco", "3C 4C 5C 6C 7C 8C 9C KF", true, false,
         "3C 4C 5C 6C 7C 8C 9C", "KF"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto nord = nord_con(c.mano, c.pozzetto, c.burraco);
        const auto e = ottobre22_computer_cerca_sequenza(nord, false);
        EXPECT_EQ(laid(e), c.posata);
        EXPECT_EQ(e.continua, !e.giocate.empty());
        EXPECT_EQ(breve(nord.ottobre22_carte_mano_computer), c.resta);
    }
}

TEST(CercaSequenza, RefusalAfterALayEndsTheSearchAndRequeuesTheCards) {
    // 3-4-5 goes down; 9-10-J would leave the 7 alone without a burraco.
    auto nord = nord_con("3F 4F 5F 9F 10F JF 7P", true);
    const auto e = ottobre22_computer_cerca_sequenza(nord, false);
    ASSERT_EQ(e.giocate.size(), 1u);
    EXPECT_EQ(laid(e), "3F 4F 5F");
    // A play was laid and the flag is still false, so the flag alone does not tell whether there
    // is something to put on the table.
    EXPECT_FALSE(e.continua);
    EXPECT_EQ(breve(nord.ottobre22_carte_mano_computer), "7P 9F 10F JF");
}

TEST(CercaCombinazioni, OneNaturalSetPerCallAcesFirst) {
    // The kings come first in the hand, yet the aces are laid first, and the second set waits for
    // its own call.
    auto nord = nord_con("KC KP 2C 2P 2F AC KF' AP AQ 9Q");
    auto e = ottobre22_computer_cerca_combinazioni(nord, false);
    EXPECT_EQ(laid(e), "AC AP AQ");
    EXPECT_TRUE(e.giocate[0].analisi.combinazione);
    EXPECT_TRUE(e.continua);
    e = ottobre22_computer_cerca_combinazioni(nord, false);
    EXPECT_EQ(laid(e), "KC KP KF'");
    e = ottobre22_computer_cerca_combinazioni(nord, false);  // three 2s are no set
    EXPECT_TRUE(e.giocate.empty());
    EXPECT_FALSE(e.continua);
    EXPECT_EQ(breve(nord.ottobre22_carte_mano_computer), "2C 2P 2F 9Q");

    auto reale = nord_con("5C 5P 5F' 9Q");
    e = ottobre22_computer_cerca_combinazioni(reale, true);
    EXPECT_TRUE(e.giocate.empty());
    EXPECT_EQ(breve(reale.ottobre22_carte_mano_computer), "5C 5P 5F' 9Q");
}

struct CasoPinella {
    const char* nome;
    const char* mano;
    const char* posata;
};

TEST(CercaSequenzaConPinella, PairAndWildCard) {
    // The pair is two cards of one suit, adjacent or with one value missing between them, and the
    // wild card completes the run. One card cannot be both: in 4C 2C 9P 7P the only wild card is
    // the pair's own 2, so the search moves on and uses that 2 between 9P and 7P.
    const CasoPinella casi[] = {
        {"the pair's own 2 is the first wild: the next one", "4C 2C X1 9P", "4C 2C X1"},
        {"the pair's own 2 is the only wild: next suit", "4C 2C 9P 7P", "9P 7P 2C"},
        {"another first wild card", "X1 4C 2C", "4C 2C X1"},
        {"both decks' 2 of the pair's suit", "4C 2C 2C' 9P", "4C 2C 2C'"},
        {"both decks' 2, blue first", "2C' 4C 2C 9P", "4C 2C' 2C"},
        {"queen and ace", "QC 10C AC X1", "QC AC X1"},
        {"king and ace are no pair", "KC AC X1", ""},
        {"adjacent cards", "6Q 5Q 2F", "6Q 5Q 2F"},
        {"no wild card", "5C 7C 9P", ""},
        {"empty hand", "", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto nord = nord_con(c.mano);
        const auto e = ottobre22_computer_cerca_sequenza_con_pinella(nord, false);
        EXPECT_EQ(laid(e), c.posata);
        EXPECT_EQ(e.continua, !e.giocate.empty());
        if (!e.giocate.empty()) {
            // Two different values of one suit with a wild card have to be read as a run, never as
            // a set.
            EXPECT_FALSE(e.giocate[0].analisi.combinazione);
        }
    }
}

TEST(TrovaCarteInMano, MatchesAllThreeFieldsAndNeverTwice) {
    // Nord's hand objects hold both decks' 2 of cuori; a match on value and
    // suit alone would fly the blue 2 twice and leave the red one behind.
    const auto mano = carte("2C' 4C 2C 9P");
    // The state gets its own copy of the hand; mano keeps the original order, which the positions
    // below refer to.
    auto nord = stato_nord{mano};
    const auto e = ottobre22_computer_cerca_sequenza_con_pinella(nord, false);
    ASSERT_EQ(e.giocate.size(), 1u);
    const auto pos = trova_carte_in_mano(mano, e.giocate[0].carte);
    ASSERT_TRUE(pos);
    // The cards laid are 4C 2C' 2C, found at positions 1, 0 and 2 of the starting hand.
    EXPECT_EQ(*pos, (std::vector<std::size_t>{1, 0, 2}));

    // Each position can be used once, so a single 2C cannot answer for two.
    EXPECT_FALSE(trova_carte_in_mano(carte("2C 4C"), carte("2C 2C")));
    EXPECT_FALSE(trova_carte_in_mano(carte("2C 4C"), carte("2C'")));
}

TEST(Passata, PhasesInOrderNeverGoingBack) {
    // The table run already has its wild card, so the joker fits only the
    // run that the run search lays.
    auto nord = nord_con("10C 3F JC 4F 5F X1");
    auto tavolo = giocate("9C 8C 7C 2P");
    const auto chiamate = passata_senza_attese(nord, tavolo, false);

    std::vector<std::pair<fase_passata, std::string>> visto;
    // Each call becomes one text, with its melds joined by a slash, so the list also shows the
    // calls that laid nothing.
    for (const auto& c : chiamate) {
        std::string s;
        for (const auto& g : c.esito.giocate) s += (s.empty() ? "" : " / ") + breve(g.carte);
        visto.emplace_back(c.fase, s);
    }
    using F = fase_passata;
    // Once the run search has laid 3-4-5 the attach search is over.
    const std::vector<std::pair<fase_passata, std::string>> atteso{
        {F::attacco, "10C"},          {F::attacco, "JC"}, {F::attacco, ""},
        {F::sequenze, "3F 4F 5F"},    {F::sequenze, ""},  {F::combinazioni, ""},
        {F::sequenze_con_pinella, ""}};
    EXPECT_EQ(visto, atteso);
    EXPECT_EQ(breve(nord.ottobre22_carte_mano_computer), "X1");
    EXPECT_EQ(breve(tavolo[0]), "JC 10C 9C 8C 7C 2P");
    EXPECT_EQ(breve(tavolo[1]), "5F 4F 3F");
}

TEST(Passata, BeforeThePotEveryCardGoesDownThenThePotOnTheFly) {
    auto nord = nord_con("3C 9P 4C 9F 5C 9Q");
    std::vector<std::vector<carta>> tavolo;
    passata_senza_attese(nord, tavolo, false);
    // Without the pot the closing checks do not apply, so the run 3-4-5 and the three 9s may use
    // up all six cards.
    EXPECT_TRUE(nord.ottobre22_carte_mano_computer.empty());
    ASSERT_EQ(tavolo.size(), 2u);

    // An empty hand has nothing to discard, so the answer is an action on the pot and not a card
    // index.
    const auto s = computer_scarta_carta(nord.ottobre22_carte_mano_computer, {}, true, {}, false);
    EXPECT_EQ(s.azione, scelta_scarto::tipo::pozzetto_al_volo);
    EXPECT_EQ(s.pozzetto, 2);
}

// Seeded hands from a shuffled deck, both variants, with and without the pot:
// every pass ends, every call that asks to go on has laid cards, every laid
// meld is sound and its cards come out of the hand exactly once.
TEST(Passata, RandomHandsAlwaysEndWithSoundMelds) {
    // The standard fixes the output of mt19937 for a given seed, while a distribution may differ
    // between libraries. Drawing with % therefore gives the same hands on each platform.
    std::mt19937 rng(20261226);
    for (int prova = 0; prova < 400; ++prova) {
        const bool reale = prova % 2 == 1;
        auto mazzo = common::GenerateDeck(reale);
        // Each position from the last down is exchanged with one at or below it. Stopping at i > 0
        // also keeps the unsigned index from wrapping.
        for (std::size_t i = mazzo.size() - 1; i > 0; --i)
            std::swap(mazzo[i], mazzo[rng() % (i + 1)]);
        stato_nord nord;
        // Together with reale this goes through all four combinations in each four trials: trial 2
        // is classic with the pot, trial 3 reale with the pot.
        nord.giocatore_nord_pozzetto_preso = (prova / 2) % 2 == 1;
        // Gives hands of 6 to 25 cards.
        const std::size_t n = 6 + rng() % 20;
        for (std::size_t i = 0; i < n; ++i)
            nord.ottobre22_carte_mano_computer.push_back(*common::carta_da_codice(mazzo[i]));
        // A copy, because the pass removes cards from the hand it works on.
        const auto mano_iniziale = nord.ottobre22_carte_mano_computer;
        SCOPED_TRACE(breve(mano_iniziale) + (reale ? " reale" : "") +
                     (nord.giocatore_nord_pozzetto_preso ? " pot" : ""));

        std::vector<std::vector<carta>> tavolo;
        std::vector<carta> posate;
        const auto chiamate = passata_senza_attese(nord, tavolo, reale);
        // A call that asks to go on has laid at least one card, so there are at most n of those,
        // plus one closing call for each of the four phases.
        ASSERT_LE(chiamate.size(), n + 4);
        for (const auto& c : chiamate) {
            if (c.esito.continua) {
                EXPECT_FALSE(c.esito.giocate.empty());
            }
            for (const auto& g : c.esito.giocate) {
                ASSERT_FALSE(g.carte.empty());
                ASSERT_TRUE(g.analisi.sorted_list);
                if (reale) {
                    EXPECT_FALSE(g.analisi.combinazione);
                }
                posate.insert(posate.end(), g.carte.begin(), g.carte.end());
            }
        }
        // Laid plus kept is the starting hand, card for card.
        auto tutte = posate;
        tutte.insert(tutte.end(), nord.ottobre22_carte_mano_computer.begin(),
                     nord.ottobre22_carte_mano_computer.end());
        // Every card has to be found at a position of its own in the starting hand; with the equal
        // sizes checked next, no card is lost, doubled or invented.
        EXPECT_TRUE(trova_carte_in_mano(mano_iniziale, tutte));
        EXPECT_EQ(tutte.size(), mano_iniziale.size());

        const auto& resta = nord.ottobre22_carte_mano_computer;
        // The closing rules from the table above, now on random hands: with the pot taken, the
        // hand never ends empty or with a lone 2 or joker.
        if (nord.giocatore_nord_pozzetto_preso) {
            EXPECT_FALSE(resta.empty());
            EXPECT_FALSE(resta.size() == 1 && (resta[0].valore == 2 || resta[0].valore == 15));
        }
        const auto s = computer_scarta_carta(resta, tavolo, true, {}, reale);
        // The index means something only when there is a card to discard; an empty hand has no
        // valid one.
        if (!resta.empty()) {
            EXPECT_LT(s.indice, resta.size());
        }
    }
}

}  // namespace
