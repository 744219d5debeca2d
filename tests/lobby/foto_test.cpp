// The profile photo: the disc crop, the fit into the frame, the photo file
// with its upload under the player id, and its reload.
#include <gtest/gtest.h>

#include <cstdlib>
#include "menu/canvas_extensions.h"
#include "menu/nameplayerpanel_script.h"

#include "platform/files.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/text_entry.h"
#include "tests/lobby/lobby_fixture.h"

namespace lobby_test {
namespace {

using platform::Vec2;

// All four bytes of a pixel, alpha included, start at 200. A kept pixel therefore differs from a
// cleared one (0) and from one forced opaque (255), and the tests can tell the three apart.
platform::PictureRef quadro(int w, int h) {
    auto p = std::make_shared<platform::Picture>();
    p->width = w;
    p->height = h;
    p->rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
    return p;
}

// Rows follow each other without padding, four bytes a pixel with alpha last: in a picture 100
// wide, (50, 50) is byte (50 * 100 + 50) * 4 + 3 = 20203. Nothing checks the range, so x and y
// must lie inside the picture.
int alfa(const platform::Picture& p, int x, int y) {
    return p.rgba[static_cast<std::size_t>((y * p.width + x) * 4 + 3)];
}

// The disc is centred and its radius is half the shorter side, with the rim itself cut. For
// 200x100 the centre is (100, 50) and the radius 50: (51, 50) is 49 away and stays, (49, 50) is 51
// away and goes, and (100, 0), at exactly 50, goes too.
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
        // The crop clears alpha but does not trim the picture to a square. The size is asserted
        // before any pixel is read, because alfa computes its index from the width.
        ASSERT_EQ(tondo->width, c.w);
        ASSERT_EQ(tondo->height, c.h);
        EXPECT_EQ(alfa(*tondo, c.x, c.y), c.resta ? 200 : 0);
        EXPECT_EQ(alfa(*sorgente, c.x, c.y), 200);  // the source is left alone
    }
}

// The picture keeps its proportions and grows until one side meets the frame: 2:1 in 300x300 gives
// 300x150. Turned by 90 degrees, the child sees the 300x600 frame as 600x300, so the expected size
// is given along the child's own axes and a 2:1 picture fills it.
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

// Drives the real profile panel through its buttons and checks three places against each other:
// the picture on screen, the photo file in the data folder and the request the test server
// received.
class Foto : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // No desktop chooser on $PATH: the gallery asks for a typed path.
        const char* path = std::getenv("PATH");
        // Copied into a string before setenv runs, since changing the environment may invalidate
        // the pointer getenv returned.
        path_ = path != nullptr ? path : "";
        setenv("PATH", "/nonexistent", 1);
    }
    void TearDown() override {
        // PATH belongs to the whole process, so it is put back for the tests that run after this
        // one.
        setenv("PATH", path_.c_str(), 1);
        LobbyTest::TearDown();
    }
    // The profile panel shown, as the menu's button shows it.
    nameplayerpanel_script& profilo() {
        carica_menu();
        engine.step();
        trova("profilo_btn").get_component<platform::Button>()->click();
        engine.step_frames(3);
        return *trova("NamePlayerPanel").get_component<nameplayerpanel_script>();
    }
    // Taps the photo control and types `file` into the gallery's panel.
    void scegli(const std::string& file) {
        trova("foto_btn").get_component<platform::Button>()->click();
        engine.step();
        SceneObject* g = engine.scene().find("Gallery Picker");
        // A failed ASSERT returns from this helper only; the calling test carries on after scegli.
        ASSERT_NE(g, nullptr);
        g->find_descendant("Path")->get_component<platform::TextEntry>()->set_text(file);
        g->find_descendant("OK")->get_component<platform::Button>()->click();
        engine.step_frames(2);
    }
    // Reads and decodes the file afresh on each call, so the tests compare what is on disk and not
    // a picture still held in memory. Callers check for null before they use the result.
    static platform::PictureRef foto_salvata() {
        return platform::png::decode(
                   platform::files::read_bytes(platform::files::Folder::data,
                                               nameplayerpanel_script::percorso_foto)
                       .bytes)
            .picture;
    }
    std::string path_;
};

