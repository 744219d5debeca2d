// The table as the window draws it, in portrait and in landscape: each
// side's melds on its own ground, framed in its colour and named, with every
// card's value and suit readable in what the meld leaves of it; an eight-card
// pile clear of the pots; a score sheet that hides the table; the leave
// button's message with its sad face.
#include <SDL.h>

#include <array>
#include <string>

#include "menu/servizi_tavolo.h"
#include "platform/image.h"
#include "platform/services_for_tests.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"
#include "tests/window/scenario_tavolo.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

bool rosso(Rgb p) {
    return p.r > 150 && p.g < 100 && p.b < 100;
}
bool nero(Rgb p) {
    return p.r < 80 && p.g < 80 && p.b < 80;
}

struct Riquadro {
    Vec2 min, max;  // logical, y up
};

Riquadro riquadro_di(const SceneObject& o) {
    const auto c = o.rect().world_corners();
    return {c[0], c[2]};
}

class TavoloWindowTest : public WindowTest {
  protected:
    // The table of the scenario `quale`, reached; landscape turns the window
    // to 1920x1080 first.
    GameManager& tavolo(const std::string& quale, bool orizzontale) {
        engine.reset();  // one window at a time
        open(0.5f);
        reset_services_for_tests("window_tavolo_" + quale);
        menu::collega_tavolo();
        level1::registra_scena(*engine);
        engine->register_scene("menu_scene", [](Scene& s) { s.create("menu"); });
        scenario_tavolo::prepara_partita();
        if (orizzontale) view->set_logical_size({1920, 1080});
        engine->load_scene(level1::nome_scena);
        auto& s = engine->scene().create("scenario").add_component<scenario_tavolo::scenario>();
        s.quale = quale;
        for (int i = 0; i < 60 * 40 && !s.pronto; ++i) engine->step();
        EXPECT_TRUE(s.pronto) << "the scenario never reached its state";
        return *engine->scene().find_with_tag("GameController")->get_component<GameManager>();
    }

    Picture foto(const std::string& nome) {
        engine->step();
        EXPECT_TRUE(view->save_screenshot(test_folder() / (nome + ".png")));
        return view->screenshot();
    }

    // Pixels of a logical box that pass `test`.
    template <class Test>
    int conta(const Picture& shot, Riquadro r, Test test) const {
        const float s = view->display_scale();
        const float alto = engine->screen_size().y;
        int n = 0;
        for (int y = static_cast<int>((alto - r.max.y) * s);
             y < static_cast<int>((alto - r.min.y) * s); ++y)
            for (int x = static_cast<int>(r.min.x * s); x < static_cast<int>(r.max.x * s); ++x)
                if (x >= 0 && y >= 0 && x < shot.width && y < shot.height &&
                    test(pixel(shot, x, y)))
                    ++n;
        return n;
    }

    // The index of an upright card as far as the cards drawn over it leave
    // it visible (down to `fine_y`, right to `fine_x`): the value in the
    // left half of the band, the suit beside it, both in the card's ink.
    void indice_leggibile(const Picture& shot, const SceneObject& c, float fine_y,
                          float fine_x) const {
        const carta k = GameManager::carta_di(c);
        if (k.seme.starts_with("jolly")) return;
        const bool rossa = k.seme == "cuori" || k.seme == "quadri";
        const Riquadro r = riquadro_di(c);
        const float w = r.max.x - r.min.x;
        const float h = r.max.y - r.min.y;
        const float basso = std::max(fine_y, r.max.y - h / 6);
        const float destra = std::min(fine_x, r.min.x + w / 4);
        ASSERT_GT(r.max.y - basso, h / 10) << "too little of its height shows";
        ASSERT_GT(destra - r.min.x, w * 0.2f) << "too little of its width shows";
        auto inchiostro = [&](float da, float a) {
            return conta(shot, {{da, basso}, {a, r.max.y}},
                         [rossa](Rgb p) { return rossa ? rosso(p) : nero(p); });
        };
        EXPECT_GT(inchiostro(r.min.x + 0.02f * w, r.min.x + w / 8), 12) << "its value";
        EXPECT_GT(inchiostro(r.min.x + w / 8 + 2, destra), 8) << "its suit";
    }

    // Every meld of an area: each upright card's index reads in what the
    // next card of its column and the next column leave of it.
    void indici_leggibili(const Picture& shot, const SceneObject& area) const {
        for (std::size_t m = 0; m < area.child_count(); ++m) {
            const SceneObject& lista = *area.child(m);
            float colonna_dopo = 1e9f;
            if (m + 1 < area.child_count() && area.child(m + 1)->child_count() > 0)
                colonna_dopo = riquadro_di(*area.child(m + 1)->child(0)).min.x;
            for (std::size_t i = 0; i < lista.child_count(); ++i) {
                const SceneObject& c = *lista.child(i);
                if (c.rect().rotation != 0) continue;  // a burraco's marker lies sideways
                float fine = -1e9f;
                if (i + 1 < lista.child_count() && lista.child(i + 1)->rect().rotation == 0)
                    fine = riquadro_di(*lista.child(i + 1)).max.y;
                SCOPED_TRACE(c.name());
                indice_leggibile(shot, c, fine, colonna_dopo);
            }
        }
    }
};

