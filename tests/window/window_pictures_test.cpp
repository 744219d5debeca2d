// Pictures kept as their files: the window reads them when they are first
// shown, at the size the game shows them, and again after a lost renderer;
// the dealt table drawn so looks as it does from pictures decoded whole.
#include <SDL.h>

#include <fstream>
#include <map>
#include <vector>

#include "assets/asset_paths.h"
#include "menu/network_manager.h"
#include "menu/scena_menu.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/services_for_tests.h"
#include "table/level1_scene.h"
#include "table/timer_game_script.h"
#include "table/updateSprite_vek.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

// How two screenshots of the same size differ: the mean of every pixel's
// largest channel difference, and the share of pixels that differ by more
// than `far`.
struct Difference {
    double mean = 0;
    double far_share = 0;
};

Difference compare(const Picture& a, const Picture& b, int far) {
    Difference d;
    if (a.width != b.width || a.height != b.height) return Difference{255, 1};
    long far_pixels = 0;
    double sum = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const int diff = difference(pixel(a, x, y), pixel(b, x, y));
            sum += diff;
            far_pixels += diff > far;
        }
    }
    const double n = static_cast<double>(a.width) * a.height;
    return Difference{sum / n, static_cast<double>(far_pixels) / n};
}

// The part of a screenshot under a logical box.
Picture crop(const Picture& shot, float scale, float screen_h, Vec2 at, Vec2 size) {
    Picture p;
    p.width = static_cast<int>(size.x * scale);
    p.height = static_cast<int>(size.y * scale);
    const int left = static_cast<int>(at.x * scale);
    const int top = static_cast<int>((screen_h - at.y - size.y) * scale);
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const Rgb c = pixel(shot, left + x, top + y);
            p.rgba.insert(p.rgba.end(),
                          {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                           static_cast<std::uint8_t>(c.b), 255});
        }
    }
    return p;
}

TEST_F(WindowTest, PicturesKeptAsFilesDrawAsTheirPixelsAndAgainAfterALostRenderer) {
    open(1.0f);
    log::reset();
    SceneObject& felt_obj = table();
    const Vec2 size{108, 157};
    const std::string path = assets::card_face_path(7);
    const PictureRef whole = png::load_file(path).picture;
    const png::Decoded as_file = png::open_file(path);
    const png::Decoded shown_small = png::open_file(path);
    ASSERT_TRUE(as_file.ok());
    ASSERT_TRUE(shown_small.ok());
    EXPECT_EQ(as_file.picture->width, whole->width);
    EXPECT_EQ(as_file.picture->height, whole->height);
    EXPECT_TRUE(as_file.picture->rgba.empty());
    show_at_most(shown_small.picture, size);

    // A file cut short after its header opens, and draws nothing.
    const auto damaged = test_folder() / "damaged.png";
    {
        std::ifstream in(path, std::ios::binary);
        std::vector<char> bytes(200);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        std::ofstream(damaged, std::ios::binary).write(bytes.data(), in.gcount());
    }
    const png::Decoded cut = png::open_file(damaged);
    ASSERT_TRUE(cut.ok());

    const std::vector<std::pair<const char*, PictureRef>> cards = {
        {"whole", whole},
        {"file", as_file.picture},
        {"file shown small", shown_small.picture},
        {"damaged", cut.picture},
    };
    for (std::size_t n = 0; n < cards.size(); ++n) {
        place(felt_obj, cards[n].first, Vec2{40.0f + 150.0f * n, 1500}, size)
            .add_component<Image>()
            .picture = cards[n].second;
    }
    auto shots = [&] {
        std::vector<Picture> out;
        const Picture shot = view->screenshot();
        for (std::size_t n = 0; n < cards.size(); ++n)
            out.push_back(crop(shot, 1, 1920, Vec2{40.0f + 150.0f * n, 1500}, size));
        return out;
    };
    engine->step();
    const std::vector<Picture> first = shots();
    // Read at its own size, a file draws exactly as its pixels in memory;
    // read at the size it is shown, within the resampling's reach.
    EXPECT_LE(compare(first[1], first[0], 0).mean, 0.0);
    const Difference small = compare(first[2], first[0], 40);
    EXPECT_LT(small.mean, 4.0);
    EXPECT_LT(small.far_share, 0.02);
    for (int y = 0; y < first[3].height; ++y)
        for (int x = 0; x < first[3].width; ++x)
            ASSERT_LE(difference(pixel(first[3], x, y), felt_rgb), 2) << "the damaged card";
    int lines = 0;
    for (const std::string& l : log::lines()) lines += l.find("not drawn") != std::string::npos;
    EXPECT_EQ(lines, 1);

    // A renderer that lost its textures reads the files again.
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    SDL_PushEvent(&e);
    engine->step();
    const std::vector<Picture> again = shots();
    for (std::size_t n = 0; n < 3; ++n) EXPECT_LE(compare(again[n], first[n], 0).mean, 0.0) << n;
    EXPECT_EQ(view->stats().pictures_decoding, 0u);
}

