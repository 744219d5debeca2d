// The gallery picker and the share sheet of a desktop, with the desktop's
// programs played by small scripts on a $PATH of the test's own: the chooser
// that answers a path or a cancel, the typed-path panel when there is none,
// pictures scaled to a largest side, and the share written to the cache
// folder with the folder opened and nothing else run.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/button.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/reset.h"
#include "platform/services_for_tests.h"
#include "platform/share.h"
#include "platform/text_entry.h"

namespace platform {
namespace {
namespace fs = std::filesystem;

// Each test gets a folder of its own whose bin subfolder is the whole PATH. Programs installed on
// the machine are therefore not found by name, and a test decides which ones exist by writing or
// removing scripts there.
class DesktopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        place = reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        reset_process_state();
        log::set_echo(false);
        bin = place / "bin";
        fs::create_directories(bin);
        const char* path = std::getenv("PATH");
        // Copied into a string before setenv, which may invalidate the pointer from getenv; a null
        // pointer must not reach the string.
        saved_path = path != nullptr ? path : "";
        setenv("PATH", bin.c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", saved_path.c_str(), 1);
        reset_process_state();
    }
    // A desktop program played by a shell script that notes its arguments.
    void program(const std::string& name, const std::string& body) {
        const fs::path file = bin / name;
        // The arguments are noted before the body runs, so they are kept even when the body exits
        // with an error. The shell's printf repeats its format, giving one line for each argument,
        // and ">" replaces the notes of an earlier run. The temporary stream closes at the end of
        // this statement, so the script is complete before anything can start it.
        std::ofstream(file) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (place / name).string()
                            << ".args'\n"
                            << body << "\n";
        // Without the execute bit the script could not be run as a program.
        fs::permissions(file, fs::perms::owner_all);
    }
    // Gives an empty string while the program has not run, because the file cannot be opened; the
    // share test polls on that.
    std::string args_of(const std::string& name) const {
        std::ifstream in(place / (name + ".args"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Steps the engine until the answer is there, sleeping a millisecond between steps. After 5000
    // steps it gives up and returns false, so a program that does not answer fails the test
    // instead of hanging it.
    template <class T>
    bool wait_for(const Pending<T>& p) {
        for (int i = 0; i < 5000 && !p.ready(); ++i) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return p.ready();
    }

    fs::path place, bin;
    std::string saved_path;
    Engine engine;
};

TEST_F(DesktopTest, TheDesktopsChooserAnswersOnePathOrNone) {
    // The script ends its output with a newline, as the expected path below does not: the picker
    // has to strip it.
    program("zenity", "printf '/home/mario/Immagini/foto.png\\n'");
    auto pick = gallery::pick_image(engine, "Select a PNG image", "image/png");
    EXPECT_FALSE(pick.ready());  // the frame goes on while the chooser is open
    ASSERT_TRUE(wait_for(pick));
    EXPECT_EQ(pick.value().permission, gallery::Permission::granted);
    EXPECT_EQ(gallery::permission_name(pick.value().permission), "Granted");
    ASSERT_TRUE(pick.value().path.has_value());
    EXPECT_EQ(*pick.value().path, "/home/mario/Immagini/foto.png");
    // One argument per line, so the title and the filter each arrive whole in spite of their
    // spaces and the bar.
    EXPECT_EQ(args_of("zenity"),
              "--file-selection\n--title=Select a PNG image\n--file-filter=PNG | *.png *.PNG\n");

    // Replaces the script above. A cancel still has to make the answer ready, only without a path.
    program("zenity", "exit 1");  // the player cancels
    auto cancelled = gallery::pick_image(engine, "Select a PNG image");
    ASSERT_TRUE(wait_for(cancelled));
    EXPECT_FALSE(cancelled.value().path.has_value());

    // kdialog when there is no zenity.
    fs::remove(bin / "zenity");
    // The space in the name checks that the output is taken as one path and not split into words.
    program("kdialog", "printf '/tmp/a b.png\\n'");
    auto with_kdialog = gallery::pick_image(engine, "Select a PNG image");
    ASSERT_TRUE(wait_for(with_kdialog));
    EXPECT_EQ(*with_kdialog.value().path, "/tmp/a b.png");
    EXPECT_NE(args_of("kdialog").find("--getopenfilename\n"), std::string::npos);
}

TEST_F(DesktopTest, WithoutAChooserThePathIsTypedInAPanel) {
    // The bin folder is empty here, so neither chooser can be found and the panel takes over.
    auto typed = gallery::pick_image(engine, "Select a PNG image");
    engine.step();
    SceneObject* panel = engine.scene().find("Gallery Picker");
    ASSERT_NE(panel, nullptr);
    TextEntry* entry = panel->find_descendant("Path")->get_component<TextEntry>();
    // The keys below go to the engine's keyboard, not to the entry, so they arrive only if the
    // entry has the focus.
    ASSERT_TRUE(entry->focused());
    // The blanks at both ends are trimmed and "~" becomes $HOME: with HOME=/home/x the answer is
    // /home/x/Immagini/foto.png. No shell is involved that would expand it.
    engine.keyboard().type("  ~/Immagini/foto.png ");
    engine.keyboard().press(Key::enter);
    engine.step();
    ASSERT_TRUE(typed.ready());
    EXPECT_EQ(*typed.value().path, fs::path(std::getenv("HOME")) / "Immagini/foto.png");
    engine.step();
    EXPECT_EQ(engine.scene().find("Gallery Picker"), nullptr);

    // Ways to end the panel without a path. After each one the answer must be ready and the panel
    // gone, so the next round finds its own panel and not an old one.
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> end;
    };
    const Case cases[] = {
        {"cancel",
         [](SceneObject& p) { p.find_descendant("Cancel")->get_component<Button>()->click(); }},
        {"the scene goes", [](SceneObject& p) { destroy(p); }},
        {"OK with nothing typed, then cancel",
         [](SceneObject& p) {
             // OK on an empty entry leaves the panel open, so the same panel can still be
             // cancelled afterwards.
             p.find_descendant("OK")->get_component<Button>()->click();
             EXPECT_FALSE(p.destroyed());
             p.find_descendant("Cancel")->get_component<Button>()->click();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto pick = gallery::pick_image(engine, "Select a PNG image");
        engine.step();
        c.end(*engine.scene().find("Gallery Picker"));
        engine.step();
        ASSERT_TRUE(pick.ready());
        EXPECT_FALSE(pick.value().path.has_value());
        EXPECT_EQ(engine.scene().find("Gallery Picker"), nullptr);
    }

    auto by_button = gallery::pick_image(engine, "Select a PNG image");
    engine.step();
    SceneObject& p = *engine.scene().find("Gallery Picker");
    p.find_descendant("Path")->get_component<TextEntry>()->set_text("/srv/x.png");
    p.find_descendant("OK")->get_component<Button>()->click();
    // Ready straight after the click, with no engine step in between.
    ASSERT_TRUE(by_button.ready());
    EXPECT_EQ(*by_button.value().path, "/srv/x.png");
}

TEST_F(DesktopTest, APickedPictureIsScaledToItsLargestSide) {
    // 300 x 100: the left half red, the right half half-transparent blue.
    Picture wide;
    wide.width = 300;
    wide.height = 100;
    // resize fills with zeros, so the loop sets only the channels that differ from 0.
    wide.rgba.resize(300 * 100 * 4);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Four bytes per pixel, row by row: x = 150, y = 1 starts at (300 + 150) * 4 = 1800.
            std::uint8_t* p = &wide.rgba[(static_cast<std::size_t>(y) * 300 + x) * 4];
            if (x < 150) {
                p[0] = 255, p[3] = 255;
            } else {
                p[2] = 255, p[3] = 128;
            }
        }
    }
    const fs::path file = place / "wide.png";
    ASSERT_TRUE(png::save_file(file, wide));

    // The larger side goes from 300 to 120, a factor of 0.4, so the height goes from 100 to 40.
    const png::Decoded small = gallery::load_image(file, 120);
    ASSERT_TRUE(small.ok());
    EXPECT_EQ(small.picture->width, 120);
    EXPECT_EQ(small.picture->height, 40);
    const auto at = [&](int x, int y) {
        return &small.picture->rgba[(static_cast<std::size_t>(y) * 120 + x) * 4];
    };
    // The edge between the halves moves from column 150 to 60. Columns 10 and 110 are both 50 away
    // from it, where scaling must leave the colours exact.
    EXPECT_EQ(at(10, 20)[0], 255);
    EXPECT_EQ(at(10, 20)[3], 255);
    EXPECT_EQ(at(110, 20)[2], 255);  // no red bleeds into the blue, nor black
    EXPECT_EQ(at(110, 20)[0], 0);
    EXPECT_EQ(at(110, 20)[3], 128);

    EXPECT_EQ(gallery::load_image(file, 500).picture->width, 300);  // fits already
    std::ofstream(place / "not.png") << "not a picture";
    // The content decides, not the .png ending.
    EXPECT_EQ(gallery::load_image(place / "not.png", 100).error, png::PngError::not_png);
    EXPECT_FALSE(gallery::load_image(place / "missing.png", 100).ok());
}

TEST_F(DesktopTest, AShareIsWrittenToTheCacheFolderWhichTheOpenerShows) {
    // share_file takes a name relative to the cache folder, so the picture has to be there first.
    ASSERT_EQ(files::write_bytes(files::Folder::cache, "shared img.png", {1, 2, 3}),
              files::FileStatus::ok);
    program("xdg-open", "exit 0");
    auto shared = share::share_file(engine, "shared img.png", "Carmalto", "Carmalto");
    ASSERT_TRUE(shared.ready());
    EXPECT_TRUE(shared.value().ok);
    EXPECT_EQ(shared.value().result, "Shared");
    EXPECT_EQ(shared.value().target, "cache folder");
    EXPECT_EQ(files::read_text(files::Folder::cache, "shared text.txt").text,
              "Carmalto\n\nCarmalto\n");
    // The opener is a process of its own and may run after the share has answered, so its notes
    // are polled for.
    for (int i = 0; i < 5000 && args_of("xdg-open").empty(); ++i) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(args_of("xdg-open"), files::cache_folder().string() + "\n");

    // Without an opener the files are still written.
    fs::remove(bin / "xdg-open");
    // The first argument, a blank line and the second make up the text, which replaces that of the
    // earlier share. Only the result tells the difference: "Saved" instead of "Shared".
    auto saved = share::share_text(engine, "Gioca a burraco", "https://example.org/burraco");
    ASSERT_TRUE(saved.ready());
    EXPECT_EQ(saved.value().result, "Saved");
    EXPECT_EQ(files::read_text(files::Folder::cache, "shared text.txt").text,
              "Gioca a burraco\n\nhttps://example.org/burraco\n");

    struct Case {
        const char* what;
        const char* file;
    };
    for (const Case& c :
         {Case{"missing file", "nothing.png"}, Case{"outside the folder", "../x.png"}}) {
        SCOPED_TRACE(c.what);
        auto failed = share::share_file(engine, c.file, "s", "t");
        // A failed share is answered at once as well, so a caller need not step the engine to
        // learn of it.
        ASSERT_TRUE(failed.ready());
        EXPECT_FALSE(failed.value().ok);
        EXPECT_EQ(failed.value().result, "Failed");
    }
}

}  // namespace
}  // namespace platform
