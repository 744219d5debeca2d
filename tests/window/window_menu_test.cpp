// The menu as the window draws it, in portrait and after a turn to
// landscape: its own pictures (the title, the gold play button, the round
// icons) where the layout puts them, and the play button's label readable
// on its gold.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "menu/network_manager.h"
#include "menu/scena_menu.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/png.h"
#include "platform/services_for_tests.h"
#include "platform/settings_store.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

bool oro(Rgb p) {
    return p.r > 190 && p.g > 130 && p.g < 235 && p.b < 130 && p.r > p.b + 90;
}

// Pixels of the object's box on screen that pass `test`.
template <class Test>
int conta(const Picture& shot, const WindowBackend& view, Vec2 schermo, const SceneObject& o,
          Test test) {
    const auto angoli = o.rect().world_corners();
    const float s = view.display_scale();
    int n = 0;
    for (int y = static_cast<int>((schermo.y - angoli[1].y) * s);
         y < static_cast<int>((schermo.y - angoli[0].y) * s); ++y)
        for (int x = static_cast<int>(angoli[0].x * s); x < static_cast<int>(angoli[2].x * s); ++x)
            if (x >= 0 && y >= 0 && x < shot.width && y < shot.height && test(pixel(shot, x, y)))
                ++n;
    return n;
}

// A click of the mouse as the window gets it, in the middle of the object.
void clic(const WindowBackend& view, Vec2 schermo, const SceneObject& o) {
    const Vec2 p = o.rect().world_position();
    const float s = view.display_scale();
    for (const Uint32 tipo : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = tipo;
        e.button.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = tipo == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(p.x * s);
        e.button.y = static_cast<int>((schermo.y - p.y) * s);
        SDL_PushEvent(&e);
    }
}

TEST_F(WindowTest, TheMenuIsDrawnInItsOwnPicturesInPortraitAndLandscape) {
    open(0.5f);
    reset_services_for_tests("window_menu");
    settings().set_int("anteprima_gia_vista", 1);
    level1::registra_scena(*engine);
    menu::registra_scena(*engine);
    engine->load_scene(menu::nome_scena);
    engine->step();
    engine->step();

    for (const bool orizzontale : {false, true}) {
        SCOPED_TRACE(orizzontale ? "landscape" : "portrait");
        if (orizzontale) {
            view->set_logical_size({1920, 1080});
            for (int i = 0; i < 5; ++i) engine->step();
        }
        const Vec2 schermo = engine->screen_size();
        ASSERT_EQ(schermo.x > schermo.y, orizzontale);
        const Picture shot = view->screenshot();
        EXPECT_TRUE(view->save_screenshot(
            test_folder() / (orizzontale ? "menu_landscape.png" : "menu_portrait.png")));
        const Scene& scena = engine->scene();
        const SceneObject& gioca = *scena.find("Single_player_btn");
        const SceneObject& logo = *scena.find("logo");
        const SceneObject& impostazioni = *scena.find("impostazioni_btn");
        const SceneObject& profilo = *scena.find("profilo_btn");

        // The play button: gold, with its label dark on it.
        const Vec2 centro = gioca.rect().world_position();
        if (orizzontale) {
            EXPECT_LT(centro.x, schermo.x / 2);
        }
        // Gold below the label, left and right of the middle.
        const Vec2 sotto{0, gioca.rect().size().y * 0.3f};
        EXPECT_TRUE(oro(at_logical(shot, centro - sotto - Vec2{200, 0})));
        EXPECT_TRUE(oro(at_logical(shot, centro - sotto + Vec2{200, 0})));
        const int scuri = conta(shot, *view, schermo, gioca,
                                [](Rgb p) { return p.r < 70 && p.g < 70 && p.b < 70; });
        EXPECT_GT(scuri, 400);
        // The title's gold letters.
        EXPECT_GT(conta(shot, *view, schermo, logo, oro), 3000);
        // The icons: a gold ring each; in landscape right of the middle.
        EXPECT_GT(conta(shot, *view, schermo, impostazioni, oro), 300);
        EXPECT_GT(conta(shot, *view, schermo, profilo, oro), 300);
        EXPECT_EQ(profilo.rect().world_position().x > schermo.x / 2, orizzontale);
        // The felt, not a plain colour, behind everything.
        EXPECT_NE(scena.find("background1")->get_component<Image>()->picture, nullptr);
    }
}

