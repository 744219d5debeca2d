// burraco-server: the game server of the online matches.
#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <exception>

#include "server/http/server.h"
#include "server/log.h"
#include "server/options.h"
#include "server/scripts/scripts.h"
#include "server/storage/database.h"

namespace {

// Each device keeps a connection open; take every file descriptor allowed.
void raise_open_file_limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    rlimit wanted = limit;
    wanted.rlim_cur = wanted.rlim_max;
    // Raising the hard limit needs privilege, so a refusal falls back to lifting the soft limit up
    // to the existing hard one. With soft 1024 and hard 4096, an ordinary user ends at 4096.
    if (wanted.rlim_max < 200000) {
        wanted.rlim_max = wanted.rlim_cur = 200000;
        if (setrlimit(RLIMIT_NOFILE, &wanted) == 0) return;
        wanted = limit;
        wanted.rlim_cur = wanted.rlim_max;
    }
    setrlimit(RLIMIT_NOFILE, &wanted);
}

}  // namespace

int main(int argc, char** argv) {
    int exit_code = 0;
    auto options = bserver::parse_options(argc, argv, exit_code);
    // The code is 0 after --help and 2 after a bad command line.
    if (!options) return exit_code;
    raise_open_file_limit();
    try {
        auto engine = bserver::Engine::open(options->database);
        {
            // The lobby is prepared before any client can connect, and the block ends this
            // connection before the engine is moved into the server.
            auto connection = engine->connect();
            connection->transact(bserver::Access::write, [&](bserver::Transaction& tx) {
                bserver::prepare_lobby(tx, options->settings, std::time(nullptr));
            });
        }
        // Copied now, because engine is null after the move below.
        std::string engine_name(engine->name());
        bserver::HttpServer server(*options, std::move(engine));
        unsigned short port = server.bind();
        bserver::log_line("info", "listening on " + options->host + ":" + std::to_string(port) +
                                      (options->cert.empty() ? " (http, " : " (https, ") +
                                      engine_name + ")");
        // The first line of standard output tells a launcher the port.
        std::printf("listening %u\n", port);
        // Output to a pipe is buffered, and run() blocks: without the flush a launcher would wait
        // for the port until the server ends.
        std::fflush(stdout);
        server.run();
    } catch (const std::exception& e) {
        bserver::log_line("error", e.what());
        return 1;
    }
    return 0;
}
