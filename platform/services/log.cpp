#include "platform/log.h"

#include <cstdio>
#include <utility>

namespace platform::log {
namespace {
struct Store {
    std::vector<std::string> lines;
    std::size_t bytes = 0;
};
Store& store() {
    static Store s;
    return s;
}
bool& echo() {
    static bool e = true;
    return e;
}
std::function<void(std::string_view)>& sink() {
    static std::function<void(std::string_view)> s;
    return s;
}

// Drops the oldest lines down to three quarters of each bound, so the copy
// of the kept lines happens once per many writes.
void trim(Store& s) {
    if (s.lines.size() <= max_kept_lines && s.bytes <= max_kept_bytes) return;
    std::size_t drop = 0;
    std::size_t lines = s.lines.size();
    std::size_t bytes = s.bytes;
    while (drop < s.lines.size() &&
           (lines > max_kept_lines / 4 * 3 || bytes > max_kept_bytes / 4 * 3)) {
        bytes -= s.lines[drop].size();
        --lines;
        ++drop;
    }
    s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(drop));
    s.bytes = bytes;
}
}  // namespace

void write(std::string_view line) {
    if (echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    Store& s = store();
    if (line.size() > max_kept_line_bytes) {
        std::size_t cut = max_kept_line_bytes;
        // Never in the middle of a UTF-8 sequence.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        s.lines.emplace_back(line.substr(0, cut)).append("...");
    } else {
        s.lines.emplace_back(line);
    }
    s.bytes += s.lines.back().size();
    if (sink()) sink()(s.lines.back());
    trim(s);
}

const std::vector<std::string>& lines() {
    return store().lines;
}
std::size_t kept_bytes() {
    return store().bytes;
}

bool contains(std::string_view fragment) {
    for (const auto& l : store().lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void reset() {
    store().lines.clear();
    store().bytes = 0;
}
void set_echo(bool to_stderr) {
    echo() = to_stderr;
}
void set_sink(std::function<void(std::string_view line)> s) {
    sink() = std::move(s);
}

}  // namespace platform::log
