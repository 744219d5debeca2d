/*
 * Checks when a player may empty the hand and what happens to the pot afterwards, at tables of two
 * and four. Most tests fill a situazione_pozzetto through due_giocatori, change its flags and
 * hands in place, and compare the verdict or state name that comes back. For four players they
 * copy the two-player facts and move the flags to the pair fields. The pick-up tests instead pass
 * one stato_pozzetti through several calls, each building on the flags left by the one before, so
 * the order of their statements matters.
 */
#include "rules/pozzetto_chiusura.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/rules/carte_brevi.h"

namespace {

using rules::esito_chiusura;
using rules::situazione_pozzetto;

// A hand of 2 players against the computer, nothing taken yet. The facts
// view the hands, so the caller keeps them alive.
situazione_pozzetto due_giocatori(std::vector<carta>&&, std::span<const carta> = {}) = delete;
// Only named vectors get through for sud's hand: the deleted overload above catches temporaries,
// which would be destroyed while the returned facts still view them.
situazione_pozzetto due_giocatori(const std::vector<carta>& mano_sud,
                                  std::span<const carta> mano_computer = {}) {
    situazione_pozzetto s;
    s.numero_di_giocatori_totali = 2;
    s.contro_computer = true;
    s.ottobre22_carte_mano_giocatore = mano_sud;
    s.ottobre22_carte_mano_computer = mano_computer;
    // Seat 3 is judged by this count, not by the computer's hand view, so a test that wants nord
    // out of cards must set it to 0 itself.
    s.carte_mano_nord = 11;
    return s;
}

// A refusal without a notice becomes "refused " with its trailing space, which lets the tests tell
// a silent refusal from one that carries a message.
std::string descrivi(const esito_chiusura& e) {
    return e.consentita ? "ok" : "refused " + std::string(e.avviso);
}

// Both checks in the order the melding code runs them.
esito_chiusura verifica_meld(const situazione_pozzetto& s, bool gioco_nord) {
    // The first refusal wins. The burraco check runs only after the first check has passed, so its
    // notice can't hide the one about closing on the fly or with a wild card.
    const auto prima = rules::ottobre22_verifica_chiusura_al_volo_ultima_mano(s, gioco_nord);
    if (!prima.consentita) return prima;
    return rules::ottobre22_verifica_presenza_burraco_ultima_mano(s, gioco_nord);
}

TEST(ChiusuraMeld, LocalPlayerWithAndWithoutThePot) {
    struct caso {
        const char* mano_dopo;
        bool pozzetto;
        bool burraco;
        const char* atteso;
    };
    // mano_dopo is the hand left after the meld. Once the pot is taken, an empty hand or a single
    // wild card is refused even with a burraco, and a single natural card needs one. Two cards
    // left pass without a burraco, even when both are wild, because the player can still discard
    // and keep playing.
    const caso casi[] = {
        // Before the pot every meld passes, even one that empties the hand.
        {"", false, false, "ok"},
        {"2F", false, false, "ok"},
        {"5C", false, false, "ok"},
        // With the pot.
        {"", true, true, "refused non_puoi_chiudere_volo"},
        {"2F", true, true, "refused non_puoi_chiudere_matta"},
        {"X1", true, true, "refused non_puoi_chiudere_matta"},
        {"5C", true, false, "refused non_puoi_chiudere_burraco"},
        // The meld being laid is the first burraco: its flag is already set.
        {"5C", true, true, "ok"},
        {"2F X1", true, false, "ok"},
        {"5C KP", true, false, "ok"},
    };
    for (const auto& c : casi) {
        // Both s and its copy q view this vector, so it has to live until the end of the loop
        // body.
        const auto mano = carte(c.mano_dopo);
        auto s = due_giocatori(mano);
        s.pozzetti.giocatore_sud_pozzetto_preso = c.pozzetto;
        s.burraco_sud_fatto = c.burraco;
        EXPECT_EQ(descrivi(verifica_meld(s, false)), c.atteso) << "2p [" << c.mano_dopo << "]";

        // 4 players: the pair's flags decide; gioco_nord is not looked at by
        // the first check.
        situazione_pozzetto q = s;
        // The copy still carries sud's own flags. They are cleared and the same values moved to
        // the pair fields, so an equal verdict shows that the four-player path reads the pair.
        q.numero_di_giocatori_totali = 4;
        q.contro_computer = false;
        q.pozzetti = {};
        q.pozzetti.giocatore_sud_nord_pozzetto_preso = c.pozzetto;
        q.burraco_sud_fatto = false;
        q.burraco_sud_nord_fatto = c.burraco;
        EXPECT_EQ(descrivi(verifica_meld(q, false)), c.atteso) << "4p [" << c.mano_dopo << "]";
        // Sud's own 2-player flags mean nothing at a 4-player table.
        q.pozzetti = {};
        q.pozzetti.giocatore_sud_pozzetto_preso = true;
        // This holds for the refused rows too: with the pair's pot flag cleared, "5C" without a
        // burraco passes although sud's own pot flag is set.
        EXPECT_TRUE(verifica_meld(q, false).consentita) << "4p [" << c.mano_dopo << "]";
    }
}

TEST(ChiusuraMeld, ComputerIsRefusedSilentlyOnItsOwnFlags) {
    // The hands are named locals because s only views them; assigning another one to the member
    // below repoints the view and copies no cards.
    const auto vuota = carte("");
    const auto matta = carte("X2");
    const auto una = carte("9Q");
    const auto mano_sud = carte("5C 6C 7C");
    // Sud holds three cards, so a refusal in the computer's checks can't come from the local hand.
    auto s = due_giocatori(mano_sud, vuota);
    // The local player's pot does not bind the computer.
    s.pozzetti.giocatore_sud_pozzetto_preso = true;
    EXPECT_TRUE(verifica_meld(s, true).consentita);

    // With nord's pot taken and no burraco, an empty hand, a lone joker and a lone 9 are refused
    // in turn, each without a notice. Setting the burraco flag then lets the lone 9 through.
    s.pozzetti.giocatore_nord_pozzetto_preso = true;
    EXPECT_EQ(descrivi(verifica_meld(s, true)), "refused ");
    s.ottobre22_carte_mano_computer = matta;
    EXPECT_EQ(descrivi(verifica_meld(s, true)), "refused ");
    s.ottobre22_carte_mano_computer = una;
    EXPECT_EQ(descrivi(verifica_meld(s, true)), "refused ");
    s.burraco_nord_fatto = true;
    EXPECT_TRUE(verifica_meld(s, true).consentita);

    // Online, nord's melds are not checked here: gioco_nord with a human
    // opponent falls back on the local player's flags.
    s.contro_computer = false;
    // Sud's pot flag is still set from the start of the test. The notice in the result shows that
    // the local player's branch answered, since the computer's refusals carry none.
    s.ottobre22_carte_mano_computer = vuota;
    s.ottobre22_carte_mano_giocatore = vuota;
    EXPECT_EQ(descrivi(rules::ottobre22_verifica_chiusura_al_volo_ultima_mano(s, true)),
              "refused non_puoi_chiudere_volo");
}

TEST(ChiusuraMeld, BurracoThatCountsByVariant) {
    // With the second argument false the three burraco classes count alike; with it true only the
    // clean one does. An empty class name does not count.
    EXPECT_TRUE(rules::conta_per_chiusura("burraco_pulito", false));
    EXPECT_TRUE(rules::conta_per_chiusura("burraco_semipulito", false));
    EXPECT_TRUE(rules::conta_per_chiusura("burraco_sporco", false));
    EXPECT_FALSE(rules::conta_per_chiusura("", false));
    EXPECT_TRUE(rules::conta_per_chiusura("burraco_pulito", true));
    EXPECT_FALSE(rules::conta_per_chiusura("burraco_semipulito", true));
    EXPECT_FALSE(rules::conta_per_chiusura("burraco_sporco", true));
}

TEST(ChiusuraScarto, LastCardNeedsABurracoAndMayNotBeWild) {
    // The facts describe the hand after the discard, so an empty hand here means that the card
    // passed to the check was the last one.
    const auto vuota = carte("");
    auto s = due_giocatori(vuota);
    // Without the pot, discarding the last card takes it.
    EXPECT_TRUE(rules::verifica_scarto_ultima_carta(s, carta_breve("5C")).consentita);
    EXPECT_TRUE(rules::verifica_scarto_ultima_carta(s, carta_breve("X1")).consentita);

    s.pozzetti.giocatore_sud_pozzetto_preso = true;
    EXPECT_EQ(descrivi(rules::verifica_scarto_ultima_carta(s, carta_breve("5C"))),
              "refused non_puoi_chiudere_burraco");
    // Now that a burraco exists, the card itself decides: 2C is refused as wild and 5C closes the
    // hand.
    s.burraco_sud_fatto = true;
    EXPECT_EQ(descrivi(rules::verifica_scarto_ultima_carta(s, carta_breve("2C"))),
              "refused non_puoi_chiudere_matta");
    EXPECT_TRUE(rules::verifica_scarto_ultima_carta(s, carta_breve("5C")).consentita);

    // A discard that keeps cards in hand closes nothing.
    const auto resto = carte("9P");
    // One card stays in hand, so neither the missing burraco nor the joker matters, although the
    // pot is taken.
    s.ottobre22_carte_mano_giocatore = resto;
    s.burraco_sud_fatto = false;
    EXPECT_TRUE(rules::verifica_scarto_ultima_carta(s, carta_breve("X1")).consentita);
}

// Whatever the flags, a meld or a discard that the checks let empty the hand
// leaves a pot state its caller acts on (close, or take the pot): the hand
// never sits empty with nothing to do.
TEST(ChiusuraScarto, AnAllowedMoveThatEmptiesTheHandIsNeverStuck) {
    const auto vuota = carte("");
    for (const int giocatori : {2, 4}) {
        for (const bool pozzetto : {false, true}) {
            for (const bool burraco : {false, true}) {
                situazione_pozzetto s = due_giocatori(vuota);
                s.numero_di_giocatori_totali = giocatori;
                // Each flag is set only in the field that its table size reads; the other field
                // stays false, so a check that read the wrong one would fail here.
                s.pozzetti.giocatore_sud_pozzetto_preso = giocatori == 2 && pozzetto;
                s.pozzetti.giocatore_sud_nord_pozzetto_preso = giocatori == 4 && pozzetto;
                s.burraco_sud_fatto = giocatori == 2 && burraco;
                s.burraco_sud_nord_fatto = giocatori == 4 && burraco;
                const auto caso = ::testing::Message()
                                  << giocatori << "p pot " << pozzetto << " burraco " << burraco;

                const auto meld = verifica_meld(s, false);
                // With an empty hand the meld passes exactly when the pot is still there, and the
                // follow-up state must then be the pick-up on the fly.
                EXPECT_EQ(meld.consentita, !pozzetto) << caso;
                if (meld.consentita) {
                    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, true, 1), "pozzetto_al_volo")
                        << caso;
                }

                // This is the state after a discard, so volo is false. It is "smazzata_terminata"
                // with pot and burraco, "pozzetto_non_al_volo" without the pot, and empty with the
                // pot but no burraco.
                const auto stato = rules::ottobre22_controlla_pozzetto(s, false, 1);
                const bool agisce =
                    stato == "smazzata_terminata" || stato == "pozzetto_non_al_volo";
                for (const char* scartata : {"5C", "2F", "X1"}) {
                    const auto esito =
                        rules::verifica_scarto_ultima_carta(s, carta_breve(scartata));
                    // This works only because 5C is the one natural card in the list; adding
                    // another natural value would need a different test for wild cards.
                    const bool matta = carta_breve(scartata).valore != 5;
                    // For example, with pot and burraco both true, 2F gives false || (true &&
                    // false) and must be refused, while 5C must pass.
                    EXPECT_EQ(esito.consentita, !pozzetto || (burraco && !matta))
                        << caso << " " << scartata;
                    // Only allowed discards need a state to act on. With the pot but no burraco
                    // the state is empty, and that is acceptable because the three discards are
                    // refused.
                    if (esito.consentita) {
                        EXPECT_TRUE(agisce) << caso << " " << scartata << " -> " << stato;
                    }
                }
            }
        }
    }
}

