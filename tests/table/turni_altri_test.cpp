// Four-player turns: sud, ovest, nord and est in turn, the other seats'
// draws and discards started as the online replay starts them, and the
// pile's discard listener once per local turn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene.h"
#include "tests/table/turni_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

class QuattroGiocatori : public TurniTest {
  protected:
    // Table position 1; the first code's digit picks the first mover.
    GameManager& avvia_quattro(const char* primo_codice) {
        std::vector<std::string> mazzo = mazzo_del_seme(31);
        std::swap(mazzo[0], *std::find(mazzo.begin(), mazzo.end(), primo_codice));
        GameManager& gm = avvia({4, 1, 1, false}, mazzo);
        fine_distribuzione();
        return gm;
    }
    SceneObject& cima() const {
        return *gm_->scena.deck_tavolo.child(gm_->scena.deck_tavolo.child_count() - 1);
    }
    // The replay's pile pick-up: the pile under its first card.
    SceneObject& pila_raccolta() const {
        SceneObject& prima = *gm_->scena.carte_in_terra_tavolo.child(0);
        while (gm_->scena.carte_in_terra_tavolo.child_count() > 1)
            gm_->scena.carte_in_terra_tavolo.child(1)->set_parent(prima, true);
        return prima;
    }
    // The replay turns a remote discard face up and straight before it flies.
    SceneObject& da_scartare(SceneObject* area) const {
        SceneObject& c = *area->child(0);
        c.get_component<selectable_vek>()->faceUp = true;
        c.rect().rotation = 0;
        return c;
    }
    bool evidenziata(int seat) const {
        return gm_->area_di(seat)->get_component<platform::Image>()->enabled();
    }
    void turno_di(int seat) const {
        EXPECT_EQ(GameManager::giocatore_attivo, seat);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(evidenziata(s), s == seat) << "seat " << s;
    }
    void sud_pesca_e_scarta() {
        tocca_alto(gm_->scena.btn_deck_tavolo);
        engine.step_seconds(1);
        SceneObject& c = *gm_->scena.carte_mano_giocatore_tavolo.child(0);
        tocca(c);
        tocca_pila();
        // The turn passes when the server takes the discard.
        attendi_server();
        engine.step_seconds(1);
    }
};

