#pragma once
// Desktop programs the platform stand-ins start (a file chooser, the file
// manager's opener): found on $PATH, started without a shell with a fixed
// argument list, their standard output collected, and reaped when they end.
// Nothing here waits: poll() (a service tick of the engine) reads what the
// children wrote and resolves the ones that ended.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pending.h"

namespace platform {
class Engine;
}

namespace platform::child_process {

struct Outcome {
    bool started = false;  // false: the program could not be started at all
    int exit_code = -1;    // the exit status; -1 when it died of a signal
    std::string output;    // what it wrote to its standard output
};

// The program's full path when an executable of that name is on $PATH.
std::optional<std::filesystem::path> find_program(std::string_view name);

// Starts the program with these arguments (argv[0] is the program's name);
// its input is empty and its error output is dropped. A Pending that nobody
// holds any more still has its child reaped.
Pending<Outcome> run(const std::filesystem::path& program, const std::vector<std::string>& args);

// Reads and reaps; never blocks.
void poll();
// Adds poll() to the engine's service ticks (once; again is harmless).
void tick_with(Engine& engine);
std::size_t running();

}  // namespace platform::child_process