TEST(StatoPozzetto, LocalSeat) {
    struct caso {
        bool vuota, pozzetto, burraco, volo;
        const char* atteso;
    };
    // The hand ends for sud only with no cards, the pot taken, a burraco made and volo false.
    // Without the pot the burraco is irrelevant and volo alone picks between the two pick-up
    // states. A hand that still holds cards gives an empty state.
    const caso casi[] = {
        {true, true, true, false, "smazzata_terminata"},
        {true, false, false, true, "pozzetto_al_volo"},
        {true, false, false, false, "pozzetto_non_al_volo"},
        {true, false, true, false, "pozzetto_non_al_volo"},
        {true, true, true, true, ""},
        {true, true, false, false, ""},
        {false, true, true, false, ""},
        {false, false, false, true, ""},
    };
    const auto vuota = carte("");
    const auto piena = carte("5C 6C");
    for (const auto& c : casi) {
        // Both branches are named vectors of the same type, so the conditional yields an lvalue
        // and picks the usable overload; a temporary in either branch would select the deleted
        // one.
        auto s = due_giocatori(c.vuota ? vuota : piena);
        s.pozzetti.giocatore_sud_pozzetto_preso = c.pozzetto;
        s.burraco_sud_fatto = c.burraco;
        EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, c.volo, 1), c.atteso);

        auto q = s;
        q.numero_di_giocatori_totali = 4;
        q.pozzetti = {};
        q.pozzetti.giocatore_sud_nord_pozzetto_preso = c.pozzetto;
        q.burraco_sud_fatto = false;
        q.burraco_sud_nord_fatto = c.burraco;
        EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, c.volo, 1), c.atteso) << "4p";
    }
}

