// The seat pictures: nord's fixed or composed picture, est's and ovest's
// downloads from the game server, and the fitting of a picture in its box.
#include <gtest/gtest.h>
#include <httplib.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "menu/canvas_extensions.h"
#include "menu/nomi_avversari.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/png.h"
#include "tests/table/messaggi_fixture.h"

namespace table_test {
namespace {

using platform::Vec2;

// Every byte is 200, alpha included, at four bytes a pixel, so a 40x20 picture holds 3200 bytes.
// The content carries no information; the tests tell pictures apart by size, name or pointer.
platform::Picture quadro(int w, int h) {
    platform::Picture p;
    p.width = w;
    p.height = h;
    p.rgba.assign(static_cast<std::size_t>(w * h * 4), 200);
    return p;
}

TEST(SizeToParent, FitsThePictureProportionsInsideTheParent) {
    // The parent's size, the picture's size in pixels, the margin, the child's rotation in
    // degrees, and the size that must come back.
    struct Caso {
        Vec2 genitore;
        int w, h;
        float margine, rotazione;
        Vec2 atteso;
    };
    // The side that binds sets the scale. A 50x50 picture in 200x100 is bound by the height and
    // becomes 100x100; 400x100 is four times as wide as high, so the width binds and gives 200x50.
    // A margin of 0.5 halves the 100x100 result. A half turn leaves the box as it is, so 100x20
    // grows to 200x40.
    const Caso casi[] = {
        {{200, 100}, 50, 50, 0, 0, {100, 100}},
        {{200, 100}, 400, 100, 0, 0, {200, 50}},
        {{200, 100}, 50, 50, 0.5f, 0, {50, 50}},
        // Turned a quarter: the box is 100 wide and 200 high for the picture.
        {{200, 100}, 100, 20, 0, 90, {100, 20}},
        {{200, 100}, 100, 20, 0, 270, {100, 20}},
        {{200, 100}, 100, 20, 0, 180, {200, 40}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " rot " << c.rotazione);
        auto genitore = platform::SceneObject::make("box");
        genitore->rect().size_delta = c.genitore;
        auto& figlio = genitore->create_child("pic");
        figlio.rect().rotation = c.rotazione;
        auto& img = figlio.add_component<platform::Image>();
        img.picture = std::make_shared<platform::Picture>(quadro(c.w, c.h));
        // The fitted size is both returned and written to the child's rect, so the two are checked
        // separately.
        EXPECT_EQ(CanvasExtensions::SizeToParent(img, c.margine), c.atteso);
        EXPECT_EQ(figlio.rect().size(), c.atteso);
    }
    // No parent, or no picture: nothing changes.
    auto solo = platform::SceneObject::make("solo");
    // An object without a parent has no box to fit into, so its own 30x40 comes back although it
    // does have a picture.
    solo->rect().size_delta = {30, 40};
    auto& img = solo->add_component<platform::Image>();
    img.picture = std::make_shared<platform::Picture>(quadro(10, 10));
    EXPECT_EQ(CanvasExtensions::SizeToParent(img, 0), (Vec2{30, 40}));
    auto genitore = platform::SceneObject::make("box");
    auto& vuota = genitore->create_child("pic").add_component<platform::Image>();
    vuota.object().rect().size_delta = {7, 9};
    EXPECT_EQ(CanvasExtensions::SizeToParent(vuota, 0), (Vec2{7, 9}));
}

class AvatarTest : public MessaggiTest {
  protected:
    // Needs an image with a picture and a parent. The proportions must match the picture's, at
    // least one side must touch the box, and neither may stick out. The touching check is what
    // rejects a picture that has the right shape but was left too small.
    static void e_adattato(const platform::Image* img) {
        const Vec2 box = img->object().parent()->rect().size();
        const Vec2 s = img->object().rect().size();
        const float wp = static_cast<float>(img->picture->width);
        const float hp = static_cast<float>(img->picture->height);
        EXPECT_NEAR(s.x / s.y, wp / hp, 1e-3);
        EXPECT_TRUE(std::abs(s.x - box.x) < 0.01f || std::abs(s.y - box.y) < 0.01f);
        EXPECT_LE(s.x, box.x + 0.01f);
        EXPECT_LE(s.y, box.y + 0.01f);
    }