// A new scene lets go of the textures of pictures kept as files that only
// the last one showed, and keeps those it shows or asked to be read ahead.
TEST_F(WindowTest, ANewSceneLetsGoOfTheLastScenesPicturesKeptAsFiles) {
    open(0.5f);
    const PictureRef menu_only = png::open_file(assets::card_face_path(1)).picture;
    const PictureRef both = png::open_file(assets::card_face_path(2)).picture;
    const PictureRef ahead = png::open_file(assets::card_face_path(3)).picture;
    const PictureRef in_memory = png::load_file(assets::card_face_path(4)).picture;
    auto card = [&](Scene& s, const char* name, const PictureRef& p, float x) {
        SceneObject& o = s.create(name);
        o.rect().set_anchors({0, 0}, {0, 0});
        o.rect().anchored_position = {x, 400};
        o.rect().size_delta = {108, 157};
        o.add_component<Image>().picture = p;
    };
    engine->register_scene("menu", [&](Scene& s) {
        card(s, "a", menu_only, 100);
        card(s, "b", both, 300);
        card(s, "c", in_memory, 500);
    });
    engine->register_scene("table", [&](Scene& s) {
        card(s, "b", both, 300);
        engine->backend().prepare_pictures({ahead});
    });
    engine->load_scene("menu");
    engine->step();
    EXPECT_EQ(view->stats().picture_textures, 3u);
    engine->load_scene("table");
    engine->step();
    for (int i = 0; i < 30 && view->stats().pictures_decoding > 0; ++i) {
        SDL_Delay(10);
        engine->step();
    }
    // Both scenes' card, the one read ahead, and the one in memory.
    EXPECT_EQ(view->stats().picture_textures, 3u);
    engine->load_scene("menu");
    engine->step();
    // The menu's own read again, the one read ahead for the table gone.
    EXPECT_EQ(view->stats().picture_textures, 3u);
}

// The faces and backs are kept as their files and read at the size cards
// are drawn; the same table with every such picture decoded whole, as it
// was drawn before, differs only where the resampling shows.
TEST_F(WindowTest, DealtTableAt1080x1920LooksAsWithPicturesDecodedWhole) {
    reset_process_state();
    reset_services_for_tests("window_table");
    log::set_echo(false);
    WindowOptions options;
    options.title = "window_tests";
    options.display_scale = 1;
    options.keep_frames = true;
    options.sound = false;
    auto backend = WindowBackend::create(options);
    ASSERT_NE(backend, nullptr);
    view = backend.get();
    // A tenth of a second a frame: the deal's flights in few frames.
    engine = std::make_unique<Engine>(std::move(backend), 0.1);
    level1::registra_scena(*engine);
    menu::registra_scena(*engine);
    random::seed(11);
    // The match starts from the menu, once its settings have reached it.
    engine->load_scene(menu::nome_scena);
    engine->step_seconds(0.6);
    NetworkManager::instance->singlePlayer("");
    engine->step_seconds(12);
    // The table stands still from here.
    for (Component* c : engine->scene().find_components<Component>(true)) {
        c->stop_all_routines();
        c->cancel_all_scheduled();
    }
    if (auto* timer = engine->scene().find_component<timer_game_script>(true)) timer->stopTime();
    engine->step();
    engine->step();
    const Picture read_as_shown = view->screenshot();
    ASSERT_EQ(read_as_shown.width, 1080);
    ASSERT_EQ(read_as_shown.height, 1920);

    std::map<const Picture*, PictureRef> whole;
    auto decoded_whole = [&](PictureRef& p) {
        if (!p || !p->file) return;
        auto it = whole.find(p.get());
        if (it == whole.end()) {
            it = whole.emplace(p.get(), png::load_file(p->file->path, p->name).picture).first;
        }
        p = it->second;
    };
    int faces_shown = 0;
    for (updateSprite_vek* s : engine->scene().find_components<updateSprite_vek>(true)) {
        faces_shown += s->cardFace && s->get_component<Image>()->picture == s->cardFace;
        for (PictureRef* p : {&s->cardFace, &s->cardBack, &s->cardBack_red, &s->cardBack_black})
            decoded_whole(*p);
    }
    for (Image* i : engine->scene().find_components<Image>(true)) decoded_whole(i->picture);
    EXPECT_GE(faces_shown, 12) << "the hand and the turned card";
    EXPECT_GT(whole.size(), 10u);
    engine->step();
    engine->step();
    const Picture decoded_so = view->screenshot();

    const Difference d = compare(read_as_shown, decoded_so, 48);
    EXPECT_LT(d.mean, 2.0);
    EXPECT_LT(d.far_share, 0.01);
    png::save_file(test_folder() / "table_read_as_shown.png", read_as_shown);
    png::save_file(test_folder() / "table_decoded_whole.png", decoded_so);
    std::printf("table: mean difference %.3f, %.3f%% of pixels beyond 48\n", d.mean,
                100 * d.far_share);
}

}  // namespace
}  // namespace platform::testing