TEST(StatoPozzetto, OtherSeatsNeedNoBurracoButWaitForTheFlight) {
    const auto mano_sud = carte("5C");
    auto s = due_giocatori(mano_sud);
    // Seat 3 needs only its card count at zero. Its burraco flag stays false for the whole test,
    // yet the hand can still end for it.
    s.carte_mano_nord = 0;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, true, 3), "pozzetto_al_volo");
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, false, 3), "pozzetto_non_al_volo");
    s.pozzetti.giocatore_nord_pozzetto_preso = true;
    // While the pot is still flying, volo true must not end the hand: the new cards have not
    // landed, so the seat simply plays on. Once the flag drops, the same call ends it.
    s.pozzetti.pozzetto_in_movimento = true;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, true, 3), "giocatore_3");
    s.pozzetti.pozzetto_in_movimento = false;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, false, 3), "smazzata_terminata");
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, true, 3), "smazzata_terminata");
    // With cards in hand the answer is the seat's own turn, whatever the pot flags say.
    s.carte_mano_nord = 4;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, false, 3), "giocatore_3");
    // No other seat plays in a 2-player game.
    s.carte_mano_ovest = s.carte_mano_est = 0;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, false, 2), "");
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(s, false, 4), "");

    // 4 players: seat 3 is sud's partner, seats 2 and 4 share a pair flag.
    situazione_pozzetto q = s;
    q.numero_di_giocatori_totali = 4;
    q.contro_computer = false;
    q.pozzetti = {};
    // Only the pair of seats 2 and 4 has its pot. Seat 3 is therefore sent to take one, while
    // seats 2 and 4 end the hand because their counts are still the zeros copied from s.
    q.pozzetti.giocatore_est_ovest_pozzetto_preso = true;
    q.carte_mano_nord = 0;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 3), "pozzetto_non_al_volo");
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 2), "smazzata_terminata");
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 4), "smazzata_terminata");
    // Est is seat 4 and ovest is seat 2, so giving cards to one changes the answer for that seat
    // alone.
    q.carte_mano_est = 3;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 4), "giocatore_4");
    q.carte_mano_ovest = 3;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 2), "giocatore_2");
    q.pozzetti.giocatore_sud_nord_pozzetto_preso = true;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 3), "smazzata_terminata");
    // A seat outside 1 to 4, or a table of three, gives an empty state rather than a turn.
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 5), "");
    q.numero_di_giocatori_totali = 3;
    EXPECT_EQ(rules::ottobre22_controlla_pozzetto(q, false, 3), "");
}

