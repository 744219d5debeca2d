// Nord's turn against the computer on the table: the draw decision with its
// pause and its flights, the melding pass with its pauses, the discard that
// passes the turn back, and the pot taken on the fly with its second pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "tests/table/turni_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

class TurnoComputer : public TurniTest {
  protected:
    using TurniTest::TurniTest;

    GameManager& tavolo() {
        GameManager& gm = avvia({2, 1, 1, true}, mazzo_del_seme(21));
        fine_distribuzione();
        return gm;
    }

    SceneObject& carta(const std::string& codice) {
        SceneObject* o = trova(codice);
        EXPECT_NE(o, nullptr) << codice;
        return *o;
    }

    // The area then holds exactly these cards, in this order; the cards it
    // held before are gone from the table.
    void disponi(SceneObject* area, const std::vector<std::string>& codici, bool faccia) {
        std::vector<SceneObject*> scelte;
        for (const auto& c : codici) scelte.push_back(&carta(c));
        std::vector<SceneObject*> via;
        for (const auto& c : area->children())
            if (std::find(scelte.begin(), scelte.end(), c.get()) == scelte.end())
                via.push_back(c.get());
        for (SceneObject* o : via) platform::destroy(*o);
        for (SceneObject* o : scelte) {
            o->set_parent(*area, true);
            GameManager::gira_carta(*o, faccia);
        }
        engine.step();
    }

    // A meld of nord already on the table, in display order.
    SceneObject& giocata_nord(const std::vector<std::string>& codici) {
        SceneObject& lista =
            platform::instantiate(gm_->scena.Panel_lista, gm_->scena.giocate_est_ovest);
        for (const auto& c : codici) {
            SceneObject& o = carta(c);
            o.set_parent(lista, false);
            GameManager::gira_carta(o, true);
        }
        engine.step();
        return lista;
    }

    // Nord's turn as the turn change starts it.
    void turno_di_nord(std::uint64_t seme = 5) {
        GameManager::giocatore_attivo = 3;
        gm_->in_corso.pescato_carta = false;
        platform::random::seed(seme);
        gm_->start_routine(gm_->computer_pesca_o_raccoglie());
    }
    // Only the melding pass, with the draw already made.
    void passata_di_nord() {
        GameManager::giocatore_attivo = 3;
        gm_->in_corso.pescato_carta = true;
        gm_->start_routine(gm_->computer_analizza_carte());
    }

    // Frames run until `fatto` holds; the time it took, or -1 past `limite`.
    template <class F>
    double attendi(F fatto, double limite) {
        const double t0 = engine.clock().time();
        while (!fatto()) {
            if (engine.clock().time() - t0 > limite) return -1;
            engine.step();
        }
        return engine.clock().time() - t0;
    }

    static std::size_t righe_log(std::string_view frammento) {
        const auto& l = platform::log::lines();
        return static_cast<std::size_t>(std::count_if(
            l.begin(), l.end(),
            [&](const std::string& r) { return r.find(frammento) != std::string::npos; }));
    }

    std::vector<std::vector<std::string>> giocate_di_nord() const {
        std::vector<std::vector<std::string>> g;
        for (const auto& p : gm_->scena.giocate_est_ovest.children()) g.push_back(nomi(p.get()));
        return g;
    }
    std::size_t in_mano_nord() const { return gm_->scena.carte_mano_nord_tavolo.child_count(); }
    std::size_t in_pila() const { return gm_->scena.carte_in_terra_tavolo.child_count(); }
};

// A hand and a pile that give nord no reason to take the pile.
const std::vector<std::string> mano_senza_motivo{
    "03_fiori_rosso", "06_quadri_rosso", "09_cuori_rosso", "11_picche_rosso", "13_fiori_blue"};

