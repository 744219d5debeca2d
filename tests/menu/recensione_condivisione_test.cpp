// The store review through the table's settled hands, the single review
// component, the store page, the text share and the table's screenshot
// share with its title picture, its PNG and its buttons; the app's
// settings for the key, the package and the store page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "menu/ia_review.h"
#include "menu/impostazioni_app.h"
#include "menu/native_share_script.h"
#include "menu/risorse_menu.h"
#include "menu_fixture.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/png.h"
#include "platform/review.h"
#include "table/game_manager.h"

namespace menu_test {
namespace {

namespace files = platform::files;

// The tests reach the review and share code as a player does, through the menu and from there to
// the table, then check the log, the review counters and the files in the cache folder. Each test
// starts with the three app variables unset, so an address or key comes from the settings, the
// defaults or the test itself. PATH points at a folder that does not exist while a test runs and
// is put back afterwards.
class RecensioneCondivisione : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        // No desktop opener is run from a test.
        const char* path = std::getenv("PATH");
        // Kept as a copy, because the pointer from getenv may no longer be valid once setenv has
        // changed PATH.
        percorso_ = path != nullptr ? path : "";
        setenv("PATH", "/nonexistent", 1);
        for (const char* v : {"BURRACO_ADS_APP_KEY", "BURRACO_PACKAGE_ID", "BURRACO_STORE_PAGE"})
            unsetenv(v);
    }
    void TearDown() override { setenv("PATH", percorso_.c_str(), 1); }

    NetworkManager& menu_pronto() {
        introduzione_vista();
        NetworkManager& m = carica_menu();
        engine.step_seconds(0.6);
        return m;
    }
    GameManager& al_tavolo() {
        menu_pronto().singlePlayer("");
        engine.step_seconds(1);
        // EXPECT and not ASSERT, because a fatal assertion can only return from a void function
        // and this one returns a reference.
        EXPECT_EQ(engine.scene().name(), "level1");
        return *engine.scene().find_with_tag("GameController")->get_component<GameManager>();
    }

    std::string percorso_;
};

TEST_F(RecensioneCondivisione, ASettledHandOnTheScheduleReachesTheStoreThroughTheReviewComponent) {
    GameManager& gm = al_tavolo();
    ASSERT_NE(ia_review::instance, nullptr);
    // Seeding the count with 1 makes the next settled hand the second. The hands below show the
    // schedule: the second, third and fifth ask for a review, the fourth does not.
    platform::settings().set_int("numero_partite_giocato", 1);
    gm.calcolo_punteggi(2);  // the second: on the schedule
    EXPECT_TRUE(platform::log::contains("iap_manager review_now_funt"));
    EXPECT_TRUE(platform::log::contains("Review_now cour"));
    // The request waits about a second after the hand: none at 0.9 s, one at 1.1 s.
    engine.step_seconds(0.9);
    EXPECT_EQ(platform::review::flows_requested(), 0);
    engine.step_seconds(0.2);
    EXPECT_EQ(platform::review::flows_requested(), 1);
    EXPECT_EQ(platform::review::flows_launched(), 1);

    gm.calcolo_punteggi(2);  // the third: on it
    gm.calcolo_punteggi(2);  // the fourth: not on it
    engine.step_seconds(1.1);
    // Two hands were settled but the count rises by one only, from 1 to 2, for the third hand.
    EXPECT_EQ(platform::review::flows_requested(), 2);

    // An error ends the request with its name in the log.
    platform::review::set_errors(platform::review::ErrorCode::play_store_not_found,
                                 platform::review::ErrorCode::no_error);
    gm.calcolo_punteggi(2);  // the fifth
    engine.step_seconds(1.1);
    // The failing request is still counted, so requests go to 3, while launches stay at 2 because
    // the flow is not started after the error.
    EXPECT_EQ(platform::review::flows_requested(), 3);
    EXPECT_EQ(platform::review::flows_launched(), 2);
    EXPECT_TRUE(platform::log::contains("iap_manager error: PlayStoreNotFound"));
}

TEST_F(RecensioneCondivisione, TheReviewComponentKeepsItsFirstCopy) {
    menu_pronto();
    // The pointer is taken before the second load, so the comparison below tells the first copy
    // from a new one.
    ia_review* primo = ia_review::instance;
    ASSERT_NE(primo, nullptr);
    carica_menu();
    engine.step();
    EXPECT_EQ(ia_review::instance, primo);
    EXPECT_EQ(engine.scene().find_components<ia_review>(true).size(), 1u);
    // The surviving component must hold the server path of the manager that the second load left
    // in place.
    EXPECT_EQ(ia_review::server_path, NetworkManager::instance->server_path);
}

