// The meld flight and its landing: the panel each meld lands on, the order
// the meld analysis fixed (high ace, wild card at the bottom, a natural 2
// left on top, the two decks' twins), the spacing of a meld area and the
// landing of a meld of the other side.
#include <gtest/gtest.h>

#include "platform/layout.h"
#include "platform/log.h"
#include "rules/analisi_combinazioni.h"
#include "tests/table/combinazioni_fixture.h"

namespace table_test {
namespace {

// Each case plays one meld through the real path: the cards are raised in the hand, laid as a new
// meld and flown to the table. The test then compares the panel with the order the analysis gave,
// and the hand model with what should be left.
TEST_F(CombinazioniTest, FlightLaysTheMeldInTheAnalysisOrder) {
    struct Caso {
        const char* nome;
        std::vector<std::string> carte;
        std::vector<std::string> attese;  // the panel, top first
    };
    // Cards are listed as they sit in the hand, and the expected panel runs from top to bottom. In
    // the first case 12, 13, 1 must come out as 1, 13, 12, so simply keeping the hand's order
    // would fail. In the gap case the 2 stands for the 6 between 7 and 5.
    const Caso casi[] = {
        {"queen, king and ace: the ace on top",
         {"12_picche_rosso", "13_picche_rosso", "01_picche_blue"},
         {"01_picche_blue", "13_picche_rosso", "12_picche_rosso"}},
        {"a joker at the end of a run goes to the bottom",
         {"05_quadri_rosso", "15_jolly1_blue", "03_quadri_rosso", "04_quadri_rosso"},
         {"05_quadri_rosso", "04_quadri_rosso", "03_quadri_rosso", "15_jolly1_blue"}},
        {"a joker in a set goes to the bottom",
         {"15_jolly2_rosso", "09_fiori_rosso", "09_cuori_blue"},
         {"09_fiori_rosso", "09_cuori_blue", "15_jolly2_rosso"}},
        {"a 2 of another suit fills the gap",
         {"07_fiori_blue", "02_cuori_rosso", "05_fiori_blue"},
         {"07_fiori_blue", "02_cuori_rosso", "05_fiori_blue"}},
        // The 2 of the run's suit next to the ace is a natural card: it stays
        // on top and the other 2 is the wild card at the bottom.
        {"a natural 2 on top stays on top",
         {"02_picche_rosso", "02_picche_blue", "01_picche_rosso"},
         {"02_picche_blue", "01_picche_rosso", "02_picche_rosso"}},
        // The two decks' twins are two cards: each lies where its record says.
        {"twins of the two decks",
         {"05_cuori_blue", "05_picche_rosso", "05_cuori_rosso"},
         {"05_cuori_blue", "05_picche_rosso", "05_cuori_rosso"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia();
        metti_carte(gm.scena.giocate_sud_nord, {}, true);
        std::vector<std::string> codici = c.carte;
        // The extra card is never raised. It keeps the hand from running out, so the case stays a
        // plain meld, and it is the one card the hand model must still hold at the end.
        codici.push_back("11_quadri_blue");
        auto mano = metti_mano(codici);
        alza({mano.begin(), mano.end() - 1});
        nuova_giocata();
        // The panel is read only after the flight has had time to land.
        engine.step_seconds(2);
        ASSERT_EQ(gm.scena.giocate_sud_nord.child_count(), 1u);
        EXPECT_EQ(nomi(&pannello(0)), c.attese);
        EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
                  (std::vector<std::string>{"11_quadri_blue"}));
    }
}

// One panel grows in three steps: A-K-Q, then down to the 7 with a wild card at the 8, then the
// real 8. Each step starts from the panel the previous one left, so their order matters.
TEST_F(CombinazioniTest, HighAceKeepsFourteenAndAdditionsTakeTheAnalysisOrder) {
    GameManager& gm = avvia();
    auto mano = metti_mano({"13_cuori_rosso", "12_cuori_rosso", "01_cuori_blue", "11_cuori_rosso",
                            "10_cuori_rosso", "09_cuori_rosso", "07_cuori_blue", "02_fiori_rosso",
                            "08_cuori_blue", "05_quadri_blue"});
    alza({mano[0], mano[1], mano[2]});
    nuova_giocata();
    engine.step_seconds(2);
    SceneObject& lista = pannello(0);
    // The ace sits above the king, so it must count 14 and not 1; the run then falls evenly as 14,
    // 13, 12.
    EXPECT_EQ(valore(*lista.child(0)), 14);
    EXPECT_EQ(lista.child(0)->name(), "01_cuori_blue");

    // An addition below the king keeps the ace high; the 2 of another suit
    // fills the gap at the 8.
    alza({mano[3], mano[4], mano[5], mano[6], mano[7]});
    gm.ottobre22_gestisci_aggiunta_carte_in_lista_btn(lista);
    engine.step_seconds(2);
    EXPECT_EQ(nomi(&lista),
              (std::vector<std::string>{"01_cuori_blue", "13_cuori_rosso", "12_cuori_rosso",
                                        "11_cuori_rosso", "10_cuori_rosso", "09_cuori_rosso",
                                        "02_fiori_rosso", "07_cuori_blue"}));
    // The addition orders the whole panel again, and the ace must not drop back to 1 while doing
    // so.
    EXPECT_EQ(valore(*lista.child(0)), 14);
    // Dirty burraco: the wild card stands in a gap.
    EXPECT_TRUE(lista.get_component<dropzone_lista>()->burraco_sporco);

    // The natural 8 frees the 2, which goes to the bottom.
    alza({mano[8]});
    gm.ottobre22_gestisci_aggiunta_carte_in_lista_btn(lista);
    engine.step_seconds(2);
    EXPECT_EQ(nomi(&lista),
              (std::vector<std::string>{"01_cuori_blue", "13_cuori_rosso", "12_cuori_rosso",
                                        "11_cuori_rosso", "10_cuori_rosso", "09_cuori_rosso",
                                        "08_cuori_blue", "07_cuori_blue", "02_fiori_rosso"}));
    // The panel now has eight natural cards in a row, ace to 7, with the 2 outside the run. The
    // burraco changes class, so the new flag must be set and the old one cleared.
    const auto* z = lista.get_component<dropzone_lista>();
    EXPECT_TRUE(z->burraco_semipulito);
    EXPECT_FALSE(z->burraco_sporco);
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"05_quadri_blue"}));
}