    const std::vector<std::string>& handle_ = nomi_avversari::handle();
};

TEST_F(AvatarTest, ComputerOpponentShowsItsHandlesPictureOtherwiseAComposedOne) {
    struct Caso {
        std::string nome;
        std::string atteso;  // the picture's name
    };
    // A handle's position in the list picks the picture: entry 3 gives avatar_3. The list must
    // therefore hold at least 25 entries for these cases.
    const Caso casi[] =
        {
            {handle_[3], "avatar_3"},        {handle_[0], "avatar_0"},
            {handle_[24], "avatar_24"},      {"Pippo", "avatar_composto"},
            {"marco_77", "avatar_composto"},  // the match is case-sensitive
        };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The name is static and is set before the table is made, because the seat's picture is
        // chosen from it without a further call here.
        GameManager::enemyname = c.nome;
        GameManager& gm = tavolo();
        engine.step_frames(1);
        ASSERT_NE(gm.scena.avatar_nord.picture, nullptr);
        EXPECT_EQ(gm.scena.avatar_nord.picture->name, c.atteso);
        EXPECT_GT(gm.scena.avatar_nord.picture->width, 0);
        e_adattato(&gm.scena.avatar_nord);
    }
}

TEST_F(AvatarTest, OnlyTheExactKeysZeroToThirtySelectAFixedPicture) {
    contro_computer(false);
    GameManager& gm = tavolo();
    // The whole text has to match. Reading the key as a number would let "07" and " 7" through as
    // 7, and reading just its start would take "300" for 30.
    const std::pair<const char*, const char*> casi[] = {
        {"0", "avatar_0"},          {"30", "avatar_30"},        {"7", "avatar_7"},
        {"07", "avatar_composto"},  {" 7", "avatar_composto"},  {"7 ", "avatar_composto"},
        {"31", "avatar_composto"},  {"-1", "avatar_composto"},  {"", "avatar_composto"},
        {"abc", "avatar_composto"}, {"300", "avatar_composto"},
    };
    for (const auto& [chiave, atteso] : casi) {
        SCOPED_TRACE(chiave);
        gm.ReadPNG_NORD(chiave);
        ASSERT_NE(gm.scena.avatar_nord.picture, nullptr);
        EXPECT_EQ(gm.scena.avatar_nord.picture->name, atteso);
    }
    // A fixed picture that is missing falls back to a composed avatar.
    gm.avatar_computer[5] = nullptr;
    // Key 5 is in range, so the emptied slot alone sends this call down the composed path.
    gm.ReadPNG_NORD("5");
    EXPECT_EQ(gm.scena.avatar_nord.picture->name, "avatar_composto");
}

// The game server's profile pictures, on a loopback port.
class DownloadTest : public AvatarTest {
  protected:
    void SetUp() override {
        AvatarTest::SetUp();
        png_ = platform::png::encode(quadro(40, 20));
        // One pixel over the limit in width and a single pixel high: the picture breaks the side
        // limit while staying small in bytes.
        troppo_grande_ = platform::png::encode(quadro(platform::png::max_side + 1, 1));
        server_.Get(
            R"(/images_profile/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
                {
                    // The handler runs on the server's threads while the test thread reads the
                    // list, hence the lock. The inner block releases it before the reply is built.
                    std::lock_guard lock(mutex_);
                    richieste_.push_back(req.target);
                }
                const std::string file = req.matches[1];
                if (file == "buono-id_1.png") {
                    res.set_content(std::string(png_.begin(), png_.end()), "image/png");
                } else if (file == "grande.png") {
                    res.set_content(std::string(troppo_grande_.begin(), troppo_grande_.end()),
                                    "image/png");
                } else if (file == "spazzatura.png") {
                    // Status and content type both claim a picture, so the bytes themselves have
                    // to be found unreadable.
                    res.set_content("<html>not a picture</html>", "image/png");
                } else {
                    res.status = 404;
                    res.set_content("not found", "text/plain");
                }
            });
        // The system picks a free port, so runs side by side do not collide. The call gives a
        // negative number on failure.
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
        // The loop below holds the test back until requests can be answered.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Can be set no earlier than this, as the port is not known before the bind.
        GameManager::server_path = "http://127.0.0.1:" + std::to_string(port_);
        // Replies are polled from the engine's service tick, so a test has to step frames for an
        // answer to arrive.
        engine.add_service_tick("http", [] { platform::http::poll(); });
    }
    // The order matters: the client's requests are dropped first, then stop() makes
    // listen_after_bind return, and only then can join() finish. Joining before stopping would
    // wait forever.
    void TearDown() override {
        platform::http::reset();
        server_.stop();
        thread_.join();
        AvatarTest::TearDown();
    }

