// Hand spacing, card sizes and sorting of the local hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/input.h"
#include "tests/table/ciclo_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;

// Tests deal a real table first, then force a layout or a set of cards onto it and read back what
// the table's own routines make of it. The helpers work through gm_, so each test calls tavolo()
// before using them.
class SpaziaturaTest : public CicloTest {
  protected:
    // Waits for the deal to finish, so that hands and deck no longer change by themselves while a
    // test moves cards.
    GameManager& tavolo() {
        GameManager& gm = avvia({});
        fine_distribuzione();
        return gm;
    }
    // Returns the spacings the row passes through on its way from da to a, without the starting
    // value. Repeated values are dropped, so the result doesn't depend on how many frames the row
    // then stands still.
    std::vector<float> passi_verso(float da, float a) {
        auto* riga = gm_->scena.carte_mano_giocatore_tavolo.get_component<platform::RowLayout>();
        riga->spacing = da;
        std::vector<float> visti;
        gm_->start_routine(gm_->diminuiamo_spazio_carte(a));
        // The routine takes its first step inside start_routine, before any frame: from -40 toward
        // -80 this already reads -55.
        visti.push_back(riga->spacing);
        for (int f = 0; f < 10; ++f) {
            engine.step();
            if (riga->spacing != visti.back()) visti.push_back(riga->spacing);
        }
        return visti;
    }
    // Moves the last n cards of the deck into area. Each set_parent shortens the deck, so the last
    // index is computed anew for each card; the deck must hold at least n.
    void sposta_dal_mazzo(SceneObject* area, int n) {
        for (int i = 0; i < n; ++i) {
            SceneObject& c =
                *gm_->scena.deck_tavolo.child(gm_->scena.deck_tavolo.child_count() - 1);
            c.set_parent(*area, false);
            // Cards in the local hand have a size of their own, which the spacing is computed
            // from; the other hands keep the table size.
            if (area == &gm_->scena.carte_mano_giocatore_tavolo)
                gm_->sistema_scala_carte_mano_giocatore(c);
        }
    }
};

TEST_F(SpaziaturaTest, TheLocalHandClosesByFifteenAndOpensByTwentyOnePerFrame) {
    tavolo();
    // The last step may overshoot and is then set back to the target: -70 - 15 gives -85, then
    // -80. Opening does the same with -59 + 21 = -38, then -40.
    EXPECT_EQ(passi_verso(-40, -80), (std::vector<float>{-55, -70, -85, -80}));
    EXPECT_EQ(passi_verso(-80, -40), (std::vector<float>{-59, -38, -40}));
    EXPECT_EQ(passi_verso(-30, -30), (std::vector<float>{-30}));
}

TEST_F(SpaziaturaTest, EveryHandFitsItsArea) {
    GameManager& gm = tavolo();
    SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
    SceneObject* nord = &gm.scena.carte_mano_nord_tavolo;
    // The additions pile up on the same table: a hand dealt 11 cards is measured with 11, 19 and
    // 39.
    for (int aggiunte : {0, 8, 20}) {
        SCOPED_TRACE(aggiunte);
        sposta_dal_mazzo(mano, aggiunte);
        sposta_dal_mazzo(nord, aggiunte);
        gm.rimoduliamo_spazio_carte_giocatore();
        gm.rimoduliamo_spazio_carte_nord();
        // The rows reach their spacing a step per frame, so they need time to settle before being
        // measured.
        engine.step_seconds(1);
        for (auto [area, w] : {std::pair{mano, gm.dimensione_carta_mano_giocatore.x},
                               std::pair{nord, gm.card_width}}) {
            const float W = area->rect().size().x;
            const float n = static_cast<float>(area->child_count());
            const float s = spaziatura_riga(area);
            // Cards that fit at full width must not be spread out to fill the area.
            if (n * w <= W) {
                EXPECT_EQ(s, 0);  // side by side, no gaps
            } else {
                // Even overlap: consecutive cards start W / n apart, so the
                // row is one card start short of W plus a whole card.
                EXPECT_NEAR(w + s, W / n, 0.01);
                const auto primo = area->child(0)->rect().world_corners()[0].x;
                const auto ultimo =
                    area->child(area->child_count() - 1)->rect().world_corners()[2].x;
                EXPECT_NEAR(ultimo - primo, W - W / n + w, 0.5);
            }
        }
    }
}

