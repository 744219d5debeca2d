// The local player's melds: a new meld and an addition on the own side, the
// refusals that bounce the cards back into the hand, the burraco flag and its
// sound, and a meld that empties the hand taking the pot on the fly.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/log.h"
#include "table/dropzone.h"
#include "tests/table/combinazioni_fixture.h"

namespace table_test {
namespace {

// Raises chosen hand cards, lays them with nuova_giocata or offers them to an existing meld, steps
// the engine and then checks the outcome in two places: the card objects under the meld areas and
// the hand, and the hand model ottobre22_carte_mano_giocatore. The two are checked separately
// because the model changes inside the call while the objects still travel. Additions arrive by a
// tap on a laid card, by a direct call of the addition method or by a drag through the input
// layer. The loops call avvia again for each case, so the pointers to cards and panels belong to
// one case.
TEST_F(CombinazioniTest, NewMeldAndAdditionLandOnTheOwnSideInOrder) {
    GameManager& gm = avvia();
    auto mano = metti_mano(
        {"03_cuori_rosso", "05_cuori_rosso", "09_fiori_blue", "04_cuori_rosso", "06_cuori_blue"});
    // Indexes 0, 1 and 3 are the 3, 5 and 4 of hearts, raised out of rank order and around the 9
    // that stays behind.
    alza({mano[0], mano[1], mano[3]});
    nuova_giocata();
    // The hand model leads the animation.
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"09_fiori_blue", "06_cuori_blue"}));
    engine.step_seconds(2);

    ASSERT_EQ(gm.scena.giocate_sud_nord.child_count(), 1u);
    EXPECT_EQ(gm.scena.giocate_est_ovest.child_count(), 0u);
    SceneObject& lista = pannello(0);
    EXPECT_EQ(lista.name(), "panel_lista(Clone)");
    // The run is kept from high to low whatever the order of raising: 3, 5, 4 becomes 5, 4, 3.
    EXPECT_EQ(nomi(&lista),
              (std::vector<std::string>{"05_cuori_rosso", "04_cuori_rosso", "03_cuori_rosso"}));
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo),
              (std::vector<std::string>{"09_fiori_blue", "06_cuori_blue"}));
    // A laid card must be lowered, and it carries one click listener; with two, a single tap would
    // run two handlers.
    for (const auto& c : lista.children()) {
        EXPECT_FALSE(c->get_component<dragable>()->cliccked);
        EXPECT_EQ(c->get_component<platform::Button>()->listener_count(), 1u);
    }
    // The 3, 4 and 5 count 5 points each, so the label reads 15; the 6 added below brings it to
    // 20.
    EXPECT_EQ(gm.scena.punti_giocatore.text(), "Uno: 15");

    // An addition by the tap on the meld; a tap on any of its cards is one.
    alza({mano[4]});
    // The tapped card is the 4 in the middle of the run, yet the 6 lands at the top: the rank
    // decides the place, not the card that was tapped.
    lista.child(1)->get_component<platform::Button>()->click();
    engine.step_seconds(2);
    EXPECT_EQ(nomi(&lista), (std::vector<std::string>{"06_cuori_blue", "05_cuori_rosso",
                                                      "04_cuori_rosso", "03_cuori_rosso"}));
    EXPECT_EQ(gm.scena.giocate_sud_nord.child_count(), 1u);
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"09_fiori_blue"}));
    EXPECT_EQ(gm.scena.punti_giocatore.text(), "Uno: 20");
}

TEST_F(CombinazioniTest,
       TapOnAMeldIsRefusedOutOfTurnBeforeTheDrawOnTheOtherSideOrWithNothingRaised) {
    // The 7 of spades fits under the 8-9-10 laid in each case, so a refusal comes from the turn,
    // the draw, the side or the missing raised card and not from the ranks.
    struct Caso {
        const char* nome;
        int giocatore_attivo;
        bool pescato;
        bool altra_parte;
        bool alzata;
    };
    const Caso casi[] = {
        {"another seat to move", 3, true, false, true},
        {"before the draw", 1, false, false, true},
        {"a meld of the other side", 1, true, true, true},
        {"no card raised", 1, true, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia();
        metti_carte(gm.scena.giocate_sud_nord, {}, true);
        auto mano = metti_mano(
            {"07_picche_rosso", "08_picche_rosso", "09_picche_rosso", "10_picche_rosso"});
        alza({mano[1], mano[2], mano[3]});
        nuova_giocata();
        engine.step_seconds(2);
        ASSERT_EQ(gm.scena.giocate_sud_nord.child_count(), 1u);
        SceneObject& lista = pannello(0);
        // The panel was laid as an own meld and changes only its parent, so this case shows that
        // the side is told from the area the panel hangs in.
        if (c.altra_parte) lista.set_parent(gm.scena.giocate_est_ovest, true);
        if (c.alzata) alza({mano[0]});
        // Both are set after the run has been laid, so the turn and draw state of the case applies
        // to the addition alone.
        GameManager::giocatore_attivo = c.giocatore_attivo;
        GameManager::giocatore_ha_pescato_o_raccolto = c.pescato;
        // The method is called directly and not through a card's button, so the refusal has to
        // come from the method itself and not from a missing listener.
        gm.ottobre22_gestisci_aggiunta_carte_in_lista_btn(lista);
        engine.step_seconds(2);
        EXPECT_EQ(lista.child_count(), 3u);
        EXPECT_EQ(mano[0]->parent(), &gm.scena.carte_mano_giocatore_tavolo);
        // A refusal here does not lower the card: it is still raised where the case raised it.
        EXPECT_EQ(mano[0]->get_component<dragable>()->cliccked, c.alzata);
        EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 1u);
    }
}

