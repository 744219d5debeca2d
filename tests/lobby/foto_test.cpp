// The profile photo: the disc crop, the fit into the frame, the photo file
// with its upload under the player id, and its reload.
#include <gtest/gtest.h>

#include "menu/canvas_extensions.h"
#include "menu/foto_giocatore.h"
#include "platform/files.h"
#include "platform/png.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

using platform::Vec2;

platform::PictureRef quadro(int w, int h) {
    auto p = std::make_shared<platform::Picture>();
    p->width = w;
    p->height = h;
    p->rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
    return p;
}

int alfa(const platform::Picture& p, int x, int y) {
    return p.rgba[static_cast<std::size_t>((y * p.width + x) * 4 + 3)];
}

TEST(RoundCrop, KeepsThePixelsInsideTheCentredDiscOnly) {
    struct Caso {
        int w, h, x, y;
        bool resta;
    };
    const Caso casi[] = {
        {100, 100, 50, 50, true},  {100, 100, 0, 50, false},  // at the radius
        {100, 100, 1, 50, true},   {100, 100, 0, 0, false},   {100, 100, 99, 50, true},
        {200, 100, 100, 50, true}, {200, 100, 49, 50, false}, {200, 100, 151, 50, false},
        {200, 100, 51, 50, true},  {200, 100, 100, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.x << "," << c.y);
        const platform::PictureRef sorgente = quadro(c.w, c.h);
        const platform::PictureRef tondo = CanvasExtensions::RoundCrop(sorgente);
        ASSERT_EQ(tondo->width, c.w);
        ASSERT_EQ(tondo->height, c.h);
        EXPECT_EQ(alfa(*tondo, c.x, c.y), c.resta ? 200 : 0);
        EXPECT_EQ(alfa(*sorgente, c.x, c.y), 200);  // the source is left alone
    }
}

TEST(SizeToParent, FitsTheProfilePhotoIntoItsFrame) {
    struct Caso {
        Vec2 cornice;
        int w, h;
        float rotazione;
        Vec2 atteso;
    };
    const Caso casi[] = {
        {{300, 300}, 2, 1, 0, {300, 150}},
        {{300, 300}, 1, 2, 0, {150, 300}},
        {{300, 600}, 2, 1, 90, {600, 300}},
    };
    for (const Caso& c : casi) {
        auto cornice = platform::SceneObject::make("cornice");
        cornice->rect().size_delta = c.cornice;
        auto& figlio = cornice->create_child("avatar");
        figlio.rect().rotation = c.rotazione;
        auto& img = figlio.add_component<platform::Image>();
        img.picture = quadro(c.w, c.h);
        EXPECT_EQ(CanvasExtensions::SizeToParent(img, 0), c.atteso);
    }
}

class Foto : public LobbyTest {
  protected:
    // A profile-like object with its photo frame, shown.
    foto_giocatore& foto_nel_menu() {
        carica_menu();
        engine.step();
        SceneObject& o = engine.scene().root().create_child("profilo_prova");
        o.set_active(false);
        SceneObject& cornice = o.create_child("cornice");
        cornice.rect().set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
        cornice.rect().size_delta = {300, 300};
        auto& img = cornice.create_child("avatar").add_component<platform::Image>();
        auto& f = o.add_component<foto_giocatore>();
        f.avatar = &img;
        o.set_active(true);
        engine.step_frames(3);
        return f;
    }
};

TEST_F(Foto, ASavedPhotoIsWrittenUploadedUnderThePlayerIdAndShownNextTime) {
    server.risposta("upload_file.php", "ok");
    foto_giocatore& f = foto_nel_menu();
    EXPECT_EQ(f.PlayerID, "p1");
    EXPECT_FALSE(foto_giocatore::esiste_foto());
    f.save_picked_image(CanvasExtensions::RoundCrop(quadro(40, 20)));
    ASSERT_TRUE(foto_giocatore::esiste_foto());
    ASSERT_TRUE(server.attendi_richieste("upload_file.php", 1));
    const auto r = server.richieste("upload_file.php")[0];
    EXPECT_EQ(r.file_name, "p1.png");
    EXPECT_TRUE(r.ha("frameCount"));
    const platform::files::BytesRead file =
        platform::files::read_bytes(platform::files::Folder::data, foto_giocatore::file_foto);
    EXPECT_EQ(r.corpo, std::string(file.bytes.begin(), file.bytes.end()));
    const platform::png::Decoded d = platform::png::decode(file.bytes);
    ASSERT_TRUE(d.ok());
    EXPECT_EQ(alfa(*d.picture, 0, 0), 0);
    EXPECT_EQ(alfa(*d.picture, 20, 10), 200);

    // Shown the next time, fitted into the 300 x 300 frame.
    f.object().set_active(false);
    f.object().set_active(true);
    engine.step_frames(3);
    ASSERT_NE(f.avatar->picture, nullptr);
    EXPECT_EQ(f.avatar->picture->width, 40);
    EXPECT_EQ(f.avatar->object().rect().size(), (Vec2{300, 150}));

    // Without a player id the photo is written but not uploaded.
    f.PlayerID.reset();
    f.save_picked_image(quadro(8, 8));
    server_lobby::attendi_risposte(engine);
    EXPECT_EQ(server.richieste("upload_file.php").size(), 1u);
    EXPECT_EQ(platform::png::decode(platform::files::read_bytes(platform::files::Folder::data,
                                                                foto_giocatore::file_foto)
                                        .bytes)
                  .picture->width,
              8);
}

}  // namespace
}  // namespace lobby_test
