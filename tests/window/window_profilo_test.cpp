// The profile panel and the avatar composer as the window draws them, in
// portrait and in landscape: every control inside the screen and clear of the
// others, the composed avatar in its frame, the form's labels and fields
// drawn, and the composer's preview and arrows.
#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu/nameplayerpanel_script.h"
#include "menu/scena_menu.h"
#include "platform/button.h"
#include "platform/services_for_tests.h"
#include "platform/settings_store.h"
#include "table/level1_scene.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

struct Riquadro {
    float x0, y0, x1, y1;
};

// The screen box around the object, turned or not.
Riquadro riquadro(const SceneObject& o) {
    const auto a = o.rect().world_corners();
    Riquadro r{a[0].x, a[0].y, a[0].x, a[0].y};
    for (const auto& p : a) {
        r.x0 = std::min(r.x0, p.x);
        r.y0 = std::min(r.y0, p.y);
        r.x1 = std::max(r.x1, p.x);
        r.y1 = std::max(r.y1, p.y);
    }
    return r;
}

bool si_toccano(const Riquadro& a, const Riquadro& b) {
    return a.x0 < b.x1 - 1 && b.x0 < a.x1 - 1 && a.y0 < b.y1 - 1 && b.y0 < a.y1 - 1;
}

// Pixels of the box on screen that pass `test`.
template <class Test>
int conta(const Picture& shot, const WindowBackend& view, Vec2 schermo, const SceneObject& o,
          Test test) {
    const Riquadro r = riquadro(o);
    const float s = view.display_scale();
    int n = 0;
    for (int y = static_cast<int>((schermo.y - r.y1) * s);
         y < static_cast<int>((schermo.y - r.y0) * s); ++y)
        for (int x = static_cast<int>(r.x0 * s); x < static_cast<int>(r.x1 * s); ++x)
            if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && test(pixel(shot, x, y)))
                ++n;
    return n;
}

bool chiaro(Rgb p) {
    return p.r > 200 && p.g > 190 && p.b > 170;
}
bool scuro(Rgb p) {
    return p.r < 70 && p.g < 70 && p.b < 70;
}
// Neither the panel's dark green nor black: the avatar's colours.
bool colorato(Rgb p) {
    return std::max({p.r, p.g, p.b}) > 120;
}

class WindowProfiloTest : public WindowTest {
  protected:
    void apri() {
        open(0.5f);
        reset_services_for_tests("window_profilo");
        settings().set_int("anteprima_gia_vista", 1);
        settings().set_string("ToggleValueNotification", "1");
        level1::registra_scena(*engine);
        menu::registra_scena(*engine);
        engine->load_scene(menu::nome_scena);
        engine->step_seconds(0.6);
        engine->scene().find("profilo_btn")->get_component<Button>()->click();
        for (int i = 0; i < 4; ++i) engine->step();
    }
    const SceneObject& trova(const char* nome) {
        const SceneObject* o = engine->scene().find(nome, true);
        EXPECT_NE(o, nullptr) << nome;
        return *o;
    }
    // Every box inside the screen and none over another.
    void disposti(const std::vector<const char*>& nomi) {
        const Vec2 schermo = engine->screen_size();
        std::vector<Riquadro> r;
        for (const char* n : nomi) {
            r.push_back(riquadro(trova(n)));
            EXPECT_GE(r.back().x0, 0) << n;
            EXPECT_GE(r.back().y0, 0) << n;
            EXPECT_LE(r.back().x1, schermo.x) << n;
            EXPECT_LE(r.back().y1, schermo.y) << n;
        }
        for (std::size_t i = 0; i < r.size(); ++i)
            for (std::size_t j = i + 1; j < r.size(); ++j)
                EXPECT_FALSE(si_toccano(r[i], r[j])) << nomi[i] << " and " << nomi[j];
    }
};

