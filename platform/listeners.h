#pragma once
// The listener list of a UI component: listeners are added one by one, each
// with the id that removes it again, or all dropped at once.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class ListenerList {
  public:
    using Id = std::uint64_t;

    Id add(std::function<void(Args...)> listener) {
        const Id id = next_id_++;
        listeners_.emplace_back(id, std::move(listener));
        return id;
    }
    void remove(Id id) {
        for (auto it = listeners_.begin(); it != listeners_.end(); ++it) {
            if (it->first == id) {
                listeners_.erase(it);
                return;
            }
        }
    }
    void clear() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }

    // Every listener there when the call began runs, in the order added: a
    // listener may add or remove listeners (a discard handler replaces
    // itself). The arguments are read again for each listener, so one that
    // changes the value passed shows the change to the ones after it.
    template <class... A>
    void call(const A&... args) const {
        const auto snapshot = listeners_;
        for (const auto& [id, fn] : snapshot) {
            if (fn) fn(args...);
        }
    }

  private:
    std::vector<std::pair<Id, std::function<void(Args...)>>> listeners_;
    Id next_id_ = 1;
};

}  // namespace platform