TEST_F(QuattroGiocatori, TurnsPassSudOvestNordEstWithEverySeatsDrawAndDiscard) {
    GameManager& gm = avvia_quattro("11_cuori_blue");  // digit 1: table position 1 first
    turno_di(1);
    ASSERT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), 1u);

    // Online, the accepted discard notice passes the turn.
    sud_pesca_e_scarta();
    turno_di(2);
    EXPECT_EQ(gm.player_di_mano, 2);
    EXPECT_TRUE(gm.is_scheduled("controlla_carte_avversario4"));
    EXPECT_FALSE(gm.scena.btn_presa_scarti_terra.active_self());
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), 2u);

    // Ovest draws from the stock and discards.
    const std::string pescata = cima().name();
    gm.start_routine(gm.sposta_carta_da_mazzo_a_ovest(&cima()));
    EXPECT_EQ(cima().name(), pescata);  // still the stock's until it lands
    engine.step_seconds(1);
    SceneObject* ovest = &gm.scena.carte_mano_ovest_tavolo;
    ASSERT_EQ(ovest->child_count(), 12u);
    EXPECT_EQ(ovest->child(11)->name(), pescata);
    EXPECT_FLOAT_EQ(ovest->child(11)->rect().rotation, -90);
    EXPECT_TRUE(tutte(ovest, false));
    EXPECT_TRUE(gm.in_corso.carta_effettivamente_pescata_da_generico);
    EXPECT_EQ(gm.scena.nr_carte_avversario_ovest.text(), "12");
    EXPECT_EQ(gm.scena.nr_carte_avversario.text(), "11");
    SceneObject& scarto_ovest = da_scartare(ovest);
    gm.start_routine(gm.scarta_carta_da_estovest(&scarto_ovest,
                                                 [&gm] { gm.callback_ovest_ha_scartato_funct(); }));
    engine.step_seconds(1);
    EXPECT_EQ(scarto_ovest.parent(), &gm.scena.carte_in_terra_tavolo);
    EXPECT_EQ(scarto_ovest.sibling_index(), 2);
    EXPECT_TRUE(faccia_su(scarto_ovest));
    EXPECT_EQ(ascoltatori(&scarto_ovest), 1u);
    EXPECT_EQ(gm.scena.nr_carte_avversario_ovest.text(), "11");
    turno_di(3);
    EXPECT_EQ(gm.player_di_mano, 3);
    EXPECT_FALSE(gm.in_corso.carta_effettivamente_pescata_da_generico);

    // Nord takes the whole pile: it joins the end of its hand face down.
    const std::vector<std::string> pila = nomi(&gm.scena.carte_in_terra_tavolo);
    gm.start_routine(gm.prendi_carta_da_scarti_nord_cour(&pila_raccolta()));
    engine.step_seconds(1);
    SceneObject* nord = &gm.scena.carte_mano_nord_tavolo;
    ASSERT_EQ(nord->child_count(), 14u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(nord->child(11 + i)->name(), pila[i]);
        EXPECT_EQ(ascoltatori(nord->child(11 + i)), 0u);
    }
    EXPECT_TRUE(tutte(nord, false));
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), 0u);
    EXPECT_TRUE(gm.in_corso.carta_pescata_da_nord);
    EXPECT_TRUE(gm.in_corso.carta_effettivamente_pescata_da_generico);
    EXPECT_EQ(gm.scena.nr_carte_avversario.text(), "14");
    gm.start_routine(gm.scarta_carta_da_nord(&da_scartare(nord),
                                             [&gm] { gm.callback_nord_ha_scartato_funct(); }));
    engine.step_seconds(1);
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), 1u);
    EXPECT_EQ(nord->child_count(), 13u);
    EXPECT_FALSE(gm.in_corso.carta_pescata_da_nord);
    turno_di(4);

    // Est takes the one-card pile, turned to its seat, and discards.
    const std::string sola = gm.scena.carte_in_terra_tavolo.child(0)->name();
    gm.start_routine(gm.prendi_carta_da_scarti_estovest_cour(&pila_raccolta(), 4));
    engine.step_seconds(1);
    SceneObject* est = &gm.scena.carte_mano_est_tavolo;
    ASSERT_EQ(est->child_count(), 12u);
    EXPECT_EQ(est->child(11)->name(), sola);
    EXPECT_FLOAT_EQ(est->child(11)->rect().rotation, 90);
    EXPECT_FALSE(faccia_su(*est->child(11)));
    EXPECT_EQ(gm.scena.nr_carte_avversario_est.text(), "12");
    gm.start_routine(gm.scarta_carta_da_estovest(&da_scartare(est),
                                                 [&gm] { gm.callback_est_ha_scartato_funct(); }));
    engine.step_seconds(1);

    // Back to sud: the poll stops and the local hand and buttons open.
    turno_di(1);
    EXPECT_EQ(gm.player_di_mano, 1);
    EXPECT_FALSE(gm.is_scheduled("controlla_carte_avversario4"));
    EXPECT_TRUE(gm.scena.btn_presa_scarti_terra.active_self());
    EXPECT_TRUE(gm.scena.btn_deck_tavolo.get_component<platform::Button>()->interactable);
    EXPECT_EQ(gm.scena.timer.rect().local_scale.x, 1);
    EXPECT_EQ(ascoltatori(&gm.scena.carte_in_terra_tavolo), 1u);
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), 38u);
}

// A pile of several cards, made by a round of discards, joins the end of
// the local hand in pile order and sets no restriction on the discard.
TEST_F(QuattroGiocatori, PileOfSeveralCardsJoinsTheEndOfTheLocalHandInPileOrder) {
    GameManager& gm = avvia_quattro("02_quadri_rosso");
    sud_pesca_e_scarta();
    gm.start_routine(gm.sposta_carta_da_mazzo_a_ovest(&cima()));
    engine.step_seconds(1);
    gm.start_routine(gm.scarta_carta_da_estovest(&da_scartare(&gm.scena.carte_mano_ovest_tavolo),
                                                 [&gm] { gm.callback_ovest_ha_scartato_funct(); }));
    engine.step_seconds(1);
    gm.start_routine(gm.sposta_carta_da_mazzo_a_nord(&cima()));
    engine.step_seconds(1);
    gm.start_routine(gm.scarta_carta_da_nord(&da_scartare(&gm.scena.carte_mano_nord_tavolo),
                                             [&gm] { gm.callback_nord_ha_scartato_funct(); }));
    engine.step_seconds(1);
    gm.start_routine(gm.sposta_carta_da_mazzo_a_est(&cima()));
    engine.step_seconds(1);
    gm.start_routine(gm.scarta_carta_da_estovest(&da_scartare(&gm.scena.carte_mano_est_tavolo),
                                                 [&gm] { gm.callback_est_ha_scartato_funct(); }));
    engine.step_seconds(1);
    turno_di(1);
    const std::vector<std::string> pila = nomi(&gm.scena.carte_in_terra_tavolo);
    ASSERT_EQ(pila.size(), 5u);
    SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
    ASSERT_EQ(mano->child_count(), 11u);

    tocca_alto(gm.scena.btn_presa_scarti_terra);
    engine.step_seconds(1);
    ASSERT_EQ(mano->child_count(), 16u);
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), 0u);
    for (std::size_t i = 0; i < pila.size(); ++i) {
        SCOPED_TRACE(i);
        const SceneObject& c = *mano->child(11 + i);
        EXPECT_EQ(c.name(), pila[i]);
        EXPECT_TRUE(faccia_su(c));
        EXPECT_EQ(ascoltatori(&c), 0u);
        EXPECT_EQ(c.rect().size(), gm.dimensione_carta_mano_giocatore);
    }
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 16u);
    EXPECT_FALSE(gm.carta_appena_raccolta_da_scarti.has_value());
    // The last card taken may go straight back.
    tocca(*mano->child(15));
    tocca_pila();
    attendi_server();
    engine.step_seconds(1);
    EXPECT_EQ(nomi(&gm.scena.carte_in_terra_tavolo), std::vector<std::string>{pila.back()});
    turno_di(2);
}