TEST_F(SpaziaturaTest, EstAndOvestGetGapsWithFewCardsAndOverlapWithMany) {
    GameManager& gm = tavolo();
    for (SceneObject* area : {&gm.scena.carte_mano_est_tavolo, &gm.scena.carte_mano_ovest_tavolo}) {
        auto* colonna = area->get_component<platform::ColumnLayout>();
        // These two seats hold no cards in this deal, so the counts are exactly 2 here and 20
        // after the next move.
        sposta_dal_mazzo(area, 2);
        area == &gm.scena.carte_mano_est_tavolo ? gm.rimoduliamo_spazio_carte_est()
                                                : gm.rimoduliamo_spazio_carte_ovest();
        // Read without stepping a frame: unlike the rows, the columns get their spacing within the
        // call itself.
        EXPECT_GT(colonna->spacing, 0);
        // The width loses its fraction before an integer halving: 135.7 becomes 135, then 67.
        EXPECT_EQ(colonna->padding.top, static_cast<float>(static_cast<int>(gm.card_width) / 2));
        sposta_dal_mazzo(area, 18);
        area == &gm.scena.carte_mano_est_tavolo ? gm.rimoduliamo_spazio_carte_est()
                                                : gm.rimoduliamo_spazio_carte_ovest();
        EXPECT_LT(colonna->spacing, 0);
        // Twenty card starts share the height evenly: with a height of 1000 and cards of 150, the
        // spacing is 50 - 150 = -100.
        EXPECT_NEAR(colonna->spacing * 20 + 20 * gm.card_height, area->rect().size().y, 0.5);
    }
}

// With no cards there is no count to divide by, so the spacing must stay put. The values -33 and
// -44 are arbitrary marks that a recomputation would overwrite.
TEST_F(SpaziaturaTest, AnEmptyHandKeepsItsSpacing) {
    GameManager& gm = tavolo();
    SceneObject* aree[] = {&gm.scena.carte_mano_giocatore_tavolo, &gm.scena.carte_mano_nord_tavolo};
    for (SceneObject* a : aree) {
        svuota(a);
        a->get_component<platform::RowLayout>()->spacing = -33;
    }
    for (SceneObject* a : {&gm.scena.carte_mano_est_tavolo, &gm.scena.carte_mano_ovest_tavolo})
        a->get_component<platform::ColumnLayout>()->spacing = -44;
    gm.rimoduliamo_spazio_carte_giocatore();
    gm.rimoduliamo_spazio_carte_nord();
    gm.rimoduliamo_spazio_carte_est();
    gm.rimoduliamo_spazio_carte_ovest();
    // Leaves time for a gradual change to show, as a row routine started by mistake would move the
    // spacing only over the following frames.
    engine.step_seconds(1);
    for (SceneObject* a : aree) EXPECT_EQ(spaziatura_riga(a), -33);
    for (SceneObject* a : {&gm.scena.carte_mano_est_tavolo, &gm.scena.carte_mano_ovest_tavolo})
        EXPECT_EQ(a->get_component<platform::ColumnLayout>()->spacing, -44);
}

TEST_F(SpaziaturaTest, CardsTakeTheHandSizeInTheHandAndTheTableSizeOutOfIt) {
    GameManager& gm = tavolo();
    SceneObject& in_mano = *gm.scena.carte_mano_giocatore_tavolo.child(0);
    EXPECT_EQ(in_mano.rect().size(), gm.dimensione_carta_mano_giocatore);

    SceneObject& lista = platform::instantiate(gm.scena.Panel_lista, gm.scena.giocate_sud_nord);
    // Taken while in_mano is still child 0, so this is a different card.
    SceneObject& in_lista = *gm.scena.carte_mano_giocatore_tavolo.child(1);
    in_lista.set_parent(lista, false);
    // A scale other than 1 shows whether the call resets it. In a meld list both size and scale
    // are restored; on the discard pile, below, only the size is, and 1.4 stays.
    in_lista.rect().local_scale = {1.4f, 1.4f};
    gm.ripristiniamo_dimensione_carta_scala_unitaria(in_lista);
    EXPECT_EQ(in_lista.rect().size(), (platform::Vec2{gm.card_width, gm.card_height}));
    EXPECT_EQ(in_lista.rect().local_scale, (platform::Vec2{1, 1}));

    SceneObject& in_pila = in_mano;
    in_pila.set_parent(gm.scena.carte_in_terra_tavolo, false);
    in_pila.rect().local_scale = {1.4f, 1.4f};
    gm.ripristiniamo_dimensione_carta_scala_unitaria(in_pila);
    EXPECT_EQ(in_pila.rect().size(), (platform::Vec2{gm.card_width, gm.card_height}));
    EXPECT_EQ(in_pila.rect().local_scale, (platform::Vec2{1.4f, 1.4f}));
}

