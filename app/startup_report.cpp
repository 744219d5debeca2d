/*
 * Appends a line with the time and peak memory of the first drawn frame and, when a delay is set,
 * a closing line before it asks the engine to quit.
 */
#include "app/startup_report.h"

#include <cstdio>
#include <cstdlib>

#include "platform/engine.h"
#include "platform/process_stats.h"
#include "platform/window_backend.h"

startup_report::startup_report() {
    if (const char* file = std::getenv("BURRACO_STARTUP_REPORT")) file_ = file;
    if (const char* after = std::getenv("BURRACO_QUIT_AFTER")) quit_after_ = std::atof(after);
}

void startup_report::append(const std::string& line) const {
    if (FILE* f = std::fopen(file_.c_str(), "a")) {
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

void startup_report::after_frame(const platform::WindowBackend& window, platform::Engine& engine) {
    if (file_.empty()) return;
    namespace stats = platform::process_stats;
    if (!first_seen_) {
        if (window.stats().frames_drawn == 0) return;
        first_seen_ = true;
        first_at_ = std::chrono::steady_clock::now();
        append("first_frame_ns " + std::to_string(window.stats().first_frame_unix_ns) + " rss_kb " +
               std::to_string(stats::peak_rss_kb()));
        return;
    }
    // Negative means no delay was given. With 0 the end comes at the next call, as the one that
    // saw the first frame has already returned.
    if (quit_after_ < 0) return;
    const std::chrono::duration<double> since = std::chrono::steady_clock::now() - first_at_;
    if (since.count() < quit_after_) return;
    append("end rss_kb " + std::to_string(stats::peak_rss_kb()));
    // An empty file_ makes later calls return at once, so the end line is written once even if the
    // loop runs on.
    file_.clear();
    engine.quit();
}