// The two 5s of hearts differ only in their deck colour. The one that stays is first in the hand,
// so a removal that matched just value and suit would take the wrong card.
TEST_F(CombinazioniTest, HandModelLosesTheLaidTwinNotTheOneInTheHand) {
    GameManager& gm = avvia();
    auto mano = metti_mano({"05_cuori_rosso", "05_cuori_blue", "04_cuori_blue", "03_cuori_blue"});
    alza({mano[1], mano[2], mano[3]});
    nuova_giocata();
    engine.step_seconds(2);
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"05_cuori_rosso"}));
    EXPECT_EQ(nomi(&pannello(0)),
              (std::vector<std::string>{"05_cuori_blue", "04_cuori_blue", "03_cuori_blue"}));
    // The scene must agree with the model: the twin that was not raised is still a child of the
    // hand.
    EXPECT_EQ(mano[0]->parent(), &gm.scena.carte_mano_giocatore_tavolo);
}

// The melds pile up in one game, a different suit each round, so the spacing is checked as the
// area fills from one panel to four.
TEST_F(CombinazioniTest, NewMeldsSpreadOverTheirArea) {
    GameManager& gm = avvia();
    const float W = gm.scena.giocate_sud_nord.rect().size().x;
    const float w = gm.card_width;
    const char* semi[] = {"cuori", "picche", "fiori", "quadri"};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const std::string s = semi[n - 1];
        auto mano = metti_mano(
            {"03_" + s + "_rosso", "04_" + s + "_rosso", "05_" + s + "_rosso", "09_cuori_blue"});
        alza({mano[0], mano[1], mano[2]});
        nuova_giocata();
        engine.step_seconds(2);
        ASSERT_EQ(gm.scena.giocate_sud_nord.child_count(), static_cast<std::size_t>(n));
        const float nf = static_cast<float>(n);
        // Up to three melds, the free width is split into n parts; from four on, 50 is held back
        // and the rest is split over the n - 1 gaps. With W = 1000 and w = 100, three melds give
        // 700 / 3 = 233.3 and four give 550 / 3 = 183.3.
        const float attesa = n >= 4 ? ((W - 50) - w * nf) / (nf - 1) : (W - w * nf) / nf;
        EXPECT_NEAR(gm.spazio_griglia, attesa, 1e-3);
        // The computed value must also reach the layout component that places the panels.
        EXPECT_NEAR(gm.scena.giocate_sud_nord.get_component<platform::RowLayout>()->spacing, attesa,
                    1e-3);
    }
}

