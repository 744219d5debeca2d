// The desktop game: opens the window on the menu.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/linea_di_comando.h"
#include "app/registro_su_file.h"
#include "app/startup_report.h"
#include "menu/scena_menu.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/window_backend.h"
#include "table/level1_scene.h"

namespace {

constexpr std::size_t registro_max_byte = 1u << 20;
constexpr int registro_copie = 3;

std::filesystem::path file_del_registro() {
    return platform::files::data_folder() / "log" / "burraco.log";
}

// The terminal as it was at start-up, for the program's own messages: the
// standard error may follow the log file from then on.
FILE* terminale = stderr;

// The debug log goes to its file and, with --verbose, to standard output;
// without it, what the libraries print on standard error goes to the file too.
void instrada_registro(avvio::registro_su_file& registro, bool verbose) {
    platform::log::set_echo(false);
    platform::log::set_sink([&registro, verbose](std::string_view riga) {
        registro.scrivi(riga);
        if (verbose) std::printf("%.*s\n", static_cast<int>(riga.size()), riga.data());
    });
    if (verbose || !registro.aperto()) return;
    if (const int copia = ::dup(STDERR_FILENO); copia >= 0)
        if (FILE* f = ::fdopen(copia, "w")) terminale = f;
    registro.porta_stderr_qui();
}

// One line on the terminal when no window opens: no window system, or the
// reason the backend wrote to the log.
void di_perche_niente_finestra() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((x == nullptr || *x == '\0') && (wayland == nullptr || *wayland == '\0')) {
        std::fprintf(terminale,
                     "burraco: no window system found; set DISPLAY to the X display to open "
                     "the window on (for example DISPLAY=:0)\n");
        return;
    }
    std::string perche = "the window could not be opened";
    for (const std::string& riga : platform::log::lines())
        if (riga.rfind("no display: ", 0) == 0) perche = riga.substr(12);
    std::fprintf(terminale, "burraco: %s\n", perche.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const avvio::opzioni opzioni = avvio::leggi_linea_di_comando(argc, argv);
    const std::string registro_file = file_del_registro().string();
    if (!opzioni.errore.empty()) {
        std::fprintf(stderr, "burraco: %s\n%s", opzioni.errore.c_str(),
                     avvio::uso("burraco", registro_file).c_str());
        return 2;
    }
    if (opzioni.aiuto) {
        std::fputs(avvio::uso("burraco", registro_file).c_str(), stdout);
        return 0;
    }
    avvio::registro_su_file registro(file_del_registro(), registro_max_byte, registro_copie);
    instrada_registro(registro, opzioni.verbose);

    auto window = platform::WindowBackend::create();
    if (!window) {
        di_perche_niente_finestra();
        return 1;
    }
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
    platform::log::set_sink({});
    return 0;
}
