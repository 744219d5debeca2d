#pragma once

// What every fuzz target of the game does around one input.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/log.h"

namespace fuzz {

// Stops the run on a broken promise; libFuzzer keeps the input that did it.
[[noreturn]] inline void fault(std::string_view what) {
    std::fprintf(stderr, "%s: %.*s\n", program_invocation_short_name, static_cast<int>(what.size()),
                 what.data());
    std::abort();
}

// Each input starts on an empty in-memory log that is not echoed: the log is
// part of what the targets check, and echoing it would drown libFuzzer's own.
inline void fresh_quiet_log() {
    static const bool quiet = [] {
        platform::log::set_echo(false);
        return true;
    }();
    (void)quiet;
    platform::log::reset();
}

}  // namespace fuzz
