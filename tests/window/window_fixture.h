#pragma once
// A window backend driving a real engine, and pixel helpers over its
// screenshots. Logical coordinates have y up; screenshot rows run down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/image.h"
#include "platform/picture.h"
#include "platform/reset.h"
#include "platform/window_backend.h"

namespace platform::testing {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

inline Rgb pixel(const Picture& p, int x, int y) {
    const std::size_t i = (static_cast<std::size_t>(y) * p.width + x) * 4;
    return Rgb{p.rgba[i], p.rgba[i + 1], p.rgba[i + 2]};
}

inline int difference(Rgb a, Rgb b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

inline std::filesystem::path test_folder() {
    const char* root = std::getenv("BURRACO_TEST_ROOT");
    std::filesystem::path dir =
        std::filesystem::path(root != nullptr ? root : "/tmp") / "window_tests";
    std::filesystem::create_directories(dir);
    return dir;
}

class WindowTest : public ::testing::Test {
  protected:
    // The table's felt.
    static constexpr Color felt{0.0f, 0.4f, 0.2f, 1.0f};
    static constexpr Rgb felt_rgb{0, 102, 51};

    void open(float scale) {
        reset_process_state();
        WindowOptions options;
        options.title = "window_tests";
        options.display_scale = scale;
        options.keep_frames = true;  // the tests read their frames back
        auto backend = WindowBackend::create(options);
        ASSERT_NE(backend, nullptr) << "the window tests need a display (run them under Xvfb)";
        view = backend.get();
        engine = std::make_unique<Engine>(std::move(backend));
    }

    SceneObject& table() {
        SceneObject& t = engine->scene().create("table");
        t.rect().stretch_to_parent();
        t.add_component<Image>().color = felt;
        return t;
    }

    // An object with its lower-left corner at `at` on the logical screen.
    static SceneObject& place(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
        SceneObject& o = parent.create_child(name);
        o.rect().set_anchors({0, 0}, {0, 0});
        o.rect().pivot = {0, 0};
        o.rect().anchored_position = at;
        o.rect().size_delta = size;
        return o;
    }

    // The screenshot pixel of a logical point.
    Rgb at_logical(const Picture& shot, Vec2 p) const {
        const float s = view->display_scale();
        const int x = static_cast<int>(p.x * s);
        const int y = static_cast<int>((engine->screen_size().y - p.y) * s);
        return pixel(shot, std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
    }

    std::unique_ptr<Engine> engine;
    WindowBackend* view = nullptr;
};

}  // namespace platform::testing
