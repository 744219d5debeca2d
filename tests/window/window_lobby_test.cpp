// The lobby as the window draws it: a seated player's picture from the
// device's cache on its seat and the chair on a free one, 4-seat tables
// apart from each other in the list, and the list beside the choices once
// the screen turns to landscape.
#include <string>

#include "lobby/multiplayerPanel_script.h"
#include "menu/scena_menu.h"
#include "platform/dropdown.h"
#include "platform/files.h"
#include "platform/png.h"
#include "platform/services_for_tests.h"
#include "platform/settings_store.h"
#include "table/level1_scene.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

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

bool magenta(Rgb p) {
    return p.r > 200 && p.g < 60 && p.b > 200;
}
// The chair's wood.
bool legno(Rgb p) {
    return difference(p, {158, 102, 51}) < 30 || difference(p, {199, 140, 77}) < 30;
}
// The tables' gold rim.
bool oro(Rgb p) {
    return p.r > 190 && p.g > 130 && p.b < 100;
}

TEST_F(WindowTest, TheLobbyShowsCachedPicturesOnSeatsAndKeepsTablesApartInBothOrientations) {
    open(0.5f);
    reset_services_for_tests("window_lobby");
    settings().set_int("anteprima_gia_vista", 1);
    settings().set_string("PlayerName", "Anna");
    // Nothing answers there: the lists drawn below stay.
    settings().set_string("server_path", "http://127.0.0.1:9");
    Picture foto;
    foto.width = foto.height = 40;
    foto.rgba.assign(40 * 40 * 4, 255);
    for (std::size_t i = 1; i < foto.rgba.size(); i += 4) foto.rgba[i] = 0;
    ASSERT_EQ(files::create_folder(files::Folder::data, "avatar_giocatori"), files::FileStatus::ok);
    ASSERT_EQ(files::write_bytes(files::Folder::data, "avatar_giocatori/p2.png", png::encode(foto)),
              files::FileStatus::ok);

    level1::registra_scena(*engine);
    menu::registra_scena(*engine);
    engine->load_scene(menu::nome_scena);
    engine->step_seconds(0.6);
    SceneObject& pannello = *engine->scene().find("MultiPlayerPanel", true);
    pannello.set_active(true);
    multiplayerPanel_script& m = *pannello.get_component<multiplayerPanel_script>();
    m.disegna_lista(0, "0,T1,p2,sedia2,Bruno,,120,,0,1700000000,505,1#");
    engine->step_seconds(2.2);

    for (const bool orizzontale : {false, true}) {
        SCOPED_TRACE(orizzontale ? "landscape" : "portrait");
        if (orizzontale) {
            view->set_logical_size({1920, 1080});
            engine->step_frames(5);
        }
        const Vec2 schermo = engine->screen_size();
        const Picture shot = view->screenshot();
        EXPECT_TRUE(view->save_screenshot(
            test_folder() / (orizzontale ? "lobby_landscape.png" : "lobby_portrait.png")));
        SceneObject& tavolo = *m.panel_tavoli_da_gioco_content->child(0);
        EXPECT_GT(conta(shot, *view, schermo, *tavolo.child(0), magenta), 300);
        EXPECT_GT(conta(shot, *view, schermo, *tavolo.child(1), legno), 300);
        EXPECT_EQ(conta(shot, *view, schermo, *tavolo.child(1), magenta), 0);
        // In landscape the list stands right of the choices.
        EXPECT_EQ(tavolo.rect().world_position().x > schermo.x / 2, orizzontale);
        EXPECT_LT(m.myDropdown_stanze->object().rect().world_position().x, schermo.x / 2);
    }

    // Two 4-seat tables: the rim of one never runs into the other.
    view->set_logical_size({1080, 1920});
    engine->step_frames(5);
    m.myDropdown_stanze_4_players->set_value(0);
    const std::string libere = "sedia1,sedia2,sedia3,sedia4,,,,,,,,,0,1700000000,505,1#";
    m.disegna_lista(3, "3,Q1," + libere + "3,Q2," + libere);
    engine->step_frames(5);
    const Picture shot = view->screenshot();
    EXPECT_TRUE(view->save_screenshot(test_folder() / "lobby_4_seats.png"));
    const SceneObject& primo = *m.panel_tavoli_da_gioco_content->child(0);
    const SceneObject& secondo = *m.panel_tavoli_da_gioco_content->child(1);
    const float fondo = primo.rect().world_corners()[0].y;
    const float cima = secondo.rect().world_corners()[1].y;
    ASSERT_GT(fondo, cima);
    const float y = (fondo + cima) / 2;
    int rim = 0;
    for (float x = primo.rect().world_corners()[0].x; x < primo.rect().world_corners()[2].x; x += 2)
        rim += oro(at_logical(shot, {x, y})) ? 1 : 0;
    EXPECT_EQ(rim, 0);
    // Both rims are drawn just above and below that gap.
    EXPECT_TRUE(oro(at_logical(shot, {primo.rect().world_position().x, fondo + 3})));
    EXPECT_TRUE(oro(at_logical(shot, {secondo.rect().world_position().x, cima - 3})));
}

}  // namespace
}  // namespace platform::testing