TEST_F(TurnoComputer, DrawDecisionWaitsOneOrTwoSecondsThenDrawsTheStockCardAndStartsThePass) {
    GameManager& gm = tavolo();
    disponi(&gm.scena.carte_mano_nord_tavolo, mano_senza_motivo, false);
    disponi(&gm.scena.carte_in_terra_tavolo, {"05_picche_blue"}, true);
    const std::size_t stock = gm.scena.deck_tavolo.child_count();
    SceneObject* cima = gm.scena.deck_tavolo.child(stock - 1);

    turno_di_nord(5);
    const double pausa = attendi([&] { return gm.in_corso.pescato_carta; }, 3);
    EXPECT_TRUE(pausa == 1.0 || pausa == 2.0) << pausa;
    EXPECT_TRUE(platform::log::contains("scelta nord:0"));
    EXPECT_EQ(gm.scena.numero_di_carte_mazzo.text(), std::to_string(stock));
    EXPECT_EQ(in_pila(), 1u);

    engine.step_seconds(1);
    ASSERT_EQ(in_mano_nord(), 6u);
    EXPECT_EQ(gm.scena.carte_mano_nord_tavolo.child(5), cima);
    EXPECT_FALSE(faccia_su(*cima));
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), stock - 1);
    // The pass waits 2 s from the decision before it reads the hand.
    EXPECT_EQ(righe_log("computer_analizza_carte: "), 0u);
    engine.step_seconds(1.1);
    EXPECT_EQ(righe_log("computer_analizza_carte: "), 1u);
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_computer.size(), 6u);

    // Nothing to lay: the discard follows and the turn comes back to sud.
    EXPECT_GT(attendi([] { return GameManager::giocatore_attivo == 1; }, 5), 0);
    EXPECT_EQ(in_mano_nord(), 5u);
    ASSERT_EQ(in_pila(), 2u);
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child(1)->name(), "03_fiori_rosso");
    EXPECT_TRUE(faccia_su(*gm.scena.carte_in_terra_tavolo.child(1)));
    EXPECT_TRUE(giocate_di_nord().empty());

    // Over several turns the pause is 1 s or 2 s, and both happen.
    std::set<double> pause;
    for (std::uint64_t seme = 1; seme <= 8; ++seme) {
        turno_di_nord(seme);
        pause.insert(attendi([&] { return gm.in_corso.pescato_carta; }, 3));
        ASSERT_GT(attendi([] { return GameManager::giocatore_attivo == 1; }, 30), 0);
    }
    EXPECT_EQ(pause, (std::set<double>{1.0, 2.0}));
}

TEST_F(TurnoComputer, WildCardOnThePileTakesTheWholePileIntoNordsHandFaceDown) {
    GameManager& gm = tavolo();
    disponi(&gm.scena.carte_mano_nord_tavolo, mano_senza_motivo, false);
    disponi(&gm.scena.carte_in_terra_tavolo, {"05_picche_blue", "15_jolly1_blue", "10_quadri_blue"},
            true);
    const std::size_t stock = gm.scena.deck_tavolo.child_count();

    turno_di_nord();
    ASSERT_GT(attendi([&] { return gm.in_corso.pescato_carta; }, 3), 0);
    EXPECT_TRUE(platform::log::contains("scelta nord:1"));
    // The whole pile rides on its first card.
    EXPECT_EQ(carta("15_jolly1_blue").parent(), &carta("05_picche_blue"));
    EXPECT_EQ(carta("10_quadri_blue").parent(), &carta("05_picche_blue"));

    engine.step_seconds(1);
    EXPECT_EQ(in_pila(), 0u);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo),
              (std::vector<std::string>{"03_fiori_rosso", "06_quadri_rosso", "09_cuori_rosso",
                                        "11_picche_rosso", "13_fiori_blue", "05_picche_blue",
                                        "15_jolly1_blue", "10_quadri_blue"}));
    EXPECT_TRUE(tutte(&gm.scena.carte_mano_nord_tavolo, false));
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), stock);

    EXPECT_GT(attendi([] { return GameManager::giocatore_attivo == 1; }, 8), 0);
    // The joker is kept: the first natural card goes.
    ASSERT_EQ(in_pila(), 1u);
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child(0)->name(), "03_fiori_rosso");
    EXPECT_EQ(in_mano_nord(), 7u);
}

// Three 5s in the hand are a reason to take the pile even when it is
// empty; with nothing to take, the stock's card is drawn.
TEST_F(TurnoComputer, ReasonFoundInTheHandWithAnEmptyPileDrawsTheStockCard) {
    GameManager& gm = tavolo();
    disponi(
        &gm.scena.carte_mano_nord_tavolo,
        {"05_fiori_rosso", "05_quadri_rosso", "05_cuori_blue", "09_picche_rosso", "12_cuori_rosso"},
        false);
    disponi(&gm.scena.carte_in_terra_tavolo, {}, true);
    const std::size_t stock = gm.scena.deck_tavolo.child_count();
    SceneObject* cima = gm.scena.deck_tavolo.child(stock - 1);

    turno_di_nord();
    ASSERT_GT(attendi([&] { return gm.in_corso.pescato_carta; }, 3), 0);
    EXPECT_TRUE(platform::log::contains("scelta nord:1"));
    EXPECT_EQ(gm.scena.numero_di_carte_mazzo.text(), std::to_string(stock));
    engine.step_seconds(1);
    EXPECT_EQ(in_mano_nord(), 6u);
    EXPECT_EQ(cima->parent(), &gm.scena.carte_mano_nord_tavolo);
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), stock - 1);
}

