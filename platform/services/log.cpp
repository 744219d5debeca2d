#include "platform/log.h"

#include <cstdio>

namespace platform::log {
namespace {
std::vector<std::string>& store() {
    static std::vector<std::string> s;
    return s;
}
bool& echo() {
    static bool e = true;
    return e;
}
}  // namespace

void write(std::string_view line) {
    store().emplace_back(line);
    if (echo()) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

const std::vector<std::string>& lines() { return store(); }

bool contains(std::string_view fragment) {
    for (const auto& l : store())
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void reset() { store().clear(); }
void set_echo(bool to_stderr) { echo() = to_stderr; }

}  // namespace platform::log