// Online the turn passes once the discard notice is accepted, which can be
// before sud's discard lies on the pile: a remote seat's take of the pile,
// replayed then, takes that card too, at the end of its hand.
TEST_F(QuattroGiocatori, PileTakenWhileTheLocalDiscardStillFliesTakesThatCardToo) {
    struct caso {
        const char* nome;
        int giocatori;
        int seat;  // the seat to move after sud
    };
    for (const caso& c : {caso{"ovest, four players", 4, 2}, caso{"nord, two players", 2, 3}}) {
        SCOPED_TRACE(c.nome);
        SetUp();
        GameManager& gm = c.giocatori == 4 ? avvia_quattro("11_cuori_blue")
                                           : avvia({2, 1, 1, false}, mazzo_del_seme(31));
        if (c.giocatori == 2) fine_distribuzione();
        tocca_alto(gm.scena.btn_deck_tavolo);
        engine.step_seconds(1);
        SceneObject& scartata = *gm.scena.carte_mano_giocatore_tavolo.child(0);
        tocca(scartata);
        tocca_pila();
        // Online the turn passes with the server's acceptance.
        attendi_server();
        ASSERT_EQ(GameManager::giocatore_attivo, c.seat);
        ASSERT_EQ(scartata.parent(), &gm.scena.carte_mano_giocatore_tavolo) << "landed already";

        // The seat's hand, then the pile in its order, then the discard.
        SceneObject* area = gm.area_di(c.seat);
        std::vector<std::string> attese = nomi(area);
        for (const std::string& p : nomi(&gm.scena.carte_in_terra_tavolo)) attese.push_back(p);
        attese.push_back(scartata.name());
        if (c.seat == 3)
            gm.start_routine(gm.prendi_carta_da_scarti_nord_cour(&pila_raccolta()));
        else
            gm.start_routine(gm.prendi_carta_da_scarti_estovest_cour(&pila_raccolta(), c.seat));
        engine.step_seconds(1.5);

        EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), 0u);
        EXPECT_EQ(nomi(area), attese);
        EXPECT_TRUE(tutte(area, false));
        EXPECT_EQ(ascoltatori(&scartata), 0u);
        TearDown();
    }
}

// The local player was handed the first turn but the deck gives it to nord:
// the pile's listener from the start of the hand and the one of the local
// turn must not add up, or one tap would discard twice.
TEST_F(QuattroGiocatori, PileListenerIsAddedOncePerLocalTurn) {
    GameManager& gm = avvia_quattro("06_fiori_rosso");  // digit 6: table position 3 first
    turno_di(3);
    gm.start_routine(gm.sposta_carta_da_mazzo_a_nord(&cima()));
    engine.step_seconds(1);
    gm.start_routine(gm.scarta_carta_da_nord(&da_scartare(&gm.scena.carte_mano_nord_tavolo),
                                             [&gm] { gm.callback_nord_ha_scartato_funct(); }));
    engine.step_seconds(1);
    turno_di(4);
    gm.start_routine(gm.sposta_carta_da_mazzo_a_est(&cima()));
    engine.step_seconds(1);
    EXPECT_FLOAT_EQ(gm.scena.carte_mano_est_tavolo.child(11)->rect().rotation, 90);
    gm.start_routine(gm.scarta_carta_da_estovest(&da_scartare(&gm.scena.carte_mano_est_tavolo),
                                                 [&gm] { gm.callback_est_ha_scartato_funct(); }));
    engine.step_seconds(1);
    turno_di(1);
    EXPECT_EQ(ascoltatori(&gm.scena.carte_in_terra_tavolo), 1u);

    const std::size_t pila = gm.scena.carte_in_terra_tavolo.child_count();
    sud_pesca_e_scarta();
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child_count(), pila + 1);
    EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.child_count(), 11u);
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_giocatore.size(), 11u);
    turno_di(2);
}

}  // namespace
}  // namespace table_test
