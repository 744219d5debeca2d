// The table in a window, brought to a state worth looking at (see
// scenario_tavolo.h), for window-session scripts and by hand:
//   --giocate (the default), --pila, --punteggio  the state to reach;
//   --orizzontale  a window laid out for a 1920x1080 screen (landscape).
// The table stays as it is until the window is closed. Not a test.
#include <cstring>
#include <memory>
#include <string>

#include "menu/servizi_tavolo.h"
#include "platform/engine.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/window_backend.h"
#include "table/level1_scene.h"
#include "tests/window/scenario_tavolo.h"

int main(int argc, char** argv) {
    std::string quale = "giocate";
    bool orizzontale = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--pila") == 0) quale = "pila";
        if (std::strcmp(argv[i], "--punteggio") == 0) quale = "punteggio";
        if (std::strcmp(argv[i], "--giocate") == 0) quale = "giocate";
        if (std::strcmp(argv[i], "--orizzontale") == 0) orizzontale = true;
    }
    platform::WindowOptions options;
    options.title = "tavolo sampler";
    options.sound = false;
    if (orizzontale) options.design_screen = {1920, 1080};
    auto window = platform::WindowBackend::create(options);
    if (!window) return 1;
    platform::log::set_echo(false);
    platform::Engine engine(std::move(window));
    engine.add_service_tick("http", platform::http::poll);
    platform::random::seed(20);

    menu::collega_tavolo();
    level1::registra_scena(engine);
    engine.register_scene("menu_scene", [](platform::Scene& s) { s.create("menu"); });
    scenario_tavolo::prepara_partita();
    engine.load_scene(level1::nome_scena);
    engine.scene().create("scenario").add_component<scenario_tavolo::scenario>().quale = quale;
    engine.run();
    return 0;
}
