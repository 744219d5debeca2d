// burraco-giocatore: one device of an online match, without a window (or in
// one, for a look), played by a scripted player against a real game server.
// Every process has its own data folder, so its own settings store with its
// player id and secret; the clock runs at a fixed speed-up over real time,
// the same for every process of a match. See usage() for the command line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "menu/scena_menu.h"
#include "online/server_gioco.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/settings_store.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/level1_scene.h"
#include "table/servizi_menu.h"
#include "tests/e2e/copioni.h"
#include "tests/e2e/cronaca.h"
#include "tests/e2e/lancio_lobby.h"
#include "tests/e2e/lobby_giocatore.h"
#if BURRACO_HEADLESS_WINDOW
#include "platform/window_backend.h"
#endif

namespace {

void usage() {
    std::fprintf(
        stderr,
        "usage: burraco-giocatore --data DIR --server URL --id ID --name NAME\n"
        "         --table NAME --seat K [--players 2|4] [--target 505] [--variant 1|2]\n"
        "         [--turn-time 15] [--speedup 10] [--seed N] [--script gioca]\n"
        "         [--report FILE] [--hands N] [--turns N] [--max-seconds S]\n"
        "         [--window] [--shots DIR --shot-every S]\n"
        "         [--lobby PLAN [--choices TARGET:VARIANT] [--photo SIDE] [--lobby-only]]\n"
        "  --data       the device's own data folder (settings store, files)\n"
        "  --server     the game server's base path\n"
        "  --id/--name  the player: the id (with a secret made once) is stored and\n"
        "               registered under the name before the match\n"
        "  --table      the lobby table to sit at, in seat --seat; seat 1 deals\n"
        "  --speedup    game seconds per real second\n"
        "  --script     the scripted player: %s\n"
        "  --report     where the device's lines go (tests/e2e/cronaca.h)\n"
        "  --hands      leave after that many hands have ended\n"
        "  --turns      leave after that many turns have passed\n"
        "  --lobby      sit through the real menu and lobby by PLAN (tests/e2e/\n"
        "               lobby_giocatore.h) instead of the direct launch; --table and\n"
        "               --seat are then unused; --photo uploads a photo first;\n"
        "               --lobby-only leaves once launched or waiting\n"
        "  --window     in a window (with --shots, a screenshot every --shot-every\n"
        "               game seconds)\n"
        "exit status: 0 the stop asked for or the match's end, 3 the table went back to\n"
        "the menu, 4 the time ran out, 64 a bad command line, 65 the launch failed\n",
        e2e::nomi_copioni().c_str());
}

// Options by name without the dashes. Most take a value; --window has its own flag, and
// --lobby-only is stored as "1" so that its presence can be tested like the others.
struct opzioni {
    std::map<std::string, std::string> v;
    bool finestra = false;
    std::string get(const std::string& k, std::string d = {}) const {
        auto it = v.find(k);
        return it == v.end() ? d : it->second;
    }
    // The default applies only to a missing option: text that does not start with a number reads
    // as 0.
    double num(const std::string& k, double d) const {
        auto it = v.find(k);
        return it == v.end() ? d : std::atof(it->second.c_str());
    }
};

// Reads the options in pairs. The word after an option is its value whatever it looks like, so
// "--seat --window" stores "--window" as the seat. A repeated option keeps its last value, and an
// unknown one is stored without complaint. False means a stray word, an option without its value
// or a required one missing.
bool leggi(int argc, char** argv, opzioni& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--window") {
            o.finestra = true;
            continue;
        }
        if (a == "--lobby-only") {
            o.v["lobby-only"] = "1";
            continue;
        }
        if (a.rfind("--", 0) != 0 || i + 1 >= argc) return false;
        o.v[a.substr(2)] = argv[++i];
    }
    // These are required on every run, --table and --seat even with --lobby.
    for (const char* k : {"data", "server", "id", "name", "table", "seat"})
        if (!o.v.count(k)) return false;
    return true;
}