// A device that stalls: at a quarter of a second a frame the local discard's
// flight can outlast nord's 1 s pause.
class TurnoComputerLento : public TurnoComputer {
  protected:
    TurnoComputerLento() : TurnoComputer(0.25) {}
};

TEST_F(TurnoComputerLento, NordTakesThePileWithTheLocalDiscardStillFlyingToIt) {
    GameManager& gm = tavolo();
    disponi(&gm.scena.carte_mano_nord_tavolo, mano_senza_motivo, false);
    // The joker makes nord take the pile whatever sud discards.
    disponi(&gm.scena.carte_in_terra_tavolo, {"05_picche_blue", "15_jolly1_blue"}, true);
    SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
    tocca_alto(gm.scena.btn_deck_tavolo);
    engine.step_seconds(2);
    ASSERT_EQ(mano->child_count(), 12u);

    // The hand's first card has the longest way to the pile's end.
    SceneObject& scartata = *mano->child(0);
    const std::string nome = scartata.name();
    tocca(scartata);
    ASSERT_TRUE(alzata(scartata));
    platform::random::seed(3);  // nord's pause: 1 s
    gm.gestisci_scarto_carta_btn();
    ASSERT_EQ(GameManager::giocatore_attivo, 3);
    const double scarto = engine.clock().time();
    double atterrata = -1;
    double decisione = -1;
    while (engine.clock().time() - scarto < 4 && (atterrata < 0 || decisione < 0)) {
        engine.step();
        if (atterrata < 0 && scartata.parent() == &gm.scena.carte_in_terra_tavolo)
            atterrata = engine.clock().time() - scarto;
        if (decisione < 0 && gm.in_corso.pescato_carta) decisione = engine.clock().time() - scarto;
    }
    // Nord's 1 s pause ends with the card still on its way: nord decides
    // once it lies on the pile.
    ASSERT_GT(atterrata, 1.0) << "the discard landed within nord's pause";
    ASSERT_GT(decisione, 0);
    ASSERT_LT(decisione, 2.0) << "nord's pause was not 1 s";
    EXPECT_GE(decisione, atterrata) << "nord decided with the discard still flying";
    EXPECT_TRUE(platform::log::contains("scelta nord:1"));

    ASSERT_GT(attendi([&] { return gm.in_corso.carta_pescata_da_nord; }, 4), -1);
    EXPECT_EQ(in_pila(), 0u);
    std::vector<std::string> attesa = mano_senza_motivo;
    for (const char* c : {"05_picche_blue", "15_jolly1_blue"}) attesa.emplace_back(c);
    attesa.push_back(nome);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo), attesa);
    EXPECT_TRUE(tutte(&gm.scena.carte_mano_nord_tavolo, false));
    EXPECT_EQ(ascoltatori(&scartata), 0u);
}

TEST_F(TurnoComputer, GameOverWhenThePauseEndsDrawsNothingAndStartsNoPass) {
    GameManager& gm = tavolo();
    const std::size_t stock = gm.scena.deck_tavolo.child_count();
    const std::size_t mano = in_mano_nord();
    const std::size_t pila = in_pila();

    turno_di_nord();
    engine.step_seconds(0.5);
    GameManager::is_gameover = true;
    engine.step_seconds(6);
    EXPECT_TRUE(platform::log::contains("is gameover"));
    EXPECT_FALSE(platform::log::contains("scelta nord:"));
    EXPECT_FALSE(gm.in_corso.pescato_carta);
    EXPECT_EQ(righe_log("computer_analizza_carte: "), 0u);
    EXPECT_EQ(gm.scena.deck_tavolo.child_count(), stock);
    EXPECT_EQ(in_mano_nord(), mano);
    EXPECT_EQ(in_pila(), pila);
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
}

