#pragma once
#include <optional>
#include <string>

#include "server/settings.h"

namespace bserver {

struct Options {
    std::string host = "127.0.0.1";
    unsigned short port = 8080;
    std::string base_path;  // "" or "/something"
    std::string database = "burraco-server.sqlite";
    std::string cert, key;  // HTTPS when both are set
    int threads = 4;        // network threads
    int workers = 8;  // database connections for writing requests, and as many for reading ones
    double rate_per_address = 200, burst_per_address = 1000;
    double rate_per_id = 30, burst_per_id = 150;
    int idle_timeout_seconds = 120;
    Settings settings;
};

// Parses the command line; on --help or an error prints to stdout/stderr and
// returns an exit code in `exit_code`.
std::optional<Options> parse_options(int argc, char** argv, int& exit_code);

}  // namespace bserver