// Real seconds since t0, on a steady clock so that a change of the system time cannot move the
// game.
double adesso_reale(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The notices this device still owes the server: a device that leaves
// before they are out would leave the others waiting for its last move.
bool notifiche_consegnate(GameManager* gm) {
    // Without a table there is no queue to ask, so only the requests in flight count.
    if (gm == nullptr) return platform::http::in_flight() == 0;
    const auto& coda = *gm->partita_online.coda;
    // Both must hold: every notice put in the queue has been served, and no request is still in
    // flight.
    return coda.serviti >= coda.emessi && platform::http::in_flight() == 0;
}

}  // namespace

// Prepares this device's folders and identity, registers the player, then reaches the table
// directly or through the lobby. The loop after that steps the engine against real time, writes
// the report, lets the script play and decides when to leave. Failures before the loop return 64
// or 65 at once; the exits from inside it go through esci.
int main(int argc, char** argv) {
    // Comes first because both the help text and crea_copione read the registered names.
    e2e::registra_copioni_di_base();
    if (argc == 2 && std::string(argv[1]) == "--help") {
        usage();
        return 0;
    }
    opzioni o;
    if (!leggi(argc, argv, o)) {
        usage();
        return 64;
    }
    std::unique_ptr<e2e::copione> copione = e2e::crea_copione(o.get("script", "gioca"));
    if (!copione) {
        usage();
        return 64;
    }
    const std::filesystem::path dati = o.get("data");
    // The folders are set before the player id is looked up below, so the lookup uses this
    // device's own store and not one shared with another process.
    platform::files::set_folder(platform::files::Folder::data, dati / "data");
    platform::files::set_folder(platform::files::Folder::cache, dati / "cache");
    const double speedup = o.num("speedup", 10);
    platform::random::seed(static_cast<std::uint64_t>(o.num("seed", 1)));
    GameManager::server_path = o.get("server");

    // The registered player: the id with its secret in this device's store.
    if (!server_gioco::id_giocatore()) server_gioco::salva_id_giocatore(o.get("id"));
    // The engine that will poll HTTP does not exist yet, so this call waits for the reply itself.
    const e2e::risposta_bloccante reg =
        e2e::posta_e_aspetta("adduser.php", {{"userid", o.get("id")},
                                             {"username", o.get("name")},
                                             {"age", "30"},
                                             {"provincia", "Ancona"},
                                             {"paese", "Italia"}});
    if (!reg.ok) {
        std::fprintf(stderr, "registration failed: %s %s\n", reg.errore.c_str(), reg.testo.c_str());
        return 65;
    }
    GameManager::playername = o.get("name");

    std::FILE* out = stdout;
    // Opening for writing empties an earlier report of the same name; without --report the lines
    // go to standard output.
    if (o.v.count("report")) out = std::fopen(o.get("report").c_str(), "w");
    if (out == nullptr) return 64;
    e2e::cronaca cronaca(out);

    const bool da_lobby = o.v.count("lobby") > 0;
    std::unique_ptr<e2e::lobby_giocatore> lobby;
    if (da_lobby) {
        lobby = std::make_unique<e2e::lobby_giocatore>(
            o.get("lobby"), static_cast<int>(o.num("players", 2)), o.get("choices"),
            static_cast<int>(o.num("photo", 0)), static_cast<int>(o.num("turn-time", 15)));
        // The constructor reports a plan it cannot use through errore(), and the run stops here
        // before any scene is loaded.
        if (!lobby->errore().empty()) {
            std::fprintf(stderr, "%s\n", lobby->errore().c_str());
            return 64;
        }
        // The menu as after the first run, with this player's name.
        setenv("BURRACO_SERVER_BASE", o.get("server").c_str(), 1);
        platform::settings().set_int("anteprima_gia_vista", 1);
        platform::settings().set_string("PlayerName", o.get("name"));
    }

    e2e::tavolo_lobby t;
    t.nome = o.get("table");
    t.posti = static_cast<int>(o.num("players", 2));
    t.posto = static_cast<int>(o.num("seat", 1));
    t.obiettivo = static_cast<int>(o.num("target", 505));
    t.variante = static_cast<int>(o.num("variant", 1));
    t.tempo_turno = static_cast<int>(o.num("turn-time", 15));
    // The launch returns an error text, empty on success. With --lobby it is skipped and the empty
    // string lets the run go on, since the menu will do the launching.
    if (const std::string e = da_lobby ? std::string() : e2e::lancia_da_tavolo(t); !e.empty()) {
        std::fprintf(stderr, "launch failed: %s\n", e.c_str());
        return 65;
    }

    // Stays null without --window, and the engine then runs with no window at all.
    std::unique_ptr<platform::Backend> backend;
#if BURRACO_HEADLESS_WINDOW
    platform::WindowBackend* finestra = nullptr;
    if (o.finestra) {
        platform::WindowOptions w;
        w.title = "Burraco - " + o.get("name");
        // Real seconds per frame: at speed-up 10 a frame lasts 1/600 s, so a 60th of a game second
        // passes ten times as fast.
        w.frame_seconds = (1.0 / 60.0) / speedup;
        w.sound = false;
        w.keep_frames = o.v.count("shots") > 0;
        auto wb = platform::WindowBackend::create(w);
        if (!wb) return 65;
        // A plain pointer kept for the screenshots; the backend itself is moved on to the engine,
        // so the pointer is good only while the engine lives.
        finestra = wb.get();
        backend = std::move(wb);
    }
#endif
    platform::Engine engine(std::move(backend));
    // With no window to give a size, the screen is set by hand to a portrait format.
    if (!o.finestra) engine.set_screen_size({1080, 1920});
    engine.add_service_tick("http", platform::http::poll);
    level1::registra_scena(engine);
    if (da_lobby) {
        menu::registra_scena(engine);
    } else {
        // In a direct launch a bare scene takes the menu's place. It gives the table somewhere to
        // go back to, and the loop sees that it has left because no GameManager is found there.
        engine.register_scene("menu_scene", [](platform::Scene& s) { s.create("menu"); });
    }
    int pannello = 0;
    engine.load_scene(da_lobby ? std::string(menu::nome_scena) : std::string(level1::nome_scena));
    // The real menu fills in the table's services when it starts; the way
    // back is read from it then.
    bool al_tavolo = !da_lobby;
    // Only records the panel number asked for, which later goes into the exit line. It captures
    // pannello by reference, so the variable has to outlive the hook.
    if (!da_lobby) menu_del_tavolo().openscorepanel = [&pannello](int p) { pannello = p; };

    // Real time counts from here, so registration and the direct launch use up neither the time
    // limit nor the game clock.
    const auto t0 = std::chrono::steady_clock::now();
    const double limite = o.num("max-seconds", 3600);
    // For hands, turns and shots 0 means no limit or none taken.
    const int mani = static_cast<int>(o.num("hands", 0));
    const int turni = static_cast<int>(o.num("turns", 0));
    const double ogni_foto = o.num("shot-every", 0);
    double prossima_foto = ogni_foto;
    int foto = 0;
    // The script draws from a generator of its own, derived from the same seed: seed 1 gives 7936.
    // Its choices are therefore repeatable and apart from the global generator seeded above.
    platform::Random caso(static_cast<std::uint64_t>(o.num("seed", 1)) * 7919 + 17);
    std::string ultimo_avviso;
    bool finito = false;  // the stop asked for, or the match's end
    double finito_da = 0;

    double ritardo_massimo = 0;  // game seconds behind the shared clock, at worst
    auto esci = [&](int codice) {
        platform::log::write(
            "ritardo massimo sull'orologio comune: " + std::to_string(ritardo_massimo) + " s");
        std::fflush(out);
        return codice;
    };
    for (;;) {
        // The limit is in real seconds and is tested before anything else, so it also ends a run
        // that is only waiting.
        if (adesso_reale(t0) > limite) return esci(4);
        // Where the game clock should be by now: 12 real seconds at speed-up 10 make 120 game
        // seconds.
        const double obiettivo = adesso_reale(t0) * speedup;
        if (!o.finestra) {
            const double indietro = obiettivo - engine.clock().time();
            if (indietro <= 0) {
                // Ahead of the shared clock, so it waits a little without stepping; 500
                // microseconds are 5 ms of game time at speed-up 10.
                std::this_thread::sleep_for(std::chrono::microseconds(500));
                continue;
            }
            // Measured only here, so a run in a window logs a delay of 0.
            ritardo_massimo = std::max(ritardo_massimo, indietro);
            // The frames in which nothing happens are skipped, as long as
            // none is later than the shared clock's.
            engine.step_to_next_due(engine.clock().first_frame_at(obiettivo));
        } else {
            // In a window the pace comes from the backend's frame length and not from t0.
            engine.step();
            engine.backend().wait_for_next_frame();
        }

        // Looked up again after every step, because a step may change the scene and destroy the
        // manager found before. Null means this device is not at the table.
        GameManager* gm = nullptr;
        if (engine.scene().name() == level1::nome_scena)
            if (auto* c = engine.scene().find_with_tag("GameController"))
                gm = c->get_component<GameManager>();
        // The lobby player drives the menu until a GameManager appears. The rest of the loop body
        // needs the table, hence the continue.
        if (!al_tavolo) {
            if (gm == nullptr) {
                lobby->frame(engine);
                if (lobby->in_attesa()) {
                    std::fprintf(out, "attesa\n");
                    std::fflush(out);
                    if (o.v.count("lobby-only")) return esci(0);
                }
                continue;
            }
            // Not cleared again, so from now on a missing GameManager means the table was left and
            // not that the lobby is still going on.
            al_tavolo = true;
            std::fprintf(out, "%s\n", lobby->riga_lancio().c_str());
            std::fflush(out);
            pannello = 0;
            // Set only now because the menu filled in its own services when it started and would
            // have replaced an earlier hook.
            menu_del_tavolo().openscorepanel = [&pannello](int p) { pannello = p; };
            if (o.v.count("lobby-only")) return esci(0);
        }
        if (gm == nullptr) {
            // Back in the menu: the way out the table took.
            cronaca.uscita(nullptr, pannello, ultimo_avviso);
            return esci(3);
        }
        // The warning is copied while it is on show: by the time the exit line is written the
        // table's objects are gone.
        const platform::SceneObject& w = gm->scena.panel_warning;
        if (w.active_self() && w.child_count() > 0)
            ultimo_avviso = w.child(0)->get_component<platform::Text>()->text();

        // Must run before the context is built: it counts a turn that has just begun, and the
        // script relies on that number including the current turn.
        cronaca.frame(*gm);
        e2e::contesto_copione ctx{engine, *gm, caso, cronaca.turni_propri()};
        // After the stop the script no longer plays, but the engine keeps stepping so that pending
        // notices can still go out.
        if (!finito) copione->frame(ctx);

#if BURRACO_HEADLESS_WINDOW
        // Due times are in game seconds: with --shot-every 5 pictures are due at 5, 10 and 15. The
        // due time moves on by the interval and not from the current time, so a late picture does
        // not shift the following ones.
        if (finestra != nullptr && ogni_foto > 0 && engine.clock().time() >= prossima_foto) {
            const auto cartella = std::filesystem::path(o.get("shots", "."));
            std::filesystem::create_directories(cartella);
            char nome[64];
            std::snprintf(nome, sizeof nome, "%s-%03d.png", o.get("id").c_str(), foto++);
            finestra->save_screenshot(cartella / nome);
            prossima_foto += ogni_foto;
        }
#endif

        if (!finito) {
            // The game-over flag alone is not enough: the score panel must be showing with no
            // warning over it. While a warning is up the loop goes on, and a return to the menu
            // ends the run with status 3 instead.
            const bool partita_finita = GameManager::is_gameover &&
                                        gm->scena.panel_punteggio.active_self() &&
                                        !gm->scena.panel_warning.active_self();
            // Written once, since finito is set right after and this block is then skipped.
            if (partita_finita) cronaca.fine_partita(*gm);
            finito = partita_finita || (mani > 0 && cronaca.mani_finite() >= mani) ||
                     (turni > 0 && cronaca.turni_scritti() >= turni);
            // Moves forward every frame until finito is set, and so ends up holding the moment of
            // the stop.
            finito_da = engine.clock().time();
        }
        // Leave once this device owes the server nothing, and a moment later.
        if (finito && engine.clock().time() - finito_da > 1 && notifiche_consegnate(gm)) {
#if BURRACO_HEADLESS_WINDOW
            if (finestra != nullptr && ogni_foto > 0)
                finestra->save_screenshot(std::filesystem::path(o.get("shots", ".")) /
                                          (o.get("id") + "-fine.png"));
#endif
            return esci(0);
        }
    }
}
