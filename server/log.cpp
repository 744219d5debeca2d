/*
 * Writes a log line to standard error, stamped in UTC to the second.
 */
#include "server/log.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace bserver {

void log_line(const std::string& kind, const std::string& text) {
    static std::mutex mutex;
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    // Keeps lines of different threads whole; the stamp is taken earlier, so neighbours may be
    // slightly out of order.
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s %s %s\n", stamp, kind.c_str(), text.c_str());
}

}  // namespace bserver
