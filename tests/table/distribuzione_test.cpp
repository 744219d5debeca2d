// The first hand's opening from a fixed deck: seating, the first mover, the
// deal (stock, hands, first discard, pots) and the opening of play; and the
// decks that cannot be dealt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "common/codice_carta.h"
#include "platform/log.h"
#include "table/timer_game_script.h"
#include "tests/table/turni_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

// Runs the same deal twice, with the local player and then nord moving first. The expected hands
// swap between the two cases, while the pots, first discard, set-aside code and stock stay the
// same.
TEST_F(TurniTest, TwoPlayerDealLaysStockHandsFirstDiscardAndPots) {
    struct Caso {
        const char* nome;
        Partita partita;
        std::vector<int> sud, nord;
    };
    // Indices into the 108-code deck, dealt from the end. Code 107 is set aside, then each hand
    // gets every second code of those still left: the first takes 106, 104, 102 and so on down to
    // 86.
    const std::vector<int> primo{106, 104, 102, 100, 98, 96, 94, 92, 90, 88, 86};
    // The second hand picks from what the first one skipped, again every second code: 105, 103,
    // 101, 99 are left at the top, so it takes 105, passes 103, takes 101. Below 86 nothing is
    // missing yet, so its steps shrink from four to two.
    const std::vector<int> secondo{105, 101, 97, 93, 89, 85, 83, 81, 79, 77, 75};
    const Caso casi[] = {
        {"local player first", {2, 1, 1, true}, primo, secondo},
        {"online opponent first", {2, 1, 3, false}, secondo, primo},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia(c.partita, mazzo_del_seme(7));
        fine_distribuzione();
        // Turns deck indices into card names in the order given, so the comparisons below also
        // check the order of the cards within a hand.
        auto posti = [&](const std::vector<int>& p) {
            std::vector<std::string> n;
            for (int i : p) n.push_back(mazzo_[static_cast<std::size_t>(i)]);
            return n;
        };
        EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo), posti(c.sud));
        EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo), posti(c.nord));
        EXPECT_TRUE(tutte(&gm.scena.carte_mano_giocatore_tavolo, true));
        EXPECT_TRUE(tutte(&gm.scena.carte_mano_nord_tavolo, false));
        // The local hand's cards at 2.1 x 2 the table size, mirrored in the model.
        const platform::Vec2 mano{gm.card_width * 2.1f, gm.card_height * 2};
        // An ASSERT, because the loop below indexes the model by position and must not run past
        // its end.
        ASSERT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 11u);
        for (std::size_t i = 0; i < 11; ++i) {
            const SceneObject& carta = *gm.scena.carte_mano_giocatore_tavolo.child(i);
            EXPECT_NEAR(carta.rect().size().x, mano.x, 1e-3);
            EXPECT_NEAR(carta.rect().size().y, mano.y, 1e-3);
            EXPECT_EQ(common::codice_carta(gm.in_corso.ottobre22_carte_mano_giocatore[i]),
                      carta.name());
        }
        // 103 is the highest code left once both hands are dealt: the first hand passed it as an
        // odd index and the second skipped it after 105.
        EXPECT_EQ(nomi(&gm.scena.carte_in_terra_tavolo), codici({103}));
        EXPECT_TRUE(tutte(&gm.scena.carte_in_terra_tavolo, true));
        // The card's own listener is there whoever moves first, unlike the listener on the whole
        // pile checked at the end of the loop.
        EXPECT_EQ(ascoltatori(gm.scena.carte_in_terra_tavolo.child(0)), 1u);
        EXPECT_EQ(nomi(&gm.scena.pozzetto1_tavolo), codici({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(nomi(&gm.scena.pozzetto2_tavolo),
                  codici({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
        EXPECT_TRUE(tutte(&gm.scena.pozzetto1_tavolo, false));
        EXPECT_TRUE(tutte(&gm.scena.pozzetto2_tavolo, false));
        EXPECT_FLOAT_EQ(gm.scena.pozzetto2_tavolo.rect().rotation, 90);
        // The stock keeps what is left in order, its top card last.
        ASSERT_EQ(gm.scena.deck_tavolo.child_count(), 62u);
        // 62 is what remains of 108 after 1 code set aside, 22 in the pots, 22 in the hands and 1
        // discard.
        EXPECT_TRUE(tutte(&gm.scena.deck_tavolo, false));
        // The bottom card is the first code after the pots' 0 to 21. The top one is 99, the
        // highest code that neither hand nor the discard took.
        EXPECT_EQ(gm.scena.deck_tavolo.child(0)->name(), mazzo_[22]);
        EXPECT_EQ(gm.scena.deck_tavolo.child(61)->name(), mazzo_[99]);
        // The set-aside code is nowhere on the table.
        EXPECT_EQ(gm.carte_in_terra, codici({107}));
        EXPECT_EQ(trova(mazzo_[107]), nullptr);
        EXPECT_EQ(gm.scena.nr_carte_avversario.text(), "11");

        // Seat 1 is the local player. The controls for drawing and for taking the pile follow this
        // flag, while keepTime and the leave button are on in both cases.
        const bool mio = c.partita.giocatore_attivo == 1;
        EXPECT_TRUE(GameManager::partita_puo_iniziare);
        EXPECT_EQ(gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable, mio);
        EXPECT_EQ(gm.scena.btn_presa_scarti_terra.active_self(), mio);
        EXPECT_EQ(gm.scena.timer.rect().local_scale.x, mio ? 1 : 0);
        EXPECT_TRUE(gm.scena.timer.get_component<timer_game_script>()->keepTime);
        EXPECT_TRUE(gm.scena.abbandona_btn.get_component<platform::Button>()->interactable);
        EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.get_component<platform::Image>()->enabled(),
                  mio);
        EXPECT_EQ(gm.scena.carte_mano_nord_tavolo.get_component<platform::Image>()->enabled(),
                  !mio);
        // Online, the opponent's moves are polled from the start of its turn.
        EXPECT_EQ(gm.is_scheduled("controlla_carte_avversario"), !mio);
        EXPECT_EQ(ascoltatori(&gm.scena.carte_in_terra_tavolo), mio ? 1u : 0u);
    }
}

// The hands are dealt one after the other, not card by card: at 0.15 seconds nord's is complete
// and the local one still empty, and by 0.35 seconds both are full.
TEST_F(TurniTest, OpponentFirstGetsItsHandBeforeTheLocalOne) {
    GameManager& gm = avvia({2, 1, 3, false}, mazzo_del_seme(8));
    engine.step_seconds(0.15);
    EXPECT_EQ(gm.scena.carte_mano_nord_tavolo.child_count(), 11u);
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 0u);
    engine.step_seconds(0.2);
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 11u);
}

// This variant's deck has 104 codes (1 + 22 + 22 + 1 + 58), so each index at the top is four lower
// than in the 108-code deal: 107 becomes 103, 106 becomes 102 and the discard 103 becomes 99.
TEST_F(TurniTest, RealeDealSetsAsideCode103AndLeaves58InTheStock) {
    // A static, set before the table starts so that the deal already runs under this variant.
    GameManager::burracoreale = true;
    GameManager& gm = avvia({2, 1, 1, true}, mazzo_del_seme(9, true));
    fine_distribuzione();
    EXPECT_EQ(gm.carte_in_terra, codici({103}));
    EXPECT_EQ(nomi(&gm.scena.carte_in_terra_tavolo), codici({99}));
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child(0)->name(), mazzo_[102]);
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 58u);
}

