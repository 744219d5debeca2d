/*
 * Puts process-wide state back to its start: the random source and date clock first, then the
 * registered hooks in registration order, and the log last, after the hooks have run.
 */
#include "platform/reset.h"

#include <utility>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"

namespace platform {

namespace {
// A function-local static is built on first use, so registration also works during static
// initialization.
std::vector<std::pair<std::string, std::function<void()>>>& hooks() {
    static std::vector<std::pair<std::string, std::function<void()>>> list;
    return list;
}
}  // namespace

void register_reset_hook(std::string name, std::function<void()> hook) {
    for (auto& [n, h] : hooks()) {
        if (n == name) {
            h = std::move(hook);
            return;
        }
    }
    hooks().emplace_back(std::move(name), std::move(hook));
}

void reset_process_state() {
    random::source() = Random();
    date_clock::reset();
    for (auto& [name, hook] : hooks()) {
        if (hook) hook();
    }
    log::reset();
}

}  // namespace platform