TEST_F(CombinazioniTest, ComputersMeldLandsOnTheOtherSideWithItsScoreLine) {
    GameManager& gm = avvia();
    auto nord =
        metti_carte(gm.scena.carte_mano_nord_tavolo,
                    {"08_fiori_rosso", "09_fiori_rosso", "10_fiori_rosso", "04_cuori_blue"}, false);
    // The other two cards ride on the first, so moving nord[0] moves the whole meld. The fourth
    // card stays behind and keeps nord's hand from being empty.
    for (int i = 1; i < 3; ++i) nord[static_cast<std::size_t>(i)]->set_parent(*nord[0], true);
    const std::vector<carta> carte{carta(8, "fiori", "rosso"), carta(9, "fiori", "rosso"),
                                   carta(10, "fiori", "rosso")};
    // Seat 3 is nord. Despite the sud_nord in its name, the routine must then fill
    // giocate_est_ovest and leave the other area empty.
    GameManager::giocatore_attivo = 3;
    gm.start_routine(gm.ottobre22_muovo_carte_sul_gioco_sud_nord_cour(
        nord[0], nullptr, rules::ottobre22_analizzo_combinazioni(carte, {}, false),
        [&gm](SceneObject& l) { gm.callback_carte_arrivate_su_giochi(l); }));
    engine.step_seconds(2);
    EXPECT_EQ(gm.scena.giocate_sud_nord.child_count(), 0u);
    ASSERT_EQ(gm.scena.giocate_est_ovest.child_count(), 1u);
    EXPECT_EQ(nomi(&pannello(0, false)),
              (std::vector<std::string>{"10_fiori_rosso", "09_fiori_rosso", "08_fiori_rosso"}));
    // The 8, 9 and 10 are worth 10 points each, hence 30.
    EXPECT_EQ(gm.scena.punti_avversario.text(), "Nemo: 30");
    EXPECT_EQ(gm.scena.panel_giocatore_nord.child(2)->get_component<platform::Text>()->text(),
              "30");
    EXPECT_TRUE(platform::log::contains(
        "ottobre22_carte_arrivate_su_giochi est-ovest callback gioc attiv: 3"));
}

// The landing callback is called directly, with no flight. An empty hand closes the hand when the
// side already holds its pot; otherwise the side takes the pot and play goes on.
TEST_F(CombinazioniTest, OtherSidesMeldOnlineClosesTheHandOrTakesThePotOnTheFly) {
    struct Caso {
        const char* nome;
        int giocatori;
        int seggio;  // the seat that melded
        bool pozzetto_preso;
        bool chiude;
    };
    const Caso casi[] = {
        {"2 players, nord closes", 2, 3, true, true},
        {"4 players, est closes", 4, 4, true, true},
        {"4 players, ovest melds out without its pot", 4, 2, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia({.giocatori = c.giocatori, .contro_computer = false});
        // The melding seat has no cards left, which is what makes the landing decide between
        // closing and the pot. With two players the pot flag is nord's own; with four it belongs
        // to the est-ovest pair.
        metti_carte(*gm.area_di(c.seggio), {}, false);
        (c.giocatori == 2 ? gm.pozzetti.giocatore_nord_pozzetto_preso
                          : gm.pozzetti.giocatore_est_ovest_pozzetto_preso) = c.pozzetto_preso;
        GameManager::giocatore_attivo = c.seggio;
        const char* poll =
            c.giocatori == 2 ? "controlla_carte_avversario" : "controlla_carte_avversario4";
        // The poll does nothing here. It is scheduled only so that the test can see the landing
        // cancel it, which must happen in both outcomes.
        gm.schedule(poll, 3, 3, [] {});
        if (timer_game_script* t = gm.timer_script()) t->restartTime();
        // Cleared in advance, so that a true value afterwards can only come from the landing.
        gm.in_corso.smazzata_terminata = false;
        // The meld, rebuilt from the server's meld string.
        SceneObject& lista =
            platform::instantiate(gm.scena.Panel_lista, gm.scena.giocate_est_ovest);
        metti_carte(lista, {"06_quadri_blue", "05_quadri_blue", "04_quadri_blue"}, true);
        gm.callback_carte_arrivate_su_giochi(lista);

        EXPECT_FALSE(gm.is_scheduled(poll));
        EXPECT_EQ(gm.in_corso.smazzata_terminata, c.chiude);
        EXPECT_EQ(gm.in_corso.controlla_carte_avversario4_bloccato, c.chiude);
        if (!c.chiude) {
            EXPECT_TRUE(gm.pozzetti.giocatore_est_ovest_pozzetto_preso);
            EXPECT_TRUE(platform::log::contains("prende pozzetto il giocatore: 2"));
            // The checks below describe a closed hand and do not apply when the pot was taken.
            continue;
        }
        // Closing ends the hand but not the game: a newly shuffled deck must be ready, and
        // deck_string must describe that same deck.
        EXPECT_FALSE(GameManager::is_gameover);
        EXPECT_FALSE(gm.deck_mischiato.empty());
        EXPECT_EQ(GameManager::deck_string, common::unisci_deck_string(gm.deck_mischiato));
        EXPECT_TRUE(gm.scena.Button_continua_panel_punteggio.active_self());
        EXPECT_FALSE(gm.timer_script()->keepTime);
        EXPECT_TRUE(gm.scena.panel_punteggio.active_self());  // the hand was settled
        // 2 players: table position 1 gives nord the next hand; 4 players
        // keep the seat to move.
        EXPECT_EQ(GameManager::giocatore_attivo, c.seggio);
    }
}

}  // namespace
}  // namespace table_test
