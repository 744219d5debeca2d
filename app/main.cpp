// The desktop game: opens the window on the menu.
#include <chrono>
#include <memory>

#include "app/startup_report.h"
#include "menu/scena_menu.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/window_backend.h"
#include "table/level1_scene.h"

int main() {
    auto window = platform::WindowBackend::create();
    if (!window) return 1;  // the backend has said why, in one line
    const platform::WindowBackend& view = *window;
    platform::Engine engine(std::move(window));
    engine.add_service_tick("http", platform::http::poll);

    // A new deal every launch; tests seed the source themselves.
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    platform::random::seed(static_cast<std::uint64_t>(now));

    level1::registra_scena(engine);
    menu::registra_scena(engine);
    engine.load_scene(menu::nome_scena);
    startup_report report;
    while (!engine.quitting()) {
        engine.step();
        report.after_frame(view, engine);
        engine.backend().wait_for_next_frame();
    }
    return 0;
}
