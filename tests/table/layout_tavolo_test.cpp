// The table after a change of screen size: the anchor boxes of each
// orientation, the discard row and meld areas spaced again, and the meld
// columns shrinking or growing to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/input.h"
#include "platform/layout.h"
#include "platform/localisation.h"
#include "table/dragable.h"
#include "tests/table/ciclo_fixture.h"

namespace table_test {
namespace {

using platform::SceneObject;
using platform::Vec2;

class LayoutTest : public CicloTest {
  protected:
    GameManager& tavolo(Vec2 schermo = {1080, 1920}) {
        GameManager& gm = avvia({.schermo = schermo});
        fine_distribuzione();
        return gm;
    }
    // A meld of n cards from the stock in a new panel of the area.
    SceneObject& giocata(SceneObject* area, int n) {
        SceneObject& lista = platform::instantiate(gm_->scena.Panel_lista, *area);
        for (int i = 0; i < n; ++i) {
            SceneObject& c =
                *gm_->scena.deck_tavolo.child(gm_->scena.deck_tavolo.child_count() - 1);
            c.set_parent(lista, false);
            gm_->ripristiniamo_dimensione_carta_scala_unitaria(c);
        }
        return lista;
    }
};

struct Regioni {
    Vec2 schermo;
    Vec2 giocate_min, giocate_max, mazzo_min, mazzo_max;
    float striscia_alto, pila_alto;
    bool avviso_in_basso;
};

TEST_F(LayoutTest, EachOrientationHasItsAnchorBoxes) {
    const Regioni casi[] = {
        {{1920, 1080}, {0, 0.3f}, {0.5f, 0.95f}, {0, 0.05f}, {0.15f, 0.3f}, 0.14f, 0.3f, true},
        {{1080, 1920}, {0, 0.37f}, {0.5f, 0.9f}, {0, 0.15f}, {0.15f, 0.33f}, 0.12f, 0.33f, false},
        {{1000, 1000}, {0, 0.37f}, {0.5f, 0.9f}, {0, 0.15f}, {0.15f, 0.33f}, 0.12f, 0.33f, false},
    };
    // Each case comes from the other orientation's layout, so the table
    // really turns.
    for (const Regioni& r : casi) {
        SCOPED_TRACE(std::to_string(r.schermo.x) + "x" + std::to_string(r.schermo.y));
        SetUp();
        GameManager& gm = tavolo({1080, 1920});
        if (r.schermo.x <= r.schermo.y) {
            engine.set_screen_size({1920, 1080});
            engine.step_seconds(0.6);
            ASSERT_EQ(gm.scena.deck_tavolo.rect().anchor_min, (Vec2{0, 0.05f}));
        }
        engine.set_screen_size(r.schermo);
        engine.step_seconds(0.6);
        EXPECT_EQ(gm.scena.giocate_sud_nord.rect().anchor_min, r.giocate_min);
        EXPECT_EQ(gm.scena.giocate_sud_nord.rect().anchor_max, r.giocate_max);
        EXPECT_EQ(gm.scena.giocate_est_ovest.rect().anchor_min, (Vec2{0.5f, r.giocate_min.y}));
        EXPECT_EQ(gm.scena.giocate_est_ovest.rect().anchor_max, (Vec2{1, r.giocate_max.y}));
        EXPECT_EQ(gm.scena.deck_tavolo.rect().anchor_min, r.mazzo_min);
        EXPECT_EQ(gm.scena.deck_tavolo.rect().anchor_max, r.mazzo_max);
        EXPECT_EQ(gm.scena.carte_mano_nord_tavolo.rect().anchor_min, (Vec2{0.15f, 0.9f}));
        EXPECT_EQ(gm.scena.carte_mano_nord_tavolo.rect().anchor_max, (Vec2{0.85f, 1}));
        EXPECT_EQ(gm.scena.carte_mano_giocatore_tavolo.parent()->rect().anchor_max,
                  (Vec2{1, r.striscia_alto}));
        EXPECT_EQ(gm.scena.carte_in_terra_tavolo.rect().anchor_max, (Vec2{0.85f, r.pila_alto}));
        EXPECT_EQ(gm.scena.btn_presa_scarti_terra.rect().anchor_max, (Vec2{0.85f, r.pila_alto}));
        if (r.avviso_in_basso) {
            EXPECT_EQ(gm.scena.panel_warning.parent()->rect().anchor_min, (Vec2{0, 0}));
        }
    }
}

TEST_F(LayoutTest, TheDiscardRowOverlapsOnlyWhenItsCardsDoNotFit) {
    GameManager& gm = tavolo();
    SceneObject* pila = &gm.scena.carte_in_terra_tavolo;
    auto* fila = pila->get_component<platform::RowLayout>();
    fila->spacing = 7;
    gm.start_routine(gm.aggiorna_spazio_griglie());
    engine.step_seconds(0.6);
    EXPECT_EQ(fila->spacing, gm.spazio_orizzontale_carte_giocatore);

    while (pila->child_count() * gm.card_width <= pila->rect().size().x) {
        SceneObject& c = *gm.scena.deck_tavolo.child(gm.scena.deck_tavolo.child_count() - 1);
        c.set_parent(*pila, false);
    }
    gm.start_routine(gm.aggiorna_spazio_griglie());
    engine.step_seconds(0.6);
    const float n = static_cast<float>(pila->child_count());
    EXPECT_NEAR(fila->spacing * n + gm.card_width * n, pila->rect().size().x, 0.01);
}

TEST_F(LayoutTest, MeldAreasKeepAMarginFromFourMelds) {
    GameManager& gm = tavolo();
    auto* fila = gm.scena.giocate_sud_nord.get_component<platform::RowLayout>();
    fila->spacing = 3;
    gm.start_routine(gm.aggiorna_spazio_griglie());
    engine.step_seconds(0.6);
    EXPECT_EQ(fila->spacing, 3);  // no melds: left as it was

    const float W = gm.scena.giocate_sud_nord.rect().size().x;
    const float w = gm.card_width;
    for (int n = 1; n <= 5; ++n) {
        giocata(&gm.scena.giocate_sud_nord, 3);
        gm.start_routine(gm.aggiorna_spazio_griglie());
        engine.step_seconds(0.6);
        const float atteso = n >= 4 ? (W - 50 - w * n) / (n - 1) : (W - w * n) / n;
        EXPECT_NEAR(fila->spacing, atteso, 0.01) << n;
        EXPECT_NEAR(gm.spazio_griglia, atteso, 0.01) << n;
    }
}

// Rects that share more than a pixel's sliver, in both directions.
bool si_sovrappongono(const SceneObject& a, const SceneObject& b) {
    const auto p = a.rect().world_corners();
    const auto q = b.rect().world_corners();
    const float larghezza = std::min(p[2].x, q[2].x) - std::max(p[0].x, q[0].x);
    const float altezza = std::min(p[2].y, q[2].y) - std::max(p[0].y, q[0].y);
    return larghezza > 1 && altezza > 1;
}

bool sta_in(const SceneObject& o, const SceneObject& regione) {
    return &o == &regione || o.is_descendant_of(regione);
}

// What a player sees right after the deal, in each orientation: the stock
// and the pile take their own taps, nord's cards sit over nord's area, and
// the button bar keeps off the hand and the table's regions.
TEST_F(LayoutTest, AfterTheDealTheTableRegionsStayClearOfTheHandAndTheButtonBar) {
    for (const Vec2 schermo : {Vec2{1080, 1920}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(schermo.x) + "x" + std::to_string(schermo.y));
        SetUp();
        GameManager& gm = avvia({.schermo = schermo});
        SceneObject* nord = &gm.scena.carte_mano_nord_tavolo;
        auto nord_nella_sua_area = [&] {
            const auto area = nord->rect().world_corners();
            for (const auto& c : nord->children()) {
                const float x = c->rect().world_position().x;
                EXPECT_TRUE(x > area[0].x && x < area[2].x) << c->name() << " at " << x;
            }
        };
        // Spaced as soon as it is dealt, before any re-layout of the screen.
        for (int i = 0; i < 60 && nord->child_count() < 11; ++i) engine.step();
        ASSERT_EQ(nord->child_count(), 11u);
        engine.step();
        nord_nella_sua_area();

        fine_distribuzione();
        nord_nella_sua_area();
        ASSERT_TRUE(gm.scena.btn_presa_scarti_terra.active());
        const SceneObject* mano = &gm.scena.carte_mano_giocatore_tavolo;
        auto sgombri = [&] {
            const SceneObject* mazzo = platform::Input::hit_test(
                engine.scene(), gm.scena.deck_tavolo.rect().world_position());
            ASSERT_NE(mazzo, nullptr);
            EXPECT_TRUE(sta_in(*mazzo, gm.scena.btn_deck_tavolo) ||
                        sta_in(*mazzo, gm.scena.deck_tavolo))
                << mazzo->name();
            const SceneObject* pila = platform::Input::hit_test(
                engine.scene(), gm.scena.carte_in_terra_tavolo.rect().world_position());
            ASSERT_NE(pila, nullptr);
            EXPECT_TRUE(sta_in(*pila, gm.scena.btn_presa_scarti_terra) ||
                        sta_in(*pila, gm.scena.carte_in_terra_tavolo))
                << pila->name();

            const SceneObject* regioni[] = {mano,
                                            &gm.scena.deck_tavolo,
                                            &gm.scena.btn_deck_tavolo,
                                            &gm.scena.carte_in_terra_tavolo,
                                            &gm.scena.btn_presa_scarti_terra,
                                            &gm.scena.pozzetto1_tavolo,
                                            &gm.scena.giocate_sud_nord,
                                            &gm.scena.giocate_est_ovest,
                                            nord};
            const SceneObject* barra = gm.scena.abbandona_btn.parent();
            for (const auto& pulsante : barra->children()) {
                if (!pulsante->active_self()) continue;
                for (const SceneObject* r : regioni)
                    EXPECT_FALSE(si_sovrappongono(*pulsante, *r))
                        << pulsante->name() << " over " << r->name();
                for (const auto& carta : mano->children())
                    EXPECT_FALSE(si_sovrappongono(*pulsante, *carta))
                        << pulsante->name() << " over " << carta->name();
                const SceneObject* h =
                    platform::Input::hit_test(engine.scene(), pulsante->rect().world_position());
                ASSERT_NE(h, nullptr);
                EXPECT_TRUE(sta_in(*h, *pulsante)) << pulsante->name() << " under " << h->name();
            }
        };
        sgombri();
        // A raised (selected) card stays clear of them too.
        for (const auto& carta : mano->children()) carta->get_component<dragable>()->alza_carta();
        engine.step();
        SCOPED_TRACE("hand raised");
        sgombri();
    }
}

// The stock's top card takes its taps all over, in both orientations (a
// table that turned from portrait, as a resized window does), and no hand
// card lies over it.
TEST_F(LayoutTest, TheStocksWholeCardTakesItsTapsAndStaysInView) {
    for (const Vec2 schermo : {Vec2{1080, 1920}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(schermo.x) + "x" + std::to_string(schermo.y));
        SetUp();
        GameManager& gm = tavolo();
        engine.set_screen_size(schermo);
        engine.step_seconds(1);
        const SceneObject& cima =
            *gm.scena.deck_tavolo.child(gm.scena.deck_tavolo.child_count() - 1);
        const auto a = cima.rect().world_corners();
        for (const float fx : {0.05f, 0.5f, 0.95f})
            for (const float fy : {0.05f, 0.25f, 0.5f, 0.95f}) {
                const Vec2 punto{a[0].x + fx * (a[2].x - a[0].x), a[0].y + fy * (a[2].y - a[0].y)};
                const SceneObject* h = platform::Input::hit_test(engine.scene(), punto);
                ASSERT_NE(h, nullptr);
                EXPECT_TRUE(sta_in(*h, gm.scena.btn_deck_tavolo))
                    << fx << "," << fy << ": " << h->name();
            }
        for (const auto& carta : gm.scena.carte_mano_giocatore_tavolo.children())
            EXPECT_FALSE(si_sovrappongono(*carta, cima)) << carta->name();
    }
}

// Eight cards on the pile overlap one another and run past the row's end;
// the pots lie where they never reach, and the last card stays on the screen
// (but for a sliver of its far edge).
TEST_F(LayoutTest, AnEightCardPileKeepsClearOfThePots) {
    for (const Vec2 schermo : {Vec2{1080, 1920}, Vec2{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(schermo.x) + "x" + std::to_string(schermo.y));
        SetUp();
        GameManager& gm = tavolo();
        engine.set_screen_size(schermo);
        engine.step_seconds(1);
        SceneObject& pila = gm.scena.carte_in_terra_tavolo;
        while (pila.child_count() < 8) {
            SceneObject& c = *gm.scena.deck_tavolo.child(gm.scena.deck_tavolo.child_count() - 1);
            c.set_parent(pila, false);
        }
        gm.spaziatura_pila_se_non_entra();
        engine.step();
        ASSERT_LT(pila.get_component<platform::RowLayout>()->spacing, 0);
        for (const auto& carta : pila.children()) {
            for (const SceneObject* pozzo :
                 {&gm.scena.pozzetto1_tavolo, &gm.scena.pozzetto2_tavolo})
                for (const auto& p : pozzo->children())
                    EXPECT_FALSE(si_sovrappongono(*carta, *p)) << carta->name() << " over the pots";
            EXPECT_LE(carta->rect().world_corners()[2].x, schermo.x + 0.1f * gm.card_width)
                << carta->name();
        }
    }
}

// The ground under each meld area (its tint, frame and name) keeps to the
// area's box in both orientations, also after a deal, which lays the areas
// out again for the number of players.
TEST_F(LayoutTest, MeldGroundsKeepToTheirAreas) {
    GameManager& gm = tavolo();
    auto stesse = [&] {
        for (auto [area, fondo] :
             {std::pair{&gm.scena.giocate_sud_nord, &gm.scena.fondo_giocate_sud_nord},
              std::pair{&gm.scena.giocate_est_ovest, &gm.scena.fondo_giocate_est_ovest}}) {
            EXPECT_EQ(fondo->rect().anchor_min, area->rect().anchor_min) << area->name();
            EXPECT_EQ(fondo->rect().anchor_max, area->rect().anchor_max) << area->name();
        }
    };
    stesse();
    engine.set_screen_size({1920, 1080});
    engine.step_seconds(1);
    stesse();
    gm.prepara_campo();
    EXPECT_EQ(gm.scena.giocate_sud_nord.rect().anchor_min, (Vec2{0, 0.3f}));
    EXPECT_EQ(gm.scena.giocate_est_ovest.rect().anchor_max, (Vec2{1, 0.95f}));
    stesse();
    EXPECT_EQ(gm.scena.nome_giocate_sud_nord.text(), platform::localisation().text("tavolo_tu"));
    EXPECT_EQ(gm.scena.nome_giocate_est_ovest.text(), "Nemo");
}

// A burraco's sideways marker is cut at its own area's edge: where it would
// reach into the other side's area nothing of it is drawn or takes a tap.
TEST_F(LayoutTest, ABurracosMarkerStaysInsideItsSidesArea) {
    GameManager& gm = tavolo();
    SceneObject& lista = giocata(&gm.scena.giocate_est_ovest, 7);
    gm.ottobre22_ruota_carte_per_burraco(lista, "burraco_pulito");
    engine.step();
    const SceneObject& segno = *lista.child(6);
    float sinistra = 1e9f, basso = 1e9f, alto = -1e9f;
    for (const Vec2 p : segno.rect().world_corners()) {
        sinistra = std::min(sinistra, p.x);
        basso = std::min(basso, p.y);
        alto = std::max(alto, p.y);
    }
    const float bordo = gm.scena.giocate_est_ovest.rect().world_corners()[0].x;
    ASSERT_LT(sinistra, bordo) << "the marker reaches past the area's edge";
    const Vec2 fuori{(sinistra + bordo) / 2, (basso + alto) / 2};
    const Vec2 dentro{bordo + 20, fuori.y};
    const SceneObject* h = platform::Input::hit_test(engine.scene(), fuori);
    EXPECT_TRUE(h == nullptr || !sta_in(*h, gm.scena.giocate_est_ovest)) << h->name();
    h = platform::Input::hit_test(engine.scene(), dentro);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(sta_in(*h, lista)) << h->name();
}

// In landscape the meld areas reach up over nord's area: the top card of a
// meld, whose corner shows its value, must not lie under nord's cards.
TEST_F(LayoutTest, InLandscapeAMeldStartsBelowNordsCards) {
    GameManager& gm = tavolo({1920, 1080});
    SceneObject& lista = giocata(&gm.scena.giocate_est_ovest, 3);
    gm.start_routine(gm.aggiorna_spazio_griglie());
    engine.step_seconds(0.6);
    float fondo_nord = 1e9f;
    for (const auto& c : gm.scena.carte_mano_nord_tavolo.children())
        fondo_nord = std::min(fondo_nord, c->rect().world_corners()[0].y);
    ASSERT_EQ(gm.scena.carte_mano_nord_tavolo.child_count(), 11u);
    EXPECT_LE(lista.child(0)->rect().world_corners()[1].y, fondo_nord);
}

class RiduciTest : public LayoutTest {
  protected:
    // A one-card meld whose card's bottom edge lies at `fattore` times the
    // limit (the own meld area's position), with no layout to move it.
    SceneObject& lista_a(float fattore, float altezza) {
        SceneObject& lista = gm_->scena.giocate_sud_nord.parent()->create_child("lista_prova");
        SceneObject& c = *gm_->scena.deck_tavolo.child(gm_->scena.deck_tavolo.child_count() - 1);
        c.set_parent(lista, false);
        c.rect().set_size({gm_->card_width, altezza});
        const float limite = gm_->scena.giocate_sud_nord.rect().world_position().y;
        c.rect().set_world_position({300, fattore * limite + altezza / 2});
        return lista;
    }
    float altezza(const SceneObject& lista) { return lista.child(0)->rect().size().y; }
};

TEST_F(RiduciTest, AMeldShrinksAtMostElevenStepsPerRunAndGrowsBackToTheTableSize) {
    GameManager& gm = tavolo();
    const float h = gm.card_height;

    SceneObject& bassa = lista_a(0.2f, h);
    SceneObject& in_fascia = lista_a(1.0f, h);
    SceneObject& alta = lista_a(1.5f, h * 0.9f);
    SceneObject& alta_piena = lista_a(1.5f, h);
    for (SceneObject* l : {&bassa, &in_fascia, &alta, &alta_piena})
        gm.start_routine(gm.dicembre_riduci_lista_cour(l));
    engine.step_seconds(2);

    EXPECT_NEAR(altezza(bassa), h * std::pow(0.995f, 11), 0.01);  // still too low: stops
    EXPECT_EQ(altezza(in_fascia), h);
    EXPECT_NEAR(altezza(alta), h * 0.9f / std::pow(0.995f, 11), 0.01);
    EXPECT_EQ(altezza(alta_piena), h);

    // Every rotation starts a new run on every meld.
    SceneObject& vera = giocata(&gm.scena.giocate_sud_nord, 14);
    engine.step();
    const float prima = altezza(vera);
    engine.set_screen_size({1920, 1080});
    engine.step_seconds(2);
    EXPECT_LT(altezza(vera), prima);
    for (const auto& c : vera.children()) EXPECT_EQ(c->rect().size().y, altezza(vera));
}

}  // namespace
}  // namespace table_test