TEST_F(RecensioneCondivisione, TheStorePageIsLoggedAndTheTextShareWritesTheStoreAddress) {
    // No store page is set, so both the market address and the web address below are built from
    // this package name.
    setenv("BURRACO_PACKAGE_ID", "com.example.carte", 1);
    menu_pronto();
    tocca("rate_me");
    EXPECT_TRUE(platform::log::contains("market://details?id=com.example.carte"));

    tocca("shareme");
    engine.step();
    const files::TextRead testo = files::read_text(files::Folder::cache, "shared text.txt");
    ASSERT_EQ(testo.status, files::FileStatus::ok);
    // The whole text is compared, with the empty line before the address and the newline at its
    // end.
    EXPECT_EQ(
        testo.text,
        "Gioca a burraco\n\nhttps://play.google.com/store/apps/details?id=com.example.carte\n");
}

TEST_F(RecensioneCondivisione, TheScreenshotShowsTheTitleForThePlayersCountryWithoutTheButtons) {
    const risorse_menu& r = carica_risorse_menu();
    struct Caso {
        const char* paese;  // null: never saved
        platform::PictureRef titolo;
    };
    // The match is exact and case matters: "Italy" gives the Italian title, while "italy", another
    // country or no saved country gives the foreign one.
    for (const Caso& c :
         {Caso{nullptr, r.immagine("titolo_estero")}, Caso{"Italy", r.immagine("titolo_italia")},
          Caso{"italy", r.immagine("titolo_estero")}, Caso{"Spain", r.immagine("titolo_estero")}}) {
        SCOPED_TRACE(c.paese != nullptr ? c.paese : "none");
        // Saved before the table is opened; the null case skips the write, so the key stays
        // absent.
        if (c.paese != nullptr) platform::settings().set_string("PlayerPaese", c.paese);
        GameManager& gm = al_tavolo();
        SceneObject& share = gm.scena.native_share_btn;
        SceneObject& indietro = trova("indietro_punteggio_btn");
        share.set_active(true);  // as at a won match's end
        auto* s = engine.scene().find_component<native_share_script>(true);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->immagine_carte, nullptr);
        const SceneObject& titolo = s->immagine_carte->object();

        engine.input().tap(share.rect().world_position());
        engine.step();  // the tap's frame: drawn without the buttons, with the title
        EXPECT_FALSE(share.active_self());
        EXPECT_FALSE(indietro.active_self());
        EXPECT_TRUE(titolo.active_self());
        EXPECT_EQ(s->immagine_carte->picture, c.titolo);
        // The buttons are hidden for one frame only: the tap's frame draws the picture, and this
        // one brings them back and hides the title.
        engine.step();
        EXPECT_TRUE(share.active_self());
        EXPECT_TRUE(indietro.active_self());
        EXPECT_FALSE(titolo.active_self());
        EXPECT_TRUE(platform::log::contains("Share result: "));

        // The file is decoded again to prove it is a whole PNG of the screen's full size.
        const auto png = platform::png::load_file(files::cache_folder() / "shared img.png");
        ASSERT_TRUE(png.ok()) << png.message;
        EXPECT_EQ(png.picture->width, 1080);
        EXPECT_EQ(png.picture->height, 1920);
        std::ifstream in(files::cache_folder() / "shared img.png", std::ios::binary);
        // The colour type is byte 25 of a PNG: 8 bytes of signature, 4 of chunk length, 4 of chunk
        // name, 4 of width, 4 of height and 1 of bit depth come before it. It is read from the raw
        // file because the decoded picture holds four channels per pixel.
        std::string testa(26, '\0');
        in.read(testa.data(), 26);
        EXPECT_EQ(testa[25], 2);  // red, green and blue, no alpha
        // The title was in the picture: its box painted in its white tint.
        const platform::Vec2 centro = titolo.rect().world_position();
        // World y grows upwards but picture rows run from the top, hence 1920 - y. A centre at
        // (540, 1000) is row 920, so its first byte is (920 * 1080 + 540) * 4 = 3976560.
        const std::size_t i = (static_cast<std::size_t>(1920 - centro.y) * 1080 +
                               static_cast<std::size_t>(centro.x)) *
                              4;
        EXPECT_EQ(png.picture->rgba[i], 255);
        EXPECT_EQ(png.picture->rgba[i + 1], 255);
        EXPECT_EQ(png.picture->rgba[i + 2], 255);
        // Clears the state at the end of each pass, so that the next one does not find this pass's
        // "Share result: " line or saved country.
        platform::reset_process_state();
        platform::reset_services_for_tests("screenshot_share_next");
    }
}