// The first code's units digit picks the first mover's table position; every
// device shows that player at its own seat.
TEST_F(TurniTest, FourPlayerSeatingFirstMoverAndDeal) {
    struct Caso {
        int posizione;
        const char* primo_codice;
        int di_mano, seat_di_mano;
        const char* ovest;
        const char* nord;
        const char* est;
        std::vector<std::string> parole;  // player1_position .. player4_position
    };
    // The seat of the first mover is its table position counted from the local one: with local
    // position 3 and first mover 2, (2 - 3 + 4) % 4 + 1 = 4, which is est.
    const Caso casi[] = {
        {1, "10_cuori_rosso", 1, 1, "Due", "Tre", "Quattro", {"sud", "ovest", "nord", "est"}},
        {2, "07_fiori_blue", 3, 2, "Tre", "Quattro", "Uno", {"est", "sud", "ovest", "nord"}},
        {3, "15_jolly1_rosso", 2, 4, "Quattro", "Uno", "Due", {"nord", "est", "sud", "ovest"}},
        {4, "09_picche_rosso", 4, 1, "Uno", "Due", "Tre", {"ovest", "nord", "est", "sud"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.posizione);
        std::vector<std::string> mazzo = mazzo_del_seme(11);
        // Swapping rather than overwriting keeps every code in the deck exactly once; a deck with
        // a repeated code is not dealt. The wanted code must be in the deck, or the iterator is
        // not valid to dereference.
        std::swap(mazzo[0], *std::find(mazzo.begin(), mazzo.end(), c.primo_codice));
        // The active seat goes in as 1 in every case, yet positions 2 and 3 expect seats 2 and 4,
        // so the value must come from the first code.
        GameManager& gm = avvia({4, c.posizione, 1, false}, mazzo);
        engine.step();
        EXPECT_EQ(GameManager::di_mano_a_caso, c.di_mano);
        EXPECT_EQ(gm.player_di_mano, c.di_mano);
        EXPECT_EQ(GameManager::giocatore_attivo, c.seat_di_mano);
        EXPECT_EQ(gm.scena.nome_avatar_ovest.text(), c.ovest);
        EXPECT_EQ(gm.scena.nome_avatar_nord.text(), c.nord);
        EXPECT_EQ(gm.scena.nome_avatar_est.text(), c.est);
        // Each entry is the side at which this device shows that table position. The extra
        // parentheses keep the macro from splitting its arguments at the commas inside the braces.
        EXPECT_EQ((std::vector<std::string>{gm.player1_position, gm.player2_position,
                                            gm.player3_position, gm.player4_position}),
                  c.parole);

        fine_distribuzione();
        // Dealt from the seat of table position 1 on, in turn order.
        const int primo_seat = (4 - (c.posizione - 1)) % 4 + 1;
        // Seats run 1 to 4 and wrap round. For local position 2, primo_seat is 4, so seat(0) to
        // seat(3) give 4, 1, 2, 3.
        auto seat = [&](int k) { return (primo_seat - 1 + k) % 4 + 1; };
        EXPECT_EQ(nomi(gm.area_di(seat(0))),
                  codici({106, 104, 102, 100, 98, 96, 94, 92, 90, 88, 86}));
        EXPECT_EQ(nomi(gm.area_di(seat(1))),
                  codici({105, 101, 97, 93, 89, 85, 83, 81, 79, 77, 75}));
        // The third and fourth hands go on taking every second code left: 103, 95, 87, then 99,
        // 84, 76. That leaves 91 on top for the discard.
        EXPECT_EQ(nomi(gm.area_di(seat(2))), codici({103, 95, 87, 82, 78, 74, 72, 70, 68, 66, 64}));
        EXPECT_EQ(nomi(gm.area_di(seat(3))), codici({99, 84, 76, 71, 67, 63, 61, 59, 57, 55, 53}));
        EXPECT_EQ(nomi(&gm.scena.carte_in_terra_tavolo), codici({91}));
        EXPECT_EQ(nomi(&gm.scena.pozzetto1_tavolo), codici({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        EXPECT_EQ(nomi(&gm.scena.pozzetto2_tavolo),
                  codici({11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}));
        EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 40u);
        // The hand checks above have already shown eleven cards at each seat, so these loops
        // cannot pass by being empty.
        for (const auto& carta : gm.scena.carte_mano_est_tavolo.children())
            EXPECT_FLOAT_EQ(carta->rect().rotation, 90);
        for (const auto& carta : gm.scena.carte_mano_ovest_tavolo.children())
            EXPECT_FLOAT_EQ(carta->rect().rotation, -90);
        EXPECT_TRUE(tutte(&gm.scena.carte_mano_ovest_tavolo, false));
        EXPECT_TRUE(tutte(&gm.scena.carte_mano_est_tavolo, false));
        EXPECT_EQ(gm.scena.nr_carte_avversario_est.text(), "11");
        EXPECT_EQ(gm.scena.nr_carte_avversario_ovest.text(), "11");
        const bool mio = GameManager::giocatore_attivo == 1;
        EXPECT_EQ(gm.scena.btn_presa_scarti_terra.active_self(), mio);
        EXPECT_EQ(gm.is_scheduled("controlla_carte_avversario4"), !mio);
    }
}

// Pins the bands at their edges. The upper limit belongs to the lower band: 30 is still formica
// and 31 is lumaca, 500 is ragno and 501 scorpione. Negative points fall in the lowest band.
TEST_F(TurniTest, BadgeByRankingPoints) {
    const std::pair<int, const char*> casi[] = {
        {-5, "formica"},   {30, "formica"},   {31, "lumaca"},      {190, "lucciola"},
        {191, "ape"},      {500, "ragno"},    {501, "scorpione"},  {10000, "scorpione"},
        {10001, "squalo"}, {100000, "tigre"}, {100001, "gorilla"},
    };
    for (const auto& [punti, badge] : casi)
        EXPECT_EQ(GameManager::individua_animale(punti), badge) << punti;
}

TEST_F(TurniTest, OpponentInfoPanelShowsNamePointsAndBadge) {
    // 501 is the lowest score of its band, so the badge shown below also depends on the limit
    // being applied correctly. It is set before the table starts.
    GameManager::player2_punti_classifica = "501";
    GameManager& gm = avvia({2, 1, 1, true}, mazzo_del_seme(3));
    engine.step();
    const SceneObject& pannello = gm.scena.panel_info_player_nord;
    // The panel's children are read by position: name, points, then badge. Reordering them in the
    // scene breaks these lookups.
    EXPECT_EQ(pannello.child(0)->get_component<platform::Text>()->text(), "Nemo");
    EXPECT_EQ(pannello.child(1)->get_component<platform::Text>()->text(), "501");
    const auto* badge = pannello.child(2)->get_component<platform::Image>();
    EXPECT_EQ(badge->picture->name, "animali/scorpione");
    EXPECT_TRUE(badge->keep_aspect);
    EXPECT_EQ(gm.scena.nome_avatar_nord.text(), "Nemo");
}

// The variant's whole deck is dealt and whatever follows it is ignored;
// anything else leaves the table for the menu with a message, before a card
// is laid.
TEST_F(TurniTest, DeckStringIsDealtWhenItStartsWithAWholeDeck) {
    struct Caso {
        const char* nome;
        // Takes the deck by value, so each case can edit its copy while mazzo_ stays whole for the
        // later comparison with deck_copia.
        std::function<std::string(std::vector<std::string>)> mazzo;
        bool distribuito;
    };
    const Caso casi[] = {
        {"missing", [](std::vector<std::string>) { return std::string("1,2"); }, false},
        {"one code short",
         [](std::vector<std::string> d) {
             d.pop_back();
             return common::unisci_deck_string(d);
         },
         false},
        {"one code short and a trailing separator",
         [](std::vector<std::string> d) {
             // 107 codes and a final comma split into 108 pieces, the last one empty, so counting
             // pieces or separators is not enough to accept a deck.
             d.pop_back();
             return common::unisci_deck_string(d) + ",";
         },
         false},
        {"a code twice",
         [](std::vector<std::string> d) {
             // The count stays at 108, but one code appears twice and another is gone; only a
             // check for repeats catches it.
             d[40] = d[41];
             return common::unisci_deck_string(d);
         },
         false},
        {"an unknown code",
         [](std::vector<std::string> d) {
             d[5] = "16_cuori_rosso";
             return common::unisci_deck_string(d);
         },
         false},
        {"codes after the deck",
         [](std::vector<std::string> d) {
             // Both extras would be refused inside the deck, one as a repeat and one as unknown.
             // After the last code of a whole deck they do not matter.
             d.push_back(d[0]);
             d.push_back("16_cuori_rosso");
             return common::unisci_deck_string(d);
         },
         true},
        {"a trailing separator",
         [](std::vector<std::string> d) { return common::unisci_deck_string(d) + ","; }, true},
    };
    engine.register_scene("menu_scene", [](platform::Scene& s) { s.create("menu"); });
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The first start fills mazzo_ with a good deck. The deck string is then replaced and the
        // table loaded again, so the checks must use the manager returned by carica().
        avvia({2, 1, 1, true}, mazzo_del_seme(5));
        GameManager::deck_string = c.mazzo(mazzo_);
        GameManager& gm = carica();
        if (c.distribuito) {
            fine_distribuzione();
            EXPECT_EQ(gm.deck_copia, mazzo_);
            EXPECT_EQ(gm.carte_in_terra, codici({107}));
            EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 62u);
            EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 11u);
            EXPECT_TRUE(GameManager::partita_puo_iniziare);
            EXPECT_FALSE(gm.scena.panel_warning.active_self());
            continue;
        }
        // One second is longer than both hands take to deal, so empty areas mean that nothing was
        // dealt, and it is still short of the two seconds after which the table is left.
        engine.step_seconds(1);
        EXPECT_TRUE(gm.deck.empty());
        EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 0u);
        EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 0u);
        EXPECT_FALSE(GameManager::partita_puo_iniziare);
        // The table says why and, two seconds later, leaves for the menu.
        ASSERT_TRUE(gm.scena.panel_warning.active_self());
        // The name is wrapped in a std::string because comparing two char pointers would compare
        // addresses, not text.
        const std::string atteso = std::string(c.nome) == "missing"
                                       ? gm.frase("momentaneamente_disconnesso")
                                       : gm.frase("mazzo_non_valido");
        EXPECT_EQ(gm.scena.panel_warning.child(0)->get_component<platform::Text>()->text(), atteso);
        EXPECT_EQ(engine.scene().name(), "level1");
        // Brings the total to 2.1 seconds, just past the change of scene. From here only the
        // engine is asked, as gm belongs to the table that was left.
        engine.step_seconds(1.1);
        EXPECT_EQ(engine.scene().name(), "menu_scene");
    }
}

TEST_F(TurniTest, PotTwoLiesAcrossPotOneAtEveryDeal) {
    GameManager& gm = avvia({2, 1, 1, true}, mazzo_del_seme(6));
    fine_distribuzione();
    // The starting angle has to be right for the second check to mean anything: a routine that
    // added a quarter turn each time would pass here and reach 180 on its second run.
    ASSERT_FLOAT_EQ(gm.scena.pozzetto2_tavolo.rect().rotation, 90);
    // Setting the pots aside again, as a later hand does.
    gm.start_routine(gm.fai_mazzetti());
    engine.step_seconds(1);
    EXPECT_FLOAT_EQ(gm.scena.pozzetto2_tavolo.rect().rotation, 90);
}

}  // namespace
}  // namespace table_test
