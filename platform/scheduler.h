#pragma once
// The engine's queue of timed work: routine waits and repeating calls share
// one queue so that, within a frame, they run in the order they fell due and
// ties in the order they were scheduled. Routine frames are owned here and
// referred to by id, so a late wake-up for an ended routine finds nothing.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/routine.h"

namespace platform {

class Clock;
class Component;
class SceneObject;

namespace detail {
struct RoutineState {
    std::uint64_t id = 0;
    std::coroutine_handle<> handle;
    Component* owner = nullptr;
    Scheduler* scheduler = nullptr;
    std::uint64_t wait_token = 0;  // a wake-up must carry the current token
    std::function<bool()> pending_ready;
    std::uint64_t parent = 0;  // routine waiting for this one to end
    std::uint64_t child = 0;   // routine this one waits for
    bool running = false;
    bool stopped = false;
};
}  // namespace detail

class Scheduler {
  public:
    explicit Scheduler(const Clock& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle h);
    void stop_all(Component& owner);
    bool running(RoutineHandle h) const;

    void schedule(Component& owner, std::string name, double first_delay, double period,
                  bool repeating, std::function<void()> call);
    void cancel(Component& owner, std::string_view name);
    void cancel_all(Component& owner);
    bool is_scheduled(const Component& owner, std::string_view name) const;

    // The frame's routine-and-call phase.
    void run_due();
    // The first frame in which run_due has anything to do (at least the next
    // frame; every frame while a routine waits for a reply); INT64_MAX when
    // nothing is scheduled. Entries that can no longer run are dropped.
    std::int64_t next_due_frame();

    static const SceneObject* object_of(const Component& c);

    std::size_t routine_count() const { return routines_.size(); }
    std::size_t call_count() const { return calls_.size(); }

    // Used by the awaitables.
    void wait_delay(detail::RoutineState& s, double seconds);
    void wait_next_frame(detail::RoutineState& s);
    void wait_pending(detail::RoutineState& s, std::function<bool()> ready);
    // Starts child as part of parent; true when the parent must suspend.
    bool start_child(detail::RoutineState& parent, Routine child);

  private:
    enum class Kind : std::uint8_t { resume, call };
    struct Entry {
        std::int64_t due_frame;
        double due_time;
        std::uint64_t seq;
        Kind kind;
        std::uint64_t target;
        std::uint64_t token;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            if (a.due_frame != b.due_frame) return a.due_frame > b.due_frame;
            if (a.due_time != b.due_time) return a.due_time > b.due_time;
            return a.seq > b.seq;
        }
    };
    struct Call {
        Component* owner = nullptr;
        std::string name;
        double first_due = 0;
        double period = 0;
        std::int64_t fired = 0;
        bool repeating = false;
        std::shared_ptr<std::function<void()>> fn;
    };
    struct PendingWait {
        std::uint64_t routine;
        std::uint64_t token;
        std::uint64_t seq;
    };

    static void run_call(const std::function<void()>& fn, const Component& owner,
                         const std::string& name);
    detail::RoutineState* register_routine(Component& owner, Routine routine);
    void resume(detail::RoutineState& s);
    void finish(detail::RoutineState& s);
    void mark_stopped(detail::RoutineState& s);
    void push_resume(detail::RoutineState& s, std::int64_t frame, double time);
    void push_call(std::uint64_t id, const Call& c);
    detail::RoutineState* find(std::uint64_t id) const;

    const Clock& clock_;
    std::uint64_t next_id_ = 1;
    std::uint64_t next_seq_ = 1;
    std::unordered_map<std::uint64_t, std::unique_ptr<detail::RoutineState>> routines_;
    std::unordered_map<std::uint64_t, Call> calls_;
    std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
    std::vector<PendingWait> pending_waits_;
};

}  // namespace platform
