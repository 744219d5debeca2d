/*
 * Turns the command line into Options by means of one table that holds the name, help text and
 * setter of each option. parse_options looks up each argument, passes its value to the setter,
 * which checks and stores it, and finally checks what concerns two options together. It stops at
 * the first error with exit code 2; options not given keep the defaults of Options.
 */
#include "server/options.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace bserver {
namespace {

// One row of the table. set stores the value and returns false to reject it, which ends the
// parsing.
struct Option {
    const char* name;
    const char* help;
    std::function<bool(const std::string&)> set;
};

// Accepts a whole decimal number within min and max; out is left alone on failure. "80x" fails
// because strtoll stops at the x. Empty text needs its own test, since there end already points at
// the terminator. A number too large for long long is clamped to the type's limit, so the ranges
// used here refuse it.
bool to_int(const std::string& text, long long min, long long max, long long& out) {
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || v < min || v > max) return false;
    out = v;
    return true;
}

// Zero passes, as it is the value that turns a rate limit off; negative numbers do not.
bool to_double(const std::string& text, double& out) {
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

}  // namespace

std::optional<Options> parse_options(int argc, char** argv, int& exit_code) {
    Options o;
    long long n = 0;
    // Makes a setter for an integer option. assign runs only after the range check, so its
    // narrowing casts get values that fit: port 65535 is stored, 65536 is refused. The setter
    // refers to n, which must live as long as the table.
    auto integer = [&n](long long min, long long max, auto assign) {
        return [&n, min, max, assign](const std::string& v) {
            if (!to_int(v, min, max, n)) return false;
            assign(n);
            return true;
        };
    };
    // The setters write straight into o through references, so an option given twice ends with its
    // last value.
    std::vector<Option> options = {
        {"--host", "address to listen on (default 127.0.0.1)",
         [&](const std::string& v) {
             o.host = v;
             return !v.empty();
         }},
        {"--port", "port to listen on, 0 for any free port (default 8080)",
         integer(0, 65535, [&](long long v) { o.port = static_cast<unsigned short>(v); })},
        {"--base-path", "path before every script, e.g. /burraco (default none)",
         [&](const std::string& v) {
             // Trailing slashes go, since script_path() expects the slash after the base:
             // "/burraco/" becomes "/burraco", and "/" becomes the empty base. "burraco" is
             // refused for its missing first slash.
             o.base_path = v;
             while (!o.base_path.empty() && o.base_path.back() == '/') o.base_path.pop_back();
             return o.base_path.empty() || o.base_path[0] == '/';
         }},
        {"--database",
         "a SQLite file path or a PostgreSQL connection string (default burraco-server.sqlite)",
         [&](const std::string& v) {
             o.database = v;
             return !v.empty();
         }},
        {"--pictures", "folder of the profile pictures (default pictures)",
         [&](const std::string& v) {
             o.settings.pictures_dir = v;
             return !v.empty();
         }},
        {"--cert", "PEM certificate chain: serve HTTPS (with --key)",
         [&](const std::string& v) {
             o.cert = v;
             return true;
         }},
        {"--key", "PEM private key for --cert",
         [&](const std::string& v) {
             o.key = v;
             return true;
         }},
        {"--threads", "network threads (default 4)",
         integer(1, 256, [&](long long v) { o.threads = int(v); })},
        {"--workers",
         "database connections for writing requests, and as many for reading ones (default 8)",
         integer(1, 256, [&](long long v) { o.workers = int(v); })},
        {"--rate-per-address", "requests a second per client address, 0 for no limit (default 200)",
         [&](const std::string& v) { return to_double(v, o.rate_per_address); }},
        {"--burst-per-address", "burst per client address (default 1000)",
         [&](const std::string& v) { return to_double(v, o.burst_per_address); }},
        {"--rate-per-id", "requests a second per player id, 0 for no limit (default 30)",
         [&](const std::string& v) { return to_double(v, o.rate_per_id); }},
        {"--burst-per-id", "burst per player id (default 150)",
         [&](const std::string& v) { return to_double(v, o.burst_per_id); }},
        {"--idle-timeout", "seconds an idle keep-alive connection stays open (default 120)",
         integer(1, 86400, [&](long long v) { o.idle_timeout_seconds = int(v); })},
        {"--max-picture-bytes", "largest accepted picture upload (default 2097152)",
         integer(1, 64 << 20, [&](long long v) { o.settings.max_picture_bytes = size_t(v); })},
        {"--max-picture-side", "largest accepted picture width or height (default 1024)",
         integer(1, 16384, [&](long long v) { o.settings.max_picture_side = int(v); })},
        {"--random-wait", "seconds an open random-opponent request is offered (default 120)",
         integer(1, 86400, [&](long long v) { o.settings.random_wait_seconds = v; })},
        {"--launch-grace",
         "seconds a dealt lobby table stays open for its players' launch (default 20)",
         integer(0, 3600, [&](long long v) { o.settings.launch_grace_seconds = v; })},
        {"--hand-guard", "seconds between two hand resets by next-hand reports (default 30)",
         integer(0, 3600, [&](long long v) { o.settings.hand_guard_seconds = v; })},
        {"--deck-wait", "milliseconds a deck download waits for the deal (default 8000)",
         integer(0, 60000, [&](long long v) { o.settings.deck_wait_ms = int(v); })},
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: burraco-server [options]\n\n");
            for (const auto& opt : options) std::printf("  %-22s %s\n", opt.name, opt.help);
            std::printf("  %-22s %s\n", "--help", "this list");
            exit_code = 0;
            return std::nullopt;
        }
        std::string value;
        // Only the first equals sign splits, so a value may contain more: "--database=host=db
        // user=me" gives the value "host=db user=me". Without one, eq is npos and name is the
        // whole argument.
        size_t eq = arg.find('=');
        std::string name = arg.substr(0, eq);
        const Option* match = nullptr;
        for (const auto& opt : options) {
            if (name == opt.name) match = &opt;
        }
        if (!match) {
            std::fprintf(stderr, "burraco-server: unknown option %s (see --help)\n", arg.c_str());
            exit_code = 2;
            return std::nullopt;
        }
        if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < argc) {
            // The next argument is taken as it is, even if it starts with dashes, and the
            // increment keeps the loop from reading it as an option.
            value = argv[++i];
        } else {
            std::fprintf(stderr, "burraco-server: %s needs a value\n", name.c_str());
            exit_code = 2;
            return std::nullopt;
        }
        if (!match->set(value)) {
            std::fprintf(stderr, "burraco-server: bad value for %s\n", name.c_str());
            exit_code = 2;
            return std::nullopt;
        }
    }
    // True when exactly one of the two is given. It can be tested only here, as they may come in
    // either order.
    if (o.cert.empty() != o.key.empty()) {
        std::fprintf(stderr, "burraco-server: --cert and --key go together\n");
        exit_code = 2;
        return std::nullopt;
    }
    return o;
}

}  // namespace bserver