TEST_F(TurnoComputer, PassAttachesThenLaysRunsOneSecondApartThenDiscardsAndPassesTheTurn) {
    GameManager& gm = tavolo();
    giocata_nord({"09_picche_rosso", "08_picche_rosso", "07_picche_rosso"});
    disponi(
        &gm.scena.carte_mano_nord_tavolo,
        {"10_picche_rosso", "03_fiori_rosso", "04_fiori_rosso", "05_fiori_rosso", "07_cuori_rosso",
         "08_cuori_rosso", "09_cuori_rosso", "09_cuori_blue", "13_quadri_rosso"},
        false);
    disponi(&gm.scena.carte_in_terra_tavolo, {"06_quadri_blue"}, true);

    passata_di_nord();
    engine.step_seconds(1.9);
    EXPECT_EQ(in_mano_nord(), 9u);
    EXPECT_EQ(giocate_di_nord().size(), 1u);

    // 2 s: the attach search puts the 10 on top of nord's run.
    engine.step_seconds(0.6);
    EXPECT_EQ(giocate_di_nord(),
              (std::vector<std::vector<std::string>>{
                  {"10_picche_rosso", "09_picche_rosso", "08_picche_rosso", "07_picche_rosso"}}));
    EXPECT_TRUE(faccia_su(carta("10_picche_rosso")));
    EXPECT_EQ(gm.in_corso.ottobre22_carte_mano_computer.size(), 8u);

    // 3 s: no more to attach; the runs, one suit per call, 1 s apart.
    engine.step_seconds(1);
    ASSERT_EQ(giocate_di_nord().size(), 2u);
    EXPECT_EQ(giocate_di_nord()[1],
              (std::vector<std::string>{"05_fiori_rosso", "04_fiori_rosso", "03_fiori_rosso"}));
    EXPECT_EQ(in_mano_nord(), 5u);
    engine.step_seconds(1);
    ASSERT_EQ(giocate_di_nord().size(), 3u);
    // The other deck's 9 stays in the hand.
    EXPECT_EQ(giocate_di_nord()[2],
              (std::vector<std::string>{"09_cuori_rosso", "08_cuori_rosso", "07_cuori_rosso"}));
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo),
              (std::vector<std::string>{"09_cuori_blue", "13_quadri_rosso"}));
    EXPECT_TRUE(tutte(&gm.scena.carte_mano_nord_tavolo, false));
    EXPECT_FALSE(gm.in_corso.burraco_nord_fatto);

    // 5 s: the last search finds nothing, 1 s, then the discard choice's 1 s.
    engine.step_seconds(1.9);
    EXPECT_EQ(in_pila(), 1u);
    EXPECT_EQ(GameManager::giocatore_attivo, 3);
    EXPECT_GT(attendi([] { return GameManager::giocatore_attivo == 1; }, 2), 0);
    ASSERT_EQ(in_pila(), 2u);
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child(1)->name(), "09_cuori_blue");
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo),
              (std::vector<std::string>{"13_quadri_rosso"}));
}

TEST_F(TurnoComputer, WildRunTakesBothDecksTwosAsTwoCards) {
    GameManager& gm = tavolo();
    disponi(
        &gm.scena.carte_mano_nord_tavolo,
        {"04_cuori_rosso", "02_cuori_rosso", "02_cuori_blue", "13_quadri_rosso", "11_picche_blue"},
        false);
    disponi(&gm.scena.carte_in_terra_tavolo, {"06_quadri_blue"}, true);

    passata_di_nord();
    engine.step_seconds(2.5);
    ASSERT_EQ(giocate_di_nord().size(), 1u);
    std::vector<std::string> posata = giocate_di_nord()[0];
    std::sort(posata.begin(), posata.end());
    EXPECT_EQ(posata,
              (std::vector<std::string>{"02_cuori_blue", "02_cuori_rosso", "04_cuori_rosso"}));
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo),
              (std::vector<std::string>{"13_quadri_rosso", "11_picche_blue"}));
    EXPECT_TRUE(gm.in_corso.ottobre22_carte_mano_computer.size() == 2u);
}

TEST_F(TurnoComputer, MeldsRefusedByTheClosingChecksEndTheirSearchAndTheTurnGoesOn) {
    GameManager& gm = tavolo();
    // With its pot, laying 7-8-9 would leave a lone 2, and the run with the
    // 2 would leave one card without a burraco.
    gm.pozzetti.giocatore_nord_pozzetto_preso = true;
    disponi(&gm.scena.carte_mano_nord_tavolo,
            {"07_cuori_rosso", "08_cuori_rosso", "09_cuori_rosso", "02_picche_rosso"}, false);
    disponi(&gm.scena.carte_in_terra_tavolo, {"06_quadri_blue"}, true);

    passata_di_nord();
    EXPECT_GT(attendi([] { return GameManager::giocatore_attivo == 1; }, 6), 0);
    EXPECT_TRUE(giocate_di_nord().empty());
    EXPECT_EQ(righe_log("chiusura al volo non permessa"), 1u);
    EXPECT_EQ(righe_log("serve un burraco"), 1u);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_nord_tavolo),
              (std::vector<std::string>{"08_cuori_rosso", "09_cuori_rosso", "02_picche_rosso"}));
    EXPECT_EQ(gm.scena.carte_in_terra_tavolo.child(1)->name(), "07_cuori_rosso");
}