TEST_F(CombinazioniTest, RefusedMeldBouncesBackIntoTheHand) {
    struct Caso {
        const char* nome;
        bool reale;
        std::vector<std::string> carte;
        // The same three sevens are laid in the classic game and bounce in the reale one.
        bool posata;
    };
    const Caso casi[] = {
        {"no meld", false, {"05_cuori_rosso", "09_fiori_blue", "13_picche_rosso"}, false},
        {"two wild cards", false, {"05_cuori_rosso", "02_picche_blue", "15_jolly1_rosso"}, false},
        {"a set in the classic game",
         false,
         {"07_cuori_rosso", "07_picche_blue", "07_fiori_rosso"},
         true},
        {"a set in the reale game",
         true,
         {"07_cuori_rosso", "07_picche_blue", "07_fiori_rosso"},
         false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia({.reale = c.reale});
        metti_carte(gm.scena.giocate_sud_nord, {}, true);
        std::vector<std::string> codici = c.carte;
        // The extra card at index 1 is not raised, so the refused cards come from both sides of a
        // card that stays, and the return has to rebuild the order around it.
        codici.insert(codici.begin() + 1, "11_quadri_blue");
        auto mano = metti_mano(codici);
        alza({mano[0], mano[2], mano[3]});
        // Clearing here makes the bounce count below belong to this meld alone.
        audio().clear();
        nuova_giocata();
        engine.step_seconds(3);
        if (c.posata) {
            EXPECT_EQ(gm.scena.giocate_sud_nord.child_count(), 1u);
            // Four cards less the three laid leave the extra one.
            EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 1u);
            continue;
        }
        EXPECT_EQ(suonato(&gm.scena.suono_rimbalzo), 1);
        EXPECT_EQ(gm.scena.giocate_sud_nord.child_count(), 0u);
        // Every card back in the hand and lowered; the model untouched.
        EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 4u);
        // Being under the hand's parent again is not enough: a card left raised would go along
        // with the next meld, and one left at another width would not match its neighbours.
        for (SceneObject* o : mano) {
            EXPECT_EQ(o->parent(), &gm.scena.carte_mano_giocatore_tavolo);
            EXPECT_FALSE(o->get_component<dragable>()->cliccked);
            EXPECT_NEAR(o->rect().size().x, gm.dimensione_carta_mano_giocatore.x, 1e-3);
        }
        // The comparison includes the order, with the extra card still at index 1.
        EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore), codici);
    }
}