TEST(PresaPozzetto, FirstTakerGetsPotTwoAndEachSideOnlyOne) {
    rules::stato_pozzetti p;
    // Index 0 is a filler, so pot numbers 1 and 2 can be used as indexes directly.
    int carte_pozzetto[3] = {0, 11, 11};
    auto prendi = [&](int giocatori, int seat) {
        // The pot number comes from the current flags, so it must be asked for before
        // prende_pozzetto changes them. The count is cleared only after a successful pick-up,
        // since a refused one must leave the pot full.
        const int numero = rules::pozzetto_da_prendere(p);
        const auto r = rules::prende_pozzetto(p, giocatori, numero, seat, carte_pozzetto[numero]);
        if (r.presa) carte_pozzetto[numero] = 0;
        return r;
    };

    // Sud melds out on the fly: pot 2, at once into its hand model.
    auto r = prendi(2, 1);
    EXPECT_TRUE(r.presa);
    EXPECT_EQ(r.numero_pozzetto, 2);
    EXPECT_TRUE(r.mostra_spia);
    // Sud's cards go straight into the hand model, so nothing is left in flight; nord's pick-up
    // below is the opposite on both points.
    EXPECT_TRUE(r.al_modello_mano_giocatore);
    EXPECT_TRUE(p.giocatore_sud_pozzetto_preso);
    EXPECT_TRUE(p.pozzetto_numero_2_preso);
    EXPECT_FALSE(p.pozzetto_in_movimento);

    // A repeated pick-up by sud would reach for pot 1, nord's: refused.
    EXPECT_FALSE(prendi(2, 1).presa);
    EXPECT_EQ(carte_pozzetto[1], 11);

    // Nord discards out: pot 1, flying.
    r = prendi(2, 3);
    EXPECT_TRUE(r.presa);
    EXPECT_EQ(r.numero_pozzetto, 1);
    EXPECT_FALSE(r.mostra_spia);
    EXPECT_FALSE(r.al_modello_mano_giocatore);
    EXPECT_TRUE(p.giocatore_nord_pozzetto_preso);
    EXPECT_TRUE(p.pozzetto_in_movimento);
    // Taking pot 1 turns this flag off again, so it can't be read as a lasting record that pot 2
    // was taken.
    EXPECT_FALSE(p.pozzetto_numero_2_preso);
}