TEST_F(RecensioneCondivisione, AScreenshotThatCannotBeWrittenGivesTheButtonsBack) {
    GameManager& gm = al_tavolo();
    // The cache folder under a plain file: nothing can be written there.
    const std::filesystem::path file = files::data_folder() / "not_a_folder";
    // The folder must exist first, because ofstream creates a file but not the folders above it.
    std::filesystem::create_directories(files::data_folder());
    std::ofstream(file) << "x";
    // A path below a plain file cannot be created whatever the user's permissions, so the write
    // fails for an administrator too.
    files::set_folder(files::Folder::cache, file / "cache");
    SceneObject& share = gm.scena.native_share_btn;
    share.set_active(true);
    engine.input().tap(share.rect().world_position());
    engine.step();
    EXPECT_FALSE(share.active_self());
    engine.step();
    // A failed write must end like a good one for the player: both buttons back and the title
    // hidden. Only the log differs, with the failure line and no share result.
    EXPECT_TRUE(share.active_self());
    EXPECT_TRUE(trova("indietro_punteggio_btn").active_self());
    EXPECT_FALSE(trova("immagine_carte").active_self());
    EXPECT_TRUE(platform::log::contains("screenshot share: the picture was not written"));
    EXPECT_FALSE(platform::log::contains("Share result: "));
}

// This test has no fixture, so it resets the process state and unsets the variables itself. It
// then goes through the sources in turn: the defaults, the stored settings, refused environment
// values and an accepted one.
TEST(ImpostazioniApp, EachSettingComesFromTheEnvironmentOrTheStoreInItsFormOrIsItsDefault) {
    platform::reset_process_state();
    platform::reset_services_for_tests("ImpostazioniApp");
    for (const char* v : {"BURRACO_ADS_APP_KEY", "BURRACO_PACKAGE_ID", "BURRACO_STORE_PAGE"})
        unsetenv(v);
    namespace ia = menu::impostazioni_app;
    EXPECT_EQ(ia::chiave_pubblicita(), "00000000");
    EXPECT_EQ(ia::identificativo_pacchetto(), "it.burraco.gioco");
    // The default page is built from the default package name.
    EXPECT_EQ(ia::pagina_store(), "https://play.google.com/store/apps/details?id=it.burraco.gioco");

    platform::settings().set_string("ads_app_key", "deadbeef");
    platform::settings().set_string("package_id", "org.carte.burraco_2");
    platform::settings().set_string("store_page", "https://example.org/burraco");
    EXPECT_EQ(ia::chiave_pubblicita(), "deadbeef");
    EXPECT_EQ(ia::identificativo_pacchetto(), "org.carte.burraco_2");
    EXPECT_EQ(ia::pagina_store(), "https://example.org/burraco");
    // The market address has no setting of its own and follows the package name.
    EXPECT_EQ(ia::indirizzo_market(), "market://details?id=org.carte.burraco_2");

    // The environment first; a value out of its form gives the default.
    struct Rifiuto {
        const char* variabile;
        const char* valore;
    };
    // The refused forms are a key in capitals, a key of seven characters, a package without a dot,
    // one with a part that starts with a digit, one with characters such as & and =, a page that
    // is not https and a page with a space.
    for (const Rifiuto& r :
         {Rifiuto{"BURRACO_ADS_APP_KEY", "DEADBEEF"}, Rifiuto{"BURRACO_ADS_APP_KEY", "deadbee"},
          Rifiuto{"BURRACO_PACKAGE_ID", "burraco"}, Rifiuto{"BURRACO_PACKAGE_ID", "com.1x"},
          Rifiuto{"BURRACO_PACKAGE_ID", "com.x&y=1"},
          Rifiuto{"BURRACO_STORE_PAGE", "http://example.org"},
          Rifiuto{"BURRACO_STORE_PAGE", "https://a b"}}) {
        SCOPED_TRACE(std::string(r.variabile) + "=" + r.valore);
        setenv(r.variabile, r.valore, 1);
        // A refused value does not fall back to the stored one: the key becomes "00000000"
        // although "deadbeef" is stored. Settings whose variable is not set keep their stored
        // values.
        EXPECT_EQ(ia::chiave_pubblicita(),
                  std::string(r.variabile) == "BURRACO_ADS_APP_KEY" ? "00000000" : "deadbeef");
        EXPECT_EQ(ia::identificativo_pacchetto(), std::string(r.variabile) == "BURRACO_PACKAGE_ID"
                                                      ? "it.burraco.gioco"
                                                      : "org.carte.burraco_2");
        // Unset in each pass, or a refused value would still be there in the next row and spoil
        // its expectations.
        unsetenv(r.variabile);
    }
    setenv("BURRACO_PACKAGE_ID", "com.example.app", 1);
    // A well-formed environment value wins over the stored "org.carte.burraco_2".
    EXPECT_EQ(ia::identificativo_pacchetto(), "com.example.app");
    unsetenv("BURRACO_PACKAGE_ID");
}

}  // namespace
}  // namespace menu_test