TEST_F(WindowProfiloTest, TheProfileAndTheComposerAreLaidOutAndDrawnInBothOrientations) {
    apri();
    for (const bool orizzontale : {false, true}) {
        SCOPED_TRACE(orizzontale ? "landscape" : "portrait");
        if (orizzontale) {
            view->set_logical_size({1920, 1080});
            for (int i = 0; i < 5; ++i) engine->step();
        }
        const Vec2 schermo = engine->screen_size();
        ASSERT_EQ(schermo.x > schermo.y, orizzontale);
        disposti({"cornice_avatar", "crea_avatar_btn", "foto_btn", "riga_nome", "riga_eta",
                  "riga_paese", "riga_provincia", "statistiche", "monete", "indietro_btn",
                  "continue_btn"});
        const Picture shot = view->screenshot();
        EXPECT_TRUE(view->save_screenshot(
            test_folder() / (orizzontale ? "profilo_landscape.png" : "profilo_portrait.png")));
        // The composed avatar fills a good part of its frame.
        const SceneObject& cornice = trova("cornice_avatar");
        const Riquadro c = riquadro(cornice);
        const float s = view->display_scale();
        const float area = (c.x1 - c.x0) * (c.y1 - c.y0) * s * s;
        EXPECT_GT(conta(shot, *view, schermo, cornice, colorato), area * 0.3f);
        // The name's field is white with the default name dark on it, and
        // its label is drawn beside it.
        const SceneObject& nome = trova("riga_nome");
        EXPECT_GT(conta(shot, *view, schermo, *nome.find_child("campo"), chiaro), 2000);
        EXPECT_GT(conta(shot, *view, schermo, *nome.find_child("campo"), scuro), 150);
        EXPECT_GT(conta(shot, *view, schermo, *nome.find_child("etichetta"), chiaro), 100);

        engine->scene().find("crea_avatar_btn")->get_component<Button>()->click();
        // The composer's arrows and pictures at rest after their 1 s entrance.
        engine->step_seconds(1.1);
        disposti({"Image_corpo", "riga_capelli", "riga_viso", "riga_corpo", "riga_abiti",
                  "chiudi_avatar", "casuale_avatar", "ok_avatar"});
        const Picture composer = view->screenshot();
        EXPECT_TRUE(view->save_screenshot(
            test_folder() / (orizzontale ? "composer_landscape.png" : "composer_portrait.png")));
        const SceneObject& anteprima = trova("Image_corpo");
        const Riquadro a = riquadro(anteprima);
        EXPECT_GT(conta(composer, *view, schermo, anteprima, colorato),
                  (a.x1 - a.x0) * (a.y1 - a.y0) * s * s * 0.3f);
        const SceneObject& freccia = trova("btn_right_capelli");
        EXPECT_GT(conta(composer, *view, schermo, freccia, chiaro), 30);
        // The composer's frame hides the whole profile under it, its buttons
        // included.
        const Riquadro telaio = riquadro(*trova("avatar_creator").find_child("riquadro"));
        for (const char* sotto : {"indietro_btn", "continue_btn", "cornice_avatar"}) {
            const Riquadro r = riquadro(trova(sotto));
            EXPECT_TRUE(r.x0 >= telaio.x0 && r.x1 <= telaio.x1 && r.y0 >= telaio.y0 &&
                        r.y1 <= telaio.y1)
                << sotto;
        }
        engine->scene().find("chiudi_avatar")->get_component<Button>()->click();
        for (int i = 0; i < 2; ++i) engine->step();

        // The hourglass of a registration that waits is drawn: gold on the
        // dimmed panel.
        SceneObject* attesa = engine->scene().find("clessidra_panel", true);
        attesa->set_active(true);
        for (int i = 0; i < 2; ++i) engine->step();
        const Picture clessidra = view->screenshot();
        EXPECT_GT(conta(clessidra, *view, schermo, trova("clessidra"),
                        [](Rgb p) { return p.r > 180 && p.g > 120 && p.b < 110; }),
                  400);
        attesa->set_active(false);
    }
}

}  // namespace
}  // namespace platform::testing
