#pragma once
// The process's own figures for start-up reports: the wall clock and the
// peak resident memory, as the kernel counts it. Header-only, so that a
// plain program measured beside the game can report the same way.
#include <cstdint>
#include <ctime>
#include <fstream>
#include <string>

namespace platform::process_stats {

// Nanoseconds since the epoch: comparable across processes.
inline std::int64_t unix_time_ns() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The most memory the process has had resident (VmHWM), in kB; 0 where the
// kernel does not say.
inline long peak_rss_kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return 0;
}

}  // namespace platform::process_stats