TEST_F(TavoloWindowTest, BothSidesMeldsReadAtAGlanceInBothOrientations) {
    for (const bool orizzontale : {false, true}) {
        SCOPED_TRACE(orizzontale ? "landscape" : "portrait");
        GameManager& gm = tavolo("giocate", orizzontale);
        ASSERT_EQ(engine->screen_size().x > engine->screen_size().y, orizzontale);
        const Picture shot =
            foto(orizzontale ? "tavolo_giocate_landscape" : "tavolo_giocate_portrait");
        ASSERT_GE(gm.scena.giocate_sud_nord.child_count(), 5u);
        ASSERT_GE(gm.scena.giocate_est_ovest.child_count(), 5u);
        indici_leggibili(shot, gm.scena.giocate_sud_nord);
        indici_leggibili(shot, gm.scena.giocate_est_ovest);

        // Each ground framed in its side's colour: warm for the own side,
        // cool for the other, and its player's name written in it.
        const Riquadro sud = riquadro_di(gm.scena.fondo_giocate_sud_nord);
        const Riquadro est = riquadro_di(gm.scena.fondo_giocate_est_ovest);
        auto caldo = [](Rgb p) { return p.r > 220 && p.g > 180 && p.b < 160; };
        auto freddo = [](Rgb p) { return p.b > 220 && p.r < 190; };
        const float meta_sud = (sud.min.y + sud.max.y) / 2;
        const float meta_est = (est.min.y + est.max.y) / 2;
        EXPECT_GT(conta(shot, {{sud.min.x, meta_sud}, {sud.min.x + 4, meta_sud + 40}}, caldo), 10);
        EXPECT_GT(conta(shot, {{est.max.x - 4, meta_est}, {est.max.x, meta_est + 40}}, freddo), 10);
        EXPECT_EQ(gm.scena.nome_giocate_sud_nord.text(), "Mario");
        EXPECT_EQ(gm.scena.nome_giocate_est_ovest.text(), "Chiara_5");
        EXPECT_GT(conta(shot, riquadro_di(gm.scena.nome_giocate_sud_nord.object()), caldo), 150);
        EXPECT_GT(conta(shot, riquadro_di(gm.scena.nome_giocate_est_ovest.object()), freddo), 150);
        // The own side's name lies clear of the stock, the pots and the
        // pile, which in landscape reach up into the area's lower part.
        const Text& nome = gm.scena.nome_giocate_sud_nord;
        const Riquadro scritta = riquadro_di(nome.object());
        const float larghezza = engine->backend().text_width(nome, nome.text());
        float da = (scritta.min.x + scritta.max.x - larghezza) / 2;
        if (nome.alignment == TextAlign::middle_left) da = scritta.min.x;
        if (nome.alignment == TextAlign::middle_right) da = scritta.max.x - larghezza;
        for (const SceneObject* mucchio :
             {&gm.scena.deck_tavolo, &gm.scena.pozzetto1_tavolo, &gm.scena.pozzetto2_tavolo,
              &gm.scena.carte_in_terra_tavolo})
            for (const auto& c : mucchio->children()) {
                const Riquadro r = riquadro_di(*c);
                EXPECT_TRUE(r.max.y <= scritta.min.y || r.max.x <= da || r.min.x >= da + larghezza)
                    << c->name() << " of " << mucchio->name() << " covers the name";
            }
        // The two grounds' tints differ where no meld lies: above the names,
        // by the middle of the table.
        auto terra = [&](const Riquadro& r, float x) {
            return at_logical(
                shot, {r.min.x + x * (r.max.x - r.min.x), r.min.y + 0.09f * (r.max.y - r.min.y)});
        };
        const Rgb terra_sud = terra(sud, 0.9f);
        const Rgb terra_est = terra(est, 0.1f);
        EXPECT_GT(difference(terra_sud, terra_est), 8);
    }
}

