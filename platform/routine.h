#pragma once
// Timed routines: C++20 coroutines owned by a component and driven by the
// frame loop. A routine is lazy until its owner starts it; from then on it
// runs at once up to its first wait and is resumed by the scheduler.
//
//   Routine deal_cour() {
//       co_await wait_seconds(0.1);   // due at now + 0.1 s, never before the next frame
//       co_await next_frame();
//       std::string reply = co_await http_reply;   // a Pending<std::string>
//       co_await other_cour();        // starts the child and waits for its end
//   }
//   start_routine(deal_cour());
//
// Keep every co_await in a plain statement of its own: gcc 12 miscompiles
// some co_await inside compound expressions.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/pending.h"

namespace platform {

class Scheduler;
namespace detail {
struct RoutineState;
}

class [[nodiscard]] Routine {
  public:
    struct promise_type {
        detail::RoutineState* state = nullptr;

        Routine get_return_object() noexcept {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // An exception thrown inside a routine is logged and ends the routine.
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is simply freed.
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle release() noexcept { return std::exchange(handle_, {}); }

    // co_await child(): start the child routine under the same owner and
    // resume this one in the same frame in which the child ends.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() && noexcept;

  private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && noexcept {
    return ChildAwaiter{std::move(*this)};
}

// Names a started routine; stale handles are harmless.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
void wait_delay(Routine::Handle h, double seconds);
void wait_next_frame(Routine::Handle h);
void wait_pending(Routine::Handle h, std::function<bool()> ready);
}  // namespace detail

struct DelayAwaiter {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::wait_delay(h, seconds); }
    void await_resume() const noexcept {}
};

struct NextFrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::wait_next_frame(h); }
    void await_resume() const noexcept {}
};

// Resumes in the first frame whose clock time has reached now + seconds, and
// never earlier than the next frame (so 0.0001 s means "next frame").
inline DelayAwaiter wait_seconds(double seconds) {
    return DelayAwaiter{seconds};
}
inline NextFrameAwaiter next_frame() {
    return {};
}

// co_await on a Pending<T> yields its value: at once when it is already
// ready, otherwise in the routine phase of the first frame that finds it ready.
template <class T>
struct PendingAwaiter {
    Pending<T> pending;
    bool await_ready() const noexcept { return pending.ready(); }
    void await_suspend(Routine::Handle h) {
        detail::wait_pending(h, [this] { return pending.ready(); });
    }
    T await_resume() { return pending.value(); }
};

template <class T>
PendingAwaiter<T> operator co_await(const Pending<T>& pending) {
    return PendingAwaiter<T>{pending};
}

}  // namespace platform
