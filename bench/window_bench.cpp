// One frame of a two-deck table (108 card objects) headless and in the SDL2
// window, the time from process start to the first drawn frame, and the peak
// memory. Under Xvfb the window draws with a software rasteriser (Mesa's
// llvmpipe), so its figures there say little about a real GPU.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assets/asset_paths.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/text.h"
#include "platform/window_backend.h"

namespace {

using namespace platform;

const auto main_started = std::chrono::steady_clock::now();

// Seconds since the process was started, from the kernel's start time.
double seconds_since_process_start() {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name (which may hold spaces), from field 3 on.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long start_ticks = 0;
    rest >> start_ticks;
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 -
           static_cast<double>(start_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::vector<PictureRef> card_pictures() {
    std::vector<PictureRef> faces;
    for (int i = 0; i < 54; ++i) {
        const png::Decoded d = png::load_file(assets::card_face_path(i));
        faces.push_back(d.picture);
    }
    return faces;
}

// Two decks of faces in six overlapping rows, each card a button, and a
// score line on top.
void build_table(Engine& engine, const std::vector<PictureRef>& faces) {
    SceneObject& table = engine.scene().create("table");
    table.rect().stretch_to_parent();
    table.add_component<Image>().color = {0.0f, 0.4f, 0.2f, 1.0f};
    for (int n = 0; n < 108; ++n) {
        SceneObject& card = table.create_child("card" + std::to_string(n));
        card.rect().set_anchors({0, 0}, {0, 0});
        card.rect().pivot = {0, 0};
        card.rect().size_delta = {216, 314};
        card.rect().anchored_position = {20.0f + 46.0f * (n % 18), 100.0f + 280.0f * (n / 18)};
        card.rect().rotation = static_cast<float>(n % 5) - 2.0f;
        card.add_component<Image>().picture = faces[static_cast<std::size_t>(n % 54)];
        card.add_component<Button>();
    }
    SceneObject& score = table.create_child("score");
    score.rect().set_anchors({0, 1}, {1, 1});
    score.rect().size_delta = {0, 80};
    score.rect().anchored_position = {0, -60};
    Text& t = score.add_component<Text>();
    t.font_size = 48;
    t.alignment = TextAlign::middle_center;
    t.set_text("<b>Noi</b> 1250 - <color=#D01010FF>Loro</color> 980");
}

std::unique_ptr<WindowBackend> open_window() {
    WindowOptions options;
    options.title = "window_bench";
    options.sound = false;
    return WindowBackend::create(options);
}

void BM_FrameHeadless(benchmark::State& state) {
    const auto faces = card_pictures();
    Engine engine;
    build_table(engine, faces);
    engine.step();
    for (auto _ : state) engine.step();
    state.counters["items"] = static_cast<double>(108 + 2);
}
BENCHMARK(BM_FrameHeadless)->Unit(benchmark::kMicrosecond);

// range(0) = 1: a card flies every frame, so every frame is drawn; 0: a still
// table, whose frames are recognised as unchanged.
void BM_FrameWindow(benchmark::State& state) {
    auto backend = open_window();
    if (!backend) {
        state.SkipWithError("no display");
        return;
    }
    WindowBackend* view = backend.get();
    const auto faces = card_pictures();
    Engine engine(std::move(backend));
    build_table(engine, faces);
    SceneObject* flying = engine.scene().find("card107");
    engine.step();
    int step = 0;
    for (auto _ : state) {
        if (state.range(0) != 0) {
            flying->rect().anchored_position.x = 20.0f + static_cast<float>(++step % 400);
        }
        engine.step();
    }
    const auto stats = view->stats();
    state.SetLabel(stats.renderer + (stats.vsync ? ", vsync" : ", no vsync") + ", " +
                   std::to_string(view->pixel_width()) + "x" +
                   std::to_string(view->pixel_height()));
}
BENCHMARK(BM_FrameWindow)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

double peak_rss_mb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The app's start: window, pictures, scene, first frame on screen.
void report_first_frame() {
    using Seconds = std::chrono::duration<double, std::milli>;
    const auto t0 = std::chrono::steady_clock::now();
    auto backend = open_window();
    if (!backend) {
        std::printf("first frame: no display\n");
        return;
    }
    const auto t1 = std::chrono::steady_clock::now();
    const auto faces = card_pictures();
    const auto t2 = std::chrono::steady_clock::now();
    Engine engine(std::move(backend));
    build_table(engine, faces);
    engine.step();
    const auto t3 = std::chrono::steady_clock::now();
    std::printf(
        "first drawn frame: %.1f ms after process start (%.1f ms after main: window %.1f, "
        "pictures %.1f, scene and frame %.1f); peak memory then %.1f MB\n",
        seconds_since_process_start() * 1000.0, Seconds(t3 - main_started).count(),
        Seconds(t1 - t0).count(), Seconds(t2 - t1).count(), Seconds(t3 - t2).count(),
        peak_rss_mb());
}

}  // namespace

int main(int argc, char** argv) {
    platform::log::set_echo(false);
    report_first_frame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("peak memory (max RSS): %.1f MB\n", peak_rss_mb());
    return 0;
}