// Parameter: sud already holds pot 2, so nord's pot is pot 1.
class PozzettoAlVolo : public TurnoComputer, public ::testing::WithParamInterface<bool> {};

TEST_P(PozzettoAlVolo, MeldingOutTakesThePotOnTheFlyAndASecondPassEndsWithADiscard) {
    GameManager& gm = tavolo();
    const bool sud_ha_il_2 = GetParam();
    SceneObject* il_pozzetto =
        sud_ha_il_2 ? &gm.scena.pozzetto1_tavolo : &gm.scena.pozzetto2_tavolo;
    disponi(
        &gm.scena.carte_mano_nord_tavolo,
        {"03_fiori_rosso", "04_fiori_rosso", "05_fiori_rosso", "07_cuori_rosso", "08_cuori_rosso"},
        false);
    // The 9 extends nord's 8-7 of hearts: the pile is taken.
    disponi(&gm.scena.carte_in_terra_tavolo, {"09_cuori_blue"}, true);
    if (sud_ha_il_2) {
        disponi(&gm.scena.pozzetto2_tavolo, {}, false);
        gm.pozzetti.giocatore_sud_pozzetto_preso = true;
        gm.pozzetti.pozzetto_numero_2_preso = true;
    }
    // (one of the cards set out above may have come from this pot)
    const std::vector<std::string> pozzetto = nomi(il_pozzetto);
    ASSERT_GE(pozzetto.size(), 10u);

    turno_di_nord();
    ASSERT_GT(attendi([&] { return gm.in_corso.pescato_carta; }, 3), 0);
    EXPECT_TRUE(platform::log::contains("scelta nord:1"));
    ASSERT_GT(attendi([&] { return gm.pozzetti.giocatore_nord_pozzetto_preso; }, 10), 0);
    EXPECT_EQ(giocate_di_nord().size(), 2u);
    EXPECT_EQ(in_pila(), 0u);
    // The flag tells the last pot taken.
    EXPECT_EQ(gm.pozzetti.pozzetto_numero_2_preso, !sud_ha_il_2);
    EXPECT_EQ(righe_log("computer_analizza_carte: "), 1u);

    // The pot lands in nord's hand face down; the second pass reads it 2 s on.
    ASSERT_GT(attendi(
                  [&] {
                      return il_pozzetto->child_count() == 0 && in_mano_nord() == pozzetto.size() &&
                             !gm.pozzetti.pozzetto_in_movimento;
                  },
                  3),
              0);
    std::vector<std::string> in_mano = nomi(&gm.scena.carte_mano_nord_tavolo);
    std::vector<std::string> atteso = pozzetto;
    std::sort(in_mano.begin(), in_mano.end());
    std::sort(atteso.begin(), atteso.end());
    EXPECT_EQ(in_mano, atteso);
    EXPECT_TRUE(tutte(&gm.scena.carte_mano_nord_tavolo, false));
    EXPECT_EQ(righe_log("computer_analizza_carte: "), 1u);
    const double seconda = attendi([&] { return righe_log("computer_analizza_carte: ") == 2; }, 3);
    EXPECT_NEAR(seconda, 2.0, 0.02);
    EXPECT_TRUE(platform::log::contains(
        "computer_analizza_carte: " + std::to_string(pozzetto.size()) + " carte in mano"));
    EXPECT_EQ(GameManager::giocatore_attivo, 3);

    // With the pot held the hand keeps a card for the discard.
    ASSERT_GT(attendi([] { return GameManager::giocatore_attivo == 1; }, 30), 0);
    ASSERT_EQ(in_pila(), 1u);
    ASSERT_GE(in_mano_nord(), 1u);
    std::size_t sul_tavolo = 0;
    for (const auto& g : giocate_di_nord()) sul_tavolo += g.size();
    EXPECT_EQ(in_mano_nord() + sul_tavolo + in_pila(), 6u + pozzetto.size());
}

INSTANTIATE_TEST_SUITE_P(QualePozzetto, PozzettoAlVolo, ::testing::Bool());

}  // namespace
}  // namespace table_test