TEST_F(Foto, APickedPictureShowsWholeAndItsDiscIsSavedAndUploadedUnderThePlayerId) {
    server.risposta("upload_file.php", "ok");
    nameplayerpanel_script& np = profilo();
    ASSERT_EQ(np.PlayerID, "p1");
    // Larger than the largest side: scaled down to 512 x 256.
    platform::Picture grande = *quadro(1200, 600);
    // Alpha is byte 3 of each group of four. Raised to 255, it makes the source opaque, so any
    // transparency found later comes from the crop.
    for (std::size_t i = 3; i < grande.rgba.size(); i += 4) grande.rgba[i] = 255;
    const std::string file =
        platform::files::resolve(platform::files::Folder::data, "scelta.png")->string();
    const std::vector<std::uint8_t> png = platform::png::encode(grande);
    ASSERT_EQ(platform::files::write_bytes(platform::files::Folder::data, "scelta.png", png),
              platform::files::FileStatus::ok);

    scegli(file);
    EXPECT_TRUE(platform::log::contains("Image path: " + file));
    // The whole picture shows at once, fitted into the frame.
    ASSERT_NE(np.avatar->picture, nullptr);
    // 1200x600 is scaled by 512/1200 on both sides. The opaque corner shows that the picture on
    // screen has not been cropped yet.
    EXPECT_EQ(np.avatar->picture->width, 512);
    EXPECT_EQ(alfa(*np.avatar->picture, 0, 0), 255);
    // Only the 2:1 ratio is checked, so the test does not depend on the size of the frame in the
    // scene.
    const Vec2 misura = np.avatar->object().rect().size();
    EXPECT_FLOAT_EQ(misura.x, 2 * misura.y);
    // The photo is the disc, on the device and on the server.
    const platform::PictureRef salvata = foto_salvata();
    ASSERT_NE(salvata, nullptr);
    EXPECT_EQ(salvata->width, 512);
    EXPECT_EQ(salvata->height, 256);
    EXPECT_EQ(alfa(*salvata, 0, 0), 0);
    // In 512x256 the disc has its centre at (256, 128) and radius 128, so (127, 128), 129 away, is
    // just outside it.
    EXPECT_EQ(alfa(*salvata, 127, 128), 0);
    EXPECT_EQ(alfa(*salvata, 256, 128), 255);
    // The upload finishes some time after the pick, so the request must have arrived before
    // element 0 is read.
    ASSERT_TRUE(server.attendi_richieste("upload_file.php", 1));
    const auto r = server.richieste("upload_file.php")[0];
    EXPECT_EQ(r.file_name, "p1.png");
    EXPECT_TRUE(r.ha("frameCount"));
    const platform::files::BytesRead scritto = platform::files::read_bytes(
        platform::files::Folder::data, nameplayerpanel_script::percorso_foto);
    // The body must match the file byte for byte: what is uploaded is the saved disc, not the
    // whole picture shown on screen.
    EXPECT_EQ(r.corpo, std::string(scritto.bytes.begin(), scritto.bytes.end()));

    // The next show reads the disc back.
    trova("NamePlayerPanel").set_active(false);
    // Until now the avatar held the uncropped picture; a transparent corner after the panel is
    // shown again proves that it was reloaded from the file.
    trova("NamePlayerPanel").set_active(true);
    engine.step_frames(3);
    EXPECT_EQ(alfa(*np.avatar->picture, 0, 0), 0);

    // A file that is no picture, or a cancelled pick, changes nothing.
    ASSERT_EQ(platform::files::write_bytes(platform::files::Folder::data, "rotto.png", {'n', 'o'}),
              platform::files::FileStatus::ok);
    scegli(platform::files::resolve(platform::files::Folder::data, "rotto.png")->string());
    EXPECT_TRUE(platform::log::contains("Couldn't load texture from "));
    trova("foto_btn").get_component<platform::Button>()->click();
    engine.step();
    engine.scene()
        .find("Gallery Picker")
        ->find_descendant("Cancel")
        ->get_component<platform::Button>()
        ->click();
    // Outstanding replies are let in before counting, or an unwanted second upload could arrive
    // after the check. The count must still be the one from the first pick.
    server_lobby::attendi_risposte(engine);
    EXPECT_EQ(server.richieste("upload_file.php").size(), 1u);
    EXPECT_EQ(foto_salvata()->rgba, salvata->rgba);
}

TEST_F(Foto, WithoutAPlayerIdThePhotoIsWrittenButNotUploaded) {
    server.risposta("upload_file.php", "ok");
    nameplayerpanel_script& np = profilo();
    // The id is removed after the panel has loaded, and the save is called directly, without the
    // gallery. At 8x8 the picture is below the size limit, so its width stays 8.
    np.PlayerID.reset();
    np.save_picked_image(quadro(8, 8));
    server_lobby::attendi_risposte(engine);
    EXPECT_TRUE(server.richieste("upload_file.php").empty());
    ASSERT_NE(foto_salvata(), nullptr);
    EXPECT_EQ(foto_salvata()->width, 8);
}

}  // namespace
}  // namespace lobby_test