TEST(PresaPozzetto, SecondSideAndFourPlayersAndRefusals) {
    // Nord first: sud then gets pot 1.
    rules::stato_pozzetti p;
    // The arguments after the state are the number of players, the pot number, the seat and the
    // cards left in that pot.
    EXPECT_EQ(rules::prende_pozzetto(p, 2, 2, 3, 11).numero_pozzetto, 2);
    EXPECT_EQ(rules::pozzetto_da_prendere(p), 1);
    const auto r = rules::prende_pozzetto(p, 2, 1, 1, 11);
    EXPECT_TRUE(r.presa);
    EXPECT_EQ(r.numero_pozzetto, 1);

    // 4 players: a partner's pot is the pair's; both pair takers fly.
    rules::stato_pozzetti q;
    auto s = rules::prende_pozzetto(q, 4, 2, 3, 11);
    EXPECT_TRUE(s.presa);
    EXPECT_TRUE(s.mostra_spia);
    // The partner's pick-up shows the spia as sud's does, but its cards do not go into the local
    // hand model.
    EXPECT_FALSE(s.al_modello_mano_giocatore);
    EXPECT_TRUE(q.giocatore_sud_nord_pozzetto_preso);
    EXPECT_TRUE(q.pozzetto_in_movimento);
    EXPECT_FALSE(rules::prende_pozzetto(q, 4, 1, 1, 11).presa);
    // Cleared by hand so that the expectation after seat 4's pick-up proves that this call sets it
    // again.
    q.pozzetto_in_movimento = false;
    s = rules::prende_pozzetto(q, 4, 1, 4, 11);
    EXPECT_TRUE(s.presa);
    EXPECT_FALSE(s.mostra_spia);
    EXPECT_TRUE(q.giocatore_est_ovest_pozzetto_preso);
    EXPECT_TRUE(q.pozzetto_in_movimento);
    // Seat 4 took the pot, yet the question is asked for seat 2: the answer belongs to the pair.
    EXPECT_TRUE(rules::pozzetto_del_lato_preso(q, 4, 2));

    // Nothing to take, or no one to take it: the flags stay as they were.
    const struct {
        // In order: an empty pot, pot numbers 3 and 0, seats 2 and 4 at a table of two, a table of
        // three, and seat 5 at a table of four.
        int giocatori, pozzetto, seat, carte;
    } rifiuti[] = {{2, 2, 1, 0},  {2, 3, 1, 11}, {2, 0, 1, 11}, {2, 2, 2, 11},
                   {2, 2, 4, 11}, {3, 2, 1, 11}, {4, 2, 5, 11}};
    for (const auto& c : rifiuti) {
        // Each row starts from fresh flags, so the check below can simply require that none is
        // set.
        rules::stato_pozzetti v;
        EXPECT_FALSE(rules::prende_pozzetto(v, c.giocatori, c.pozzetto, c.seat, c.carte).presa);
        EXPECT_FALSE(v.giocatore_sud_pozzetto_preso || v.giocatore_nord_pozzetto_preso ||
                     v.giocatore_sud_nord_pozzetto_preso || v.giocatore_est_ovest_pozzetto_preso ||
                     v.pozzetto_numero_2_preso || v.pozzetto_in_movimento);
    }
}

}  // namespace