    // Runs frames until the request the call made has its answer applied.
    void attendi_risposta() {
        // These frames give the call time to send its request; otherwise the count in flight could
        // still be zero and the loop would end too early. An id that sends nothing passes straight
        // through the loop.
        engine.step_frames(2);
        // Bounded at 5000 rounds of at least a millisecond, so a reply that never comes costs some
        // seconds and a failed check instead of a hang.
        for (int i = 0; i < 5000 && platform::http::in_flight() > 0; ++i) {
            engine.step_frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        engine.step_frames(2);
    }
    // Returns a copy made under the lock, so the caller can compare it while the server keeps
    // running.
    std::vector<std::string> richieste() {
        std::lock_guard lock(mutex_);
        return richieste_;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> richieste_;
    std::vector<std::uint8_t> png_, troppo_grande_;
};

TEST_F(DownloadTest, ProfilePictureReplacesTheSeatsPictureOnlyWhenItIsASanePng) {
    contro_computer(false);
    GameManager& gm = tavolo();
    // A bystander file in the cache, looked for again at the end after all the downloads.
    ASSERT_EQ(platform::files::write_text(platform::files::Folder::cache, "tieni.txt", "x"),
              platform::files::FileStatus::ok);

    gm.ReadPNG_EST("buono-id_1");
    attendi_risposta();
    ASSERT_NE(gm.scena.avatar_est.picture, nullptr);
    // Kept to compare by pointer later: even an identical picture loaded anew would count as a
    // change.
    const platform::PictureRef scaricata = gm.scena.avatar_est.picture;
    EXPECT_EQ(scaricata->width, 40);
    EXPECT_EQ(scaricata->height, 20);
    e_adattato(&gm.scena.avatar_est);

    // A 404, a reply that is no PNG and a PNG too large keep the picture.
    for (const char* id : {"manca", "spazzatura", "grande"}) {
        SCOPED_TRACE(id);
        gm.ReadPNG_EST(id);
        attendi_risposta();
        EXPECT_EQ(gm.scena.avatar_est.picture, scaricata);
        e_adattato(&gm.scena.avatar_est);
    }
    // The id gets ".png" appended to form the address. The exact list also shows that each call
    // sent one request, with no second try after a failure.
    EXPECT_EQ(richieste(), (std::vector<std::string>{
                               "/images_profile/buono-id_1.png", "/images_profile/manca.png",
                               "/images_profile/spazzatura.png", "/images_profile/grande.png"}));

    gm.ReadPNG_OVEST("buono-id_1");
    attendi_risposta();
    ASSERT_NE(gm.scena.avatar_ovest.picture, nullptr);
    EXPECT_EQ(gm.scena.avatar_ovest.picture->width, 40);
    // Nothing of the app's cache is thrown away by a download.
    EXPECT_TRUE(platform::files::exists(platform::files::Folder::cache, "tieni.txt"));
}

TEST_F(DownloadTest, AnIdThatIsNoPlayerIdIsNeverPutIntoTheAddress) {
    contro_computer(false);
    GameManager& gm = tavolo();
    // The seat starts with a known picture, so that "unchanged" can be checked by pointer.
    const auto prima = std::make_shared<platform::Picture>(quadro(10, 10));
    gm.scena.avatar_ovest.picture = prima;
    // Empty, climbing out of the folder, a space, a query, a fragment, percent escapes and a
    // slash. The id accepted in the test above shows that letters, digits, a hyphen and an
    // underscore are allowed.
    for (const char* id : {"", "../../admin", "a b", "x.png?y=1", "id#frag", "%2e%2e", "a/b"}) {
        SCOPED_TRACE(id);
        gm.ReadPNG_OVEST(id);
        attendi_risposta();
        EXPECT_EQ(gm.scena.avatar_ovest.picture, prima);
    }
    // The unchanged picture alone would prove little, since a 404 keeps it too. The empty list
    // shows that nothing was sent.
    EXPECT_TRUE(richieste().empty());
    e_adattato(&gm.scena.avatar_ovest);
}

TEST_F(AvatarTest, OwnPhotoIsReadFromTheDataFolderWhenThere) {
    GameManager& gm = tavolo();
    const platform::PictureRef prima = gm.scena.avatar_giocatore.picture;
    // The file does not exist yet: the call keeps the picture and leaves a line in the log.
    gm.set_image_avatar_giocatore();
    EXPECT_EQ(gm.scena.avatar_giocatore.picture, prima);
    EXPECT_TRUE(platform::log::contains("no imag in datapath"));

    // The folder is made first because the picture is saved into it directly.
    ASSERT_EQ(platform::files::create_folder(platform::files::Folder::data, "profilo"),
              platform::files::FileStatus::ok);
    ASSERT_TRUE(platform::png::save_file(
        *platform::files::resolve(platform::files::Folder::data, "profilo/AvatarPhoto.png"),
        quadro(12, 8)));
    gm.set_image_avatar_giocatore();
    ASSERT_NE(gm.scena.avatar_giocatore.picture, nullptr);
    // The width of 12 identifies the picture just saved, so the same call that found nothing
    // before now reads the file.
    EXPECT_EQ(gm.scena.avatar_giocatore.picture->width, 12);
}

}  // namespace
}  // namespace table_test