// With automatic sorting on, the cards of a refused meld come back to the
// places the sort gives them, not to the end of the hand.
// A hand card dragged onto a drop target reaches its drop handler: onto an
// own meld it is added when it fits and bounces back when it does not, onto
// the other side's meld or the own meld area it goes back to its place (the
// area only plays its sound); cards off the hand do not move.
TEST_F(CombinazioniTest, DraggedHandCardReachesTheDropHandlers) {
    struct Caso {
        const char* nome;
        int carta;  // index in the hand; -1 a card of the own meld
        bool altra_parte;
        bool sull_area;  // onto the empty part of the own meld area
        bool aggiunta;
        bool torna_subito;  // back in its place in the frame of the drop
    };
    const Caso casi[] = {
        {"a card that fits an own meld", 0, false, false, true, false},
        {"a card that does not fit", 1, false, false, false, false},
        {"onto the other side's meld", 0, true, false, false, true},
        {"onto the own meld area", 0, false, true, false, true},
        {"a card of a meld", -1, false, false, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia();
        // The panel is built directly, without laying cards from the hand. Its run 8-7-6 of hearts
        // takes the 5 of hearts at its low end and has no place for the 9 of clubs.
        SceneObject& lista = platform::instantiate(gm.scena.Panel_lista, gm.scena.giocate_sud_nord);
        metti_carte(lista, {"08_cuori_rosso", "07_cuori_rosso", "06_cuori_rosso"}, true);
        if (c.altra_parte) lista.set_parent(gm.scena.giocate_est_ovest, true);
        auto mano = metti_mano({"05_cuori_blue", "09_fiori_blue", "12_picche_rosso"});
        // The new cards get a frame to take their places before their positions are read.
        engine.step();
        SceneObject& trascinata = c.carta >= 0 ? *mano[static_cast<std::size_t>(c.carta)]
                                               : *lista.child(lista.child_count() - 1);
        const platform::Vec2 prima = trascinata.rect().world_position();
        const auto angoli = trascinata.rect().world_corners();
        // The press goes 12 units in from the left edge at half height, so it hits this card even
        // where a later one overlaps its right part.
        const platform::Vec2 da{angoli[0].x + 12, (angoli[0].y + angoli[1].y) / 2};
        const auto meta = (c.sull_area ? gm.scena.giocate_sud_nord : lista).rect().world_corners();
        // On the area the target is 20 units in from the lower right corner, away from the meld;
        // on a meld it is the middle of the width, 20 units below the top.
        const platform::Vec2 a = c.sull_area
                                     ? platform::Vec2{meta[2].x - 20, meta[0].y + 20}
                                     : platform::Vec2{(meta[0].x + meta[2].x) / 2, meta[1].y - 20};
        audio().clear();
        engine.input().press(da);
        // The stop halfway gives the gesture a path, as a finger would, before it reaches the
        // target.
        engine.input().move((da + a) * 0.5f);
        engine.input().move(a);
        engine.input().release(a);
        engine.step();
        // One frame after the drop a card that does not fit is still on its way back, so it counts
        // as not returned, just like the card that was added.
        EXPECT_EQ(trascinata.rect().world_position() == prima, c.torna_subito);
        if (c.carta < 0) continue;
        // The sound belongs to the area's own drop zone: a drop on a meld lying inside the area
        // must not play it too.
        EXPECT_EQ(suonato(gm.scena.giocate_sud_nord.get_component<dropzone>()->sound),
                  c.sull_area ? 1 : 0);
        engine.step_seconds(3);
        EXPECT_EQ(lista.child_count(), c.aggiunta ? 4u : 3u);
        EXPECT_EQ(trascinata.parent() == &gm.scena.carte_mano_giocatore_tavolo, !c.aggiunta);
        // The model follows the same outcome: 3 cards less the added one are 2, and a card sent
        // back leaves 3.
        EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), c.aggiunta ? 2u : 3u);
    }
}

TEST_F(CombinazioniTest, RefusedMeldComesBackSortedWithAutomaticSorting) {
    GameManager& gm = avvia();
    GameManager::autoreorder = true;
    auto mano =
        metti_mano({"13_picche_rosso", "05_cuori_rosso", "09_fiori_blue", "11_quadri_blue"});
    // The 13, 9 and 11 are of three suits and form no meld. The sort takes the suits in the order
    // cuori, fiori, picche, quadri, so the 5 that stayed at index 1 ends up first.
    alza({mano[0], mano[2], mano[3]});
    nuova_giocata();
    engine.step_seconds(3);
    ASSERT_EQ(gm.scena.giocate_sud_nord.child_count(), 0u);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo),
              (std::vector<std::string>{"05_cuori_rosso", "09_fiori_blue", "13_picche_rosso",
                                        "11_quadri_blue"}));
}

TEST_F(CombinazioniTest, LastCardNeedsABurracoAndTheMeldItselfCanBeIt) {
    // With the pot held, a meld may leave one card only with a burraco.
    GameManager& gm = avvia();
    gm.pozzetti.giocatore_sud_pozzetto_preso = true;
    auto mano =
        metti_mano({"03_fiori_rosso", "05_cuori_rosso", "04_cuori_rosso", "03_cuori_rosso"});
    // Four cards less these three leave one, which is refused while the side has no burraco.
    alza({mano[1], mano[2], mano[3]});
    nuova_giocata();
    engine.step_seconds(3);
    EXPECT_EQ(gm.scena.giocate_sud_nord.child_count(), 0u);
    EXPECT_EQ(gm.scena.warning_info.text(), gm.non_puoi_chiudere_burraco);
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"03_fiori_rosso", "05_cuori_rosso", "04_cuori_rosso",
                                        "03_cuori_rosso"}));
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 4u);

    // The same with a meld that is itself the side's first burraco: laid.
    auto seconda =
        metti_mano({"03_fiori_rosso", "09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso",
                    "06_cuori_rosso", "05_cuori_rosso", "04_cuori_rosso", "03_cuori_rosso"});
    // Eight cards less seven again leave one, as in the refused try. The seven cards 9 to 3 are
    // the burraco that was missing, so the check has to count the meld being laid and not just
    // those on the table.
    alza({seconda.begin() + 1, seconda.end()});
    nuova_giocata();
    engine.step_seconds(3);
    EXPECT_EQ(gm.scena.giocate_sud_nord.child_count(), 1u);
    EXPECT_TRUE(gm.in_corso.burraco_sud_fatto);
    EXPECT_EQ(codici_di(gm.in_corso.ottobre22_carte_mano_giocatore),
              (std::vector<std::string>{"03_fiori_rosso"}));
}