TEST_F(TavoloWindowTest, AnEightCardPileReadsClearOfThePotsInBothOrientations) {
    for (const bool orizzontale : {false, true}) {
        SCOPED_TRACE(orizzontale ? "landscape" : "portrait");
        GameManager& gm = tavolo("pila", orizzontale);
        const Picture shot = foto(orizzontale ? "tavolo_pila_landscape" : "tavolo_pila_portrait");
        const SceneObject& pila = gm.scena.carte_in_terra_tavolo;
        ASSERT_EQ(pila.child_count(), 8u);
        for (std::size_t i = 0; i < pila.child_count(); ++i) {
            const SceneObject& c = *pila.child(i);
            SCOPED_TRACE(c.name());
            const Riquadro r = riquadro_di(c);
            // Drawn after it, the next card covers all but the left of it.
            const float fine =
                i + 1 < pila.child_count() ? riquadro_di(*pila.child(i + 1)).min.x : r.max.x;
            for (const SceneObject* pozzetto :
                 {&gm.scena.pozzetto1_tavolo, &gm.scena.pozzetto2_tavolo})
                for (const auto& p : pozzetto->children()) {
                    const Riquadro q = riquadro_di(*p);
                    EXPECT_TRUE(q.max.x <= r.min.x || q.min.x >= fine || q.max.y <= r.min.y ||
                                q.min.y >= r.max.y)
                        << "a pot's card lies over the visible part of the pile card";
                }
            indice_leggibile(shot, c, -1e9f, fine);
        }
    }
}

// The sheet lies on paper: where the melds lie under it only the paper and
// the sheet's ink show, and each side's name stands out in its blue.
TEST_F(TavoloWindowTest, TheScoreSheetHidesTheTableAndItsNamesStandOut) {
    GameManager& gm = tavolo("punteggio", false);
    const Picture shot = foto("tavolo_punteggio_portrait");
    ASSERT_TRUE(gm.scena.panel_punteggio.active());
    const Riquadro foglio = riquadro_di(gm.scena.panel_punteggio);
    // The other side's melds lie under the sheet's right half, where it
    // holds no text: only the paper shows there.
    float basso = foglio.max.y;
    for (const auto& lista : gm.scena.giocate_est_ovest.children())
        for (const auto& c : lista->children()) basso = std::min(basso, riquadro_di(*c).min.y);
    const float w = foglio.max.x - foglio.min.x;
    const float alto =
        riquadro_di(*gm.scena.panel_punteggio.find_child("indietro_punteggio_btn")).min.y;
    const Riquadro sotto{{foglio.min.x + 0.55f * w, basso}, {foglio.min.x + 0.9f * w, alto - 6}};
    ASSERT_LT(sotto.min.y, sotto.max.y);
    const Rgb carta_del_foglio = at_logical(shot, sotto.min);
    EXPECT_EQ(conta(shot, sotto, [&](Rgb p) { return difference(p, carta_del_foglio) > 12; }), 0);
    auto blu = [](Rgb p) { return p.b > 180 && p.r < 80 && p.g < 80; };
    EXPECT_GT(conta(shot, riquadro_di(gm.scena.punteggi_parziali_giocatore.object()), blu), 300);
}

// The leave button's warning: the text on its panel and the sad face, on a
// ground that hides the table, then the menu.
TEST_F(TavoloWindowTest, TheLeaveButtonShowsItsMessageWithTheSadFaceThenTheMenu) {
    GameManager& gm = tavolo("pila", false);
    const SceneObject& abbandona = gm.scena.abbandona_btn;
    const Vec2 p = abbandona.rect().world_position();
    const float s = view->display_scale();
    for (const Uint32 tipo : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = tipo;
        e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = tipo == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(p.x * s);
        e.button.y = static_cast<int>((engine->screen_size().y - p.y) * s);
        SDL_PushEvent(&e);
    }
    engine->step_seconds(0.5);
    const Picture shot = foto("tavolo_abbandona_portrait");
    const SceneObject& avviso = gm.scena.panel_warning;
    ASSERT_TRUE(avviso.active());
    const SceneObject& faccia = *avviso.find_child("faccia_triste");
    ASSERT_TRUE(faccia.active());
    const Rgb fondo = at_logical(shot, riquadro_di(avviso).min + Vec2{30, 30});
    // The face: a round picture, mostly unlike the panel's ground.
    EXPECT_GT(conta(shot, riquadro_di(faccia), [&](Rgb q) { return difference(q, fondo) > 60; }),
              2000);
    // The message in light letters.
    EXPECT_GT(conta(shot, riquadro_di(*avviso.find_child("testo_warning")),
                    [](Rgb q) { return q.r > 200 && q.g > 200 && q.b > 160; }),
              300);
    // Nothing of the table shows through the panel under its face (the
    // sides' names lie there).
    const Riquadro pannello = riquadro_di(avviso);
    const Riquadro sotto{pannello.min + Vec2{12, 12},
                         {pannello.max.x - 12, riquadro_di(faccia).min.y - 2}};
    ASSERT_LT(sotto.min.y, sotto.max.y);
    EXPECT_EQ(conta(shot, sotto, [&](Rgb q) { return difference(q, fondo) > 6; }), 0);
    engine->step_seconds(2.5);
    EXPECT_EQ(engine->scene().name(), "menu_scene");
}

}  // namespace
}  // namespace platform::testing
