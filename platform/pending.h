#pragma once
// A value that arrives later on the main thread (a server reply, a decoded
// picture). The producer resolves it once; routines await it and are resumed
// by the frame loop in the first frame after it became ready. Dropping every
// copy on the consumer side is how a caller stops caring about the answer.
#include <memory>
#include <optional>
#include <utility>

namespace platform {

template <class T>
class Pending {
public:
    Pending() : state_(std::make_shared<State>()) {}

    bool ready() const { return state_->value.has_value(); }
    const T& value() const { return *state_->value; }
    T& value() { return *state_->value; }

    // First resolve wins; later ones are ignored.
    void resolve(T v) const {
        if (!state_->value) state_->value.emplace(std::move(v));
    }

    // True while someone besides this handle still holds the pending value.
    bool awaited() const { return state_.use_count() > 1; }

private:
    struct State {
        std::optional<T> value;
    };
    std::shared_ptr<State> state_;
};

}  // namespace platform