TEST_F(CombinazioniTest, BurracoSetsTheSideFlagAndPlaysItsSoundOnceInAHand) {
    struct Caso {
        const char* nome;
        int giocatori;
        bool reale;
        std::vector<std::string> carte;
        bool bandiera;
        int suoni;  // after two such burracos
    };
    const std::vector<std::string> pulito{"09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso",
                                          "06_cuori_rosso", "05_cuori_rosso", "04_cuori_rosso",
                                          "03_cuori_rosso"};
    // The same run with a 2 of clubs standing for the 3: a burraco with a wild card at its low
    // end.
    const std::vector<std::string> sporco{"09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso",
                                          "06_cuori_rosso", "05_cuori_rosso", "04_cuori_rosso",
                                          "02_fiori_blue"};
    const Caso casi[] = {
        {"2 players, clean", 2, false, pulito, true, 1},
        {"2 players, dirty", 2, false, sporco, true, 1},
        {"4 players, clean", 4, false, pulito, true, 0},
        {"reale, clean", 2, true, pulito, true, 1},
        {"reale, wild card at the end", 2, true, sporco, false, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        GameManager& gm = avvia(
            {.giocatori = c.giocatori, .contro_computer = c.giocatori == 2, .reale = c.reale});
        metti_carte(gm.scena.giocate_sud_nord, {}, true);
        std::vector<std::string> codici = c.carte;
        // The second burraco is derived from the first: 09_cuori_rosso becomes 09_picche_rosso,
        // and a code without cuori, the 2 of clubs, becomes the 2 of diamonds.
        for (const std::string& k : c.carte) {
            std::string altro = k;
            const std::size_t seme = altro.find("cuori");
            if (seme == std::string::npos)
                altro = "02_quadri_blue";
            else
                altro.replace(seme, 5, "picche");
            codici.push_back(altro);
        }
        // Two melds of seven leave this fifteenth card. Without it the second meld would empty the
        // hand and take the pot.
        codici.push_back("13_quadri_rosso");
        auto mano = metti_mano(codici);
        // The sounds are cleared once before both melds, so the expected 1 means that the second
        // burraco stayed silent.
        audio().clear();
        alza({mano.begin(), mano.begin() + 7});
        nuova_giocata();
        engine.step_seconds(3);
        // The pointers keep the order of the codes, so the second seven start at index 7 although
        // the first seven have left the hand.
        alza({mano.begin() + 7, mano.begin() + 14});
        nuova_giocata();
        engine.step_seconds(3);
        ASSERT_EQ(gm.scena.giocate_sud_nord.child_count(), 2u);
        EXPECT_EQ(
            c.giocatori == 4 ? gm.in_corso.burraco_sud_nord_fatto : gm.in_corso.burraco_sud_fatto,
            c.bandiera);
        // Two players use the seat's flag and four the pair's, and the flag of the other mode must
        // stay down.
        EXPECT_FALSE(c.giocatori == 4 ? gm.in_corso.burraco_sud_fatto
                                      : gm.in_corso.burraco_sud_nord_fatto);
        EXPECT_EQ(suonato(&gm.scena.burraco_sound), c.suoni);
    }
}

TEST_F(CombinazioniTest, MeldThatEmptiesTheHandTakesThePotOnTheFlyAndKeepsTheTurn) {
    GameManager& gm = avvia();
    auto mano = metti_mano({"13_cuori_rosso", "12_cuori_rosso", "11_cuori_rosso", "10_cuori_rosso",
                            "09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso"});
    const std::size_t nel_pozzetto = gm.scena.pozzetto2_tavolo.child_count();
    // With an empty pot the size check below would compare 0 with 0 and prove nothing.
    ASSERT_GT(nel_pozzetto, 0u);
    alza(mano);
    nuova_giocata();
    engine.step_seconds(3);
    EXPECT_TRUE(gm.pozzetti.giocatore_sud_pozzetto_preso);
    EXPECT_TRUE(gm.pozzetti.pozzetto_numero_2_preso);
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), nel_pozzetto);
    // The clock still runs and seat 1 is still to move: emptying the hand with a meld does not end
    // the turn.
    EXPECT_TRUE(gm.timer_script()->keepTime);
    EXPECT_EQ(GameManager::giocatore_attivo, 1);
    EXPECT_TRUE(platform::log::contains("prende pozzetto il giocatore: 1"));
}

}  // namespace
}  // namespace table_test