TEST_F(WindowTest, AClickPlaysAMatchAndItsExitReturnsToTheScoreList) {
    open(0.5f);
    reset_services_for_tests("window_menu_ritorno");
    settings().set_int("anteprima_gia_vista", 1);
    level1::registra_scena(*engine);
    menu::registra_scena(*engine);
    engine->load_scene(menu::nome_scena);
    engine->step_seconds(0.6);
    const Vec2 schermo = engine->screen_size();

    clic(*view, schermo, *engine->scene().find("Single_player_btn"));
    engine->step_frames(3);
    ASSERT_EQ(engine->scene().name(), "level1");
    engine->step_seconds(1);
    // The match ends at once: the score panel with its exit.
    GameManager& gm =
        *engine->scene().find_with_tag("GameController")->get_component<GameManager>();
    gm.punti_giocatore_sud_precedenti_smazzate = 700;
    gm.calcolo_punteggi_fine_carte();
    engine->step_frames(2);
    clic(*view, schermo, *engine->scene().find("esci_punteggio_btn"));
    engine->step_frames(3);

    ASSERT_EQ(engine->scene().name(), "menu_scene");
    const SceneObject& lista = *engine->scene().find("scorepanel");
    ASSERT_TRUE(lista.active());
    EXPECT_FALSE(engine->scene().find("MainMenupanel", true)->active());
    const Picture shot = view->screenshot();
    EXPECT_TRUE(view->save_screenshot(test_folder() / "menu_score_list.png"));
    // The list's gold frame is drawn round its box.
    const SceneObject& box = *lista.find_child("riquadro");
    const auto angoli = box.rect().world_corners();
    EXPECT_TRUE(oro(at_logical(shot, {angoli[0].x + 2, box.rect().world_position().y})));
    EXPECT_TRUE(oro(at_logical(shot, {angoli[2].x - 2, box.rect().world_position().y})));
}

TEST_F(WindowTest, TheShareButtonWritesTheWindowsFrameWithTheTitleAndWithoutTheButtons) {
    open(0.5f);
    reset_services_for_tests("window_share");
    settings().set_int("anteprima_gia_vista", 1);
    settings().set_string("PlayerPaese", "Italy");
    const char* path = std::getenv("PATH");
    const std::string percorso = path != nullptr ? path : "";
    setenv("PATH", "/nonexistent", 1);  // no desktop opener from a test
    level1::registra_scena(*engine);
    menu::registra_scena(*engine);
    engine->load_scene(menu::nome_scena);
    engine->step_seconds(0.6);
    const Vec2 schermo = engine->screen_size();
    clic(*view, schermo, *engine->scene().find("Single_player_btn"));
    engine->step_frames(3);
    ASSERT_EQ(engine->scene().name(), "level1");
    engine->step_seconds(1);
    GameManager& gm =
        *engine->scene().find_with_tag("GameController")->get_component<GameManager>();
    // Shown as a won match's end shows it, over the table in play.
    SceneObject& share = gm.scena.native_share_btn;
    share.set_active(true);
    engine->step_frames(2);

    clic(*view, schermo, share);
    engine->step_frames(3);
    setenv("PATH", percorso.c_str(), 1);
    EXPECT_TRUE(share.active());
    const png::Decoded d = png::load_file(files::cache_folder() / "shared img.png");
    ASSERT_TRUE(d.ok()) << d.message;
    EXPECT_EQ(d.picture->width, view->pixel_width());
    EXPECT_EQ(d.picture->height, view->pixel_height());
    std::filesystem::copy_file(files::cache_folder() / "shared img.png",
                               test_folder() / "shared_screenshot.png",
                               std::filesystem::copy_options::overwrite_existing);
    // The title's gold name in its box; where the share button is now, the
    // shared picture showed something else.
    const SceneObject& titolo = *engine->scene().find("immagine_carte", true);
    EXPECT_GT(conta(*d.picture, *view, schermo, titolo, oro), 500);
    EXPECT_FALSE(titolo.active());
    const Picture dopo = view->screenshot();
    ASSERT_EQ(dopo.width, d.picture->width);
    const auto angoli = share.rect().world_corners();
    const float sc = view->display_scale();
    int uguali = 0, tutti = 0;
    for (int y = static_cast<int>((schermo.y - angoli[1].y) * sc) + 2;
         y < static_cast<int>((schermo.y - angoli[0].y) * sc) - 2; ++y) {
        for (int x = static_cast<int>(angoli[0].x * sc) + 2;
             x < static_cast<int>(angoli[2].x * sc) - 2; ++x) {
            const Rgb a = pixel(*d.picture, x, y), b = pixel(dopo, x, y);
            ++tutti;
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30) ++uguali;
        }
    }
    ASSERT_GT(tutti, 100);
    EXPECT_LT(uguali, tutti / 2);
}

}  // namespace
}  // namespace platform::testing
