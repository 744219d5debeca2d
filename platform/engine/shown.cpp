/*
 * Keeps a process-wide list of named observers and passes each shown object to them in the order
 * they were added. A name holds one observer: adding it again replaces the function in its old
 * place. A process reset empties the list.
 */
#include "platform/shown.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/reset.h"

namespace platform {
namespace {

std::vector<std::pair<std::string, ShowObserver>>& observers() {
    static std::vector<std::pair<std::string, ShowObserver>> list;
    return list;
}

// Exists for its initializer, which registers the reset hook when the program's statics are set
// up.
[[maybe_unused]] const bool hook = [] {
    register_reset_hook("show observers", [] { observers().clear(); });
    return true;
}();

}  // namespace

void add_show_observer(std::string name, ShowObserver observer) {
    for (auto& [n, o] : observers()) {
        if (n == name) {
            o = std::move(observer);
            return;
        }
    }
    observers().emplace_back(std::move(name), std::move(observer));
}

void remove_show_observer(std::string_view name) {
    auto& list = observers();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const auto& entry) { return entry.first == name; }),
               list.end());
}

bool has_show_observers() {
    return !observers().empty();
}

void tell_show_observers(SceneObject& object) {
    // By index and by copy: an observer may add or remove observers.
    for (std::size_t i = 0; i < observers().size(); ++i) {
        const ShowObserver observer = observers()[i].second;
        observer(object);
    }
}

}  // namespace platform