class OrdineTest : public SpaziaturaTest {
  protected:
    // Replaces the local hand with the given cards, sorts it in the order currently chosen by
    // ordine_carte_sequenza, and returns the names as they then lie.
    std::vector<std::string> ordina_mano(const std::vector<std::string>& mano) {
        svuota(&gm_->scena.carte_mano_giocatore_tavolo);
        metti_carte(&gm_->scena.carte_mano_giocatore_tavolo, mano);
        gm_->start_routine(gm_->reorder_carte_prova());
        engine.step_seconds(0.1);
        return nomi(&gm_->scena.carte_mano_giocatore_tavolo);
    }
    void premi_ordina() {
        trova("button_riordina")->get_component<platform::Button>()->click();
        engine.step_seconds(0.1);
    }
};

TEST_F(OrdineTest, SuitOrderThenValueOrderByTheButtonAndBack) {
    GameManager& gm = tavolo();
    ASSERT_TRUE(gm.in_corso.ordine_carte_sequenza);
    // Suits follow their names alphabetically, with the joker placed among them by its own: cuori,
    // fiori, jolly, picche, quadri.
    EXPECT_EQ(ordina_mano({"03_cuori_rosso", "15_jolly1_blue", "02_fiori_rosso", "13_picche_blue",
                           "01_quadri_rosso"}),
              (std::vector<std::string>{"03_cuori_rosso", "02_fiori_rosso", "15_jolly1_blue",
                                        "13_picche_blue", "01_quadri_rosso"}));
    premi_ordina();
    EXPECT_FALSE(gm.in_corso.ordine_carte_sequenza);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo),
              (std::vector<std::string>{"01_quadri_rosso", "02_fiori_rosso", "03_cuori_rosso",
                                        "13_picche_blue", "15_jolly1_blue"}));
    premi_ordina();
    EXPECT_TRUE(gm.in_corso.ordine_carte_sequenza);
    EXPECT_EQ(nomi(&gm.scena.carte_mano_giocatore_tavolo)[1], "02_fiori_rosso");
}

TEST_F(OrdineTest, TwinCardsStaySideBySideInBothOrders) {
    GameManager& gm = tavolo();
    // Two pairs of twins, equal but for the back colour, are dealt apart. The 07_cuori checks the
    // tie between equal values: by value it goes before the 07_picche pair, by suit before
    // 12_fiori.
    const std::vector<std::string> mano{"07_picche_rosso", "05_cuori_blue",  "07_picche_blue",
                                        "07_cuori_rosso",  "05_cuori_rosso", "12_fiori_blue"};
    for (bool per_seme : {true, false}) {
        SCOPED_TRACE(per_seme);
        gm.in_corso.ordine_carte_sequenza = per_seme;
        const std::vector<std::string> n = ordina_mano(mano);
        ASSERT_EQ(n.size(), mano.size());
        const std::vector<std::string> attesi =
            per_seme ? std::vector<std::string>{"05_cuori", "05_cuori",  "07_cuori",
                                                "12_fiori", "07_picche", "07_picche"}
                     : std::vector<std::string>{"05_cuori",  "05_cuori",  "07_cuori",
                                                "07_picche", "07_picche", "12_fiori"};
        // Matches only the start of each name, since either twin may come first.
        for (std::size_t i = 0; i < n.size(); ++i) EXPECT_EQ(n[i].rfind(attesi[i], 0), 0u) << n[i];
    }
}

TEST_F(OrdineTest, TheAutomaticResortFollowsTheSetting) {
    for (bool automatico : {false, true}) {
        SCOPED_TRACE(automatico);
        // Each pass needs a fresh table. The setting is static, so it is written after SetUp has
        // reset the process state and before the deal.
        SetUp();
        GameManager::autoreorder = automatico;
        GameManager& gm = tavolo();
        SceneObject& cima = *gm.scena.deck_tavolo.child(gm.scena.deck_tavolo.child_count() - 1);
        // Noted before the click, because the draw takes this card off the deck.
        const std::string pescata = cima.name();
        gm.scena.btn_deck_tavolo.get_component<platform::Button>()->click();
        engine.step_seconds(1.5);
        const std::vector<std::string> n = nomi(&gm.scena.carte_mano_giocatore_tavolo);
        // Eleven dealt cards plus the drawn one.
        ASSERT_EQ(n.size(), 12u);
        if (!automatico) {
            // Without the resort, the drawn card stays where it was added, at the end.
            EXPECT_EQ(n.back(), pescata);
        } else {
            // Twins may swap places: compare values and suits only.
            auto senza_colore = [](std::vector<std::string> v) {
                // Cuts the name at its last underscore: 07_picche_rosso becomes 07_picche.
                for (auto& c : v) c = c.substr(0, c.rfind('_'));
                return v;
            };
            // A hand already in order doesn't change when sorted again, so sorting n once more
            // must give the same values and suits.
            EXPECT_EQ(senza_colore(n), senza_colore(ordina_mano(n)));
        }
    }
}

}  // namespace
}  // namespace table_test
