// Mouse and touch reach the engine as pointer events in logical coordinates
// with y up, so a click where a card is drawn taps that card's button.
#include <SDL.h>

#include <functional>
#include <vector>

#include "platform/button.h"
#include "platform/log.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

// A press and release at a point of the window, in window units (y down).
using Click = std::function<void(SDL_Window*, int x, int y)>;

void mouse_click(SDL_Window* w, int x, int y) {
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(w);
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

void finger_tap(SDL_Window* w, int x, int y) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = (static_cast<float>(x) + 0.5f) / static_cast<float>(ww);
        e.tfinger.y = (static_cast<float>(y) + 0.5f) / static_cast<float>(wh);
        e.tfinger.pressure = 1;
        e.tfinger.windowID = SDL_GetWindowID(w);
        SDL_PushEvent(&e);
    }
}

TEST_F(WindowTest, ClickOnACardReachesItsButton) {
    // Half scale: window units are half the logical ones.
    open(0.5f);
    SDL_Window* window = SDL_GetWindowFromID(1);
    ASSERT_NE(window, nullptr);
    SceneObject& felt_obj = table();
    std::vector<std::string> taps;
    for (int n = 0; n < 5; ++n) {
        SceneObject& card = place(felt_obj, "card" + std::to_string(n),
                                  Vec2{40.0f + 200.0f * n, 1500}, Vec2{150, 210});
        card.add_component<Image>();
        card.add_component<Button>().add_listener([&taps, &card] { taps.push_back(card.name()); });
    }
    engine->step();

    struct Case {
        const char* what;
        Click click;
    };
    const Case cases[] = {{"mouse", mouse_click}, {"touch", finger_tap}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        taps.clear();
        // Logical (40 + 200 * 3 + 75, 1600) is inside card3; in window units
        // that is (357, (1920 - 1600) / 2).
        c.click(window, 357, 160);
        engine->step();
        taps.push_back("|");
        // The same height, mirrored: y would land here if it were not flipped.
        c.click(window, 357, 960 - 160);
        engine->step();
        taps.push_back("|");
        // Between two cards.
        c.click(window, 110, 160);
        engine->step();
        taps.push_back("|");
        EXPECT_EQ(taps, (std::vector<std::string>{"card3", "|", "|", "|"}));
    }
}

// Closes the window from inside the loop once it has run a few frames.
class Closer : public Component {
  public:
    int frames = 0;

  protected:
    void on_update() override {
        if (++frames != 3) return;
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_CLOSE;
        e.window.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
        SDL_PushEvent(&e);
    }
};

TEST_F(WindowTest, ClosingTheWindowEndsTheLoop) {
    open(0.5f);
    Closer& closer = table().add_component<Closer>();
    engine->run();
    EXPECT_TRUE(engine->quitting());
    // The close is heard in the next frame's input phase; that frame still ends.
    EXPECT_EQ(closer.frames, 4);
    const auto stats = view->stats();
    EXPECT_EQ(stats.frames_drawn + stats.frames_skipped + stats.frames_unchanged, 4);
}

// Hears the app's pause and resume.
class PauseEar : public Component {
  public:
    std::vector<bool> heard;

  protected:
    void on_application_pause(bool paused) override { heard.push_back(paused); }
};

void window_event(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.windowID = SDL_GetWindowID(SDL_GetWindowFromID(1));
    SDL_PushEvent(&e);
}

// Minimising the window pauses the app and restoring it resumes it, once
// each; the focus going to another window and back changes nothing.
TEST_F(WindowTest, MinimiseIsThePauseAndRestoreTheResume) {
    open(0.5f);
    PauseEar& ear = table().add_component<PauseEar>();
    engine->step();

    window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    window_event(SDL_WINDOWEVENT_FOCUS_GAINED);
    engine->step();
    EXPECT_FALSE(engine->paused());
    EXPECT_TRUE(ear.heard.empty());

    // What the window system reports when the window is iconified and
    // brought back.
    window_event(SDL_WINDOWEVENT_MINIMIZED);
    engine->step();
    EXPECT_TRUE(engine->paused());
    const double frozen = engine->clock().time();
    window_event(SDL_WINDOWEVENT_HIDDEN);
    window_event(SDL_WINDOWEVENT_FOCUS_LOST);
    for (int i = 0; i < 5; ++i) engine->step();
    EXPECT_EQ(engine->clock().time(), frozen);
    window_event(SDL_WINDOWEVENT_SHOWN);
    window_event(SDL_WINDOWEVENT_RESTORED);
    engine->step();
    EXPECT_FALSE(engine->paused());
    engine->step();
    EXPECT_GT(engine->clock().time(), frozen);
    EXPECT_EQ(ear.heard, (std::vector<bool>{true, false}));
}

TEST(WindowWithoutDisplay, CreationFailsWithOneClearLine) {
    const char* display = std::getenv("DISPLAY");
    const std::string saved = display != nullptr ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    log::reset();
    auto backend = WindowBackend::create();
    if (!saved.empty()) setenv("DISPLAY", saved.c_str(), 1);
    EXPECT_EQ(backend, nullptr);
    int lines = 0;
    for (const std::string& l : log::lines()) lines += l.rfind("no display: ", 0) == 0;
    EXPECT_EQ(lines, 1);
}

}  // namespace
}  // namespace platform::testing
