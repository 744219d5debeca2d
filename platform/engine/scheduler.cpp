/*
 * Runs coroutine routines and named timed calls from one queue of due entries. Starting a routine
 * runs it at once up to its first wait; a wait files an entry or a readiness test, and run_due
 * later resumes what has fallen due. Entries are not removed when their target ends or is
 * cancelled: they hold an id, and for routines a wait token, and are dropped when these no longer
 * match. A routine's frame is destroyed in finish, which also decides how a waiting parent goes
 * on.
 */
#include "platform/scheduler.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "platform/clock.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/object.h"

namespace platform {

namespace {
std::string owner_name(const Component* c) {
    const SceneObject* o = c != nullptr ? Scheduler::object_of(*c) : nullptr;
    return o != nullptr ? o->name() : "?";
}
}  // namespace

// The bare rethrow gets at the exception's message. The exception goes no further than the log, so
// the routine counts as ended normally and a parent waiting for it is resumed.
void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    log::write("routine of " + owner_name(state ? state->owner : nullptr) +
               " ended by an exception: " + what);
}

namespace detail {
void wait_delay(Routine::Handle h, double seconds) {
    RoutineState* s = h.promise().state;
    s->scheduler->wait_delay(*s, seconds);
}
void wait_next_frame(Routine::Handle h) {
    RoutineState* s = h.promise().state;
    s->scheduler->wait_next_frame(*s);
}
void wait_pending(Routine::Handle h, std::function<bool()> ready) {
    RoutineState* s = h.promise().state;
    s->scheduler->wait_pending(*s, std::move(ready));
}
}  // namespace detail

// Returning false lets the parent run straight on without suspending; true leaves it suspended.
bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    detail::RoutineState* s = parent.promise().state;
    return s->scheduler->start_child(*s, std::move(child));
}

Scheduler::Scheduler(const Clock& clock) : clock_(clock) {}

const SceneObject* Scheduler::object_of(const Component& c) {
    return c.object_;
}

Scheduler::~Scheduler() {
    // Abandoned routines: free their frames (and everything they hold).
    for (auto& [id, s] : routines_) {
        if (s->handle) s->handle.destroy();
    }
}

// Null means the routine has ended and been freed. Ids are not reused, so an old handle cannot
// reach a newer routine.
detail::RoutineState* Scheduler::find(std::uint64_t id) const {
    auto it = routines_.find(id);
    return it == routines_.end() ? nullptr : it->second.get();
}

// Takes the coroutine handle out of the Routine, so from here finish or the destructor must
// destroy the frame. The state lives behind a unique_ptr, which keeps the promise's raw pointer to
// it valid while the map changes.
detail::RoutineState* Scheduler::register_routine(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    auto state = std::make_unique<detail::RoutineState>();
    state->id = next_id_++;
    state->handle = h;
    state->owner = &owner;
    state->scheduler = this;
    h.promise().state = state.get();
    detail::RoutineState* raw = state.get();
    routines_.emplace(raw->id, std::move(state));
    owner.routines_.push_back(raw->id);
    return raw;
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
    if (!routine) return {};
    detail::RoutineState* s = register_routine(owner, std::move(routine));
    // Copied before resume, because a routine that ends in its first run has its state freed
    // there.
    const RoutineHandle handle{s->id};
    resume(*s);
    return handle;
}

// Runs the routine to its next wait or its end. Raising the token first makes earlier waits stale:
// if it was 4, an entry filed with 4 is ignored, while waits made during this run carry 5. The
// running flag makes a stop from inside the body only mark the routine, since a frame must not be
// destroyed while it executes; the last line then does the freeing.
void Scheduler::resume(detail::RoutineState& s) {
    s.pending_ready = nullptr;
    ++s.wait_token;
    s.running = true;
    s.handle.resume();
    s.running = false;
    if (s.stopped || s.handle.done()) finish(s);
}

// Ends a routine: stops its child, destroys the frame, unlinks it from the owner and wakes the
// parent. The ids are copied first because the state is gone before the parent is looked up.
void Scheduler::finish(detail::RoutineState& s) {
    const std::uint64_t id = s.id;
    const std::uint64_t parent_id = s.parent;
    const bool ended_normally = !s.stopped;
    if (s.child != 0) {
        if (detail::RoutineState* child = find(s.child)) {
            // Unlinked first, so that the child's own finish does not try to wake this routine.
            child->parent = 0;
            mark_stopped(*child);
        }
    }
    if (s.handle) s.handle.destroy();
    s.handle = {};
    if (s.owner != nullptr) {
        auto& list = s.owner->routines_;
        list.erase(std::remove(list.begin(), list.end(), id), list.end());
    }
    routines_.erase(id);  // s is gone from here on

    if (parent_id == 0) return;
    detail::RoutineState* parent = find(parent_id);
    if (parent == nullptr || parent->stopped) return;
    parent->child = 0;
    if (parent->running) return;  // still inside its co_await: it goes on by itself
    // After a normal end the parent goes on at once, in the same frame. After a stop it waits for
    // the next frame, so the code that called stop does not run the parent inside that call.
    if (ended_normally) {
        resume(*parent);
    } else {
        push_resume(*parent, clock_.frame() + 1, clock_.time() + clock_.step());
    }
}

void Scheduler::mark_stopped(detail::RoutineState& s) {
    if (s.stopped) return;
    s.stopped = true;
    // A running routine is left to resume, which sees the mark once the body suspends.
    if (!s.running) finish(s);
}

void Scheduler::stop(RoutineHandle h) {
    if (detail::RoutineState* s = find(h.id)) mark_stopped(*s);
}

void Scheduler::stop_all(Component& owner) {
    // A copy, because finish removes ids from the owner's own list.
    const std::vector<std::uint64_t> ids = owner.routines_;
    // Mark all first so that no parent is woken by the end of its child.
    for (std::uint64_t id : ids) {
        if (detail::RoutineState* s = find(id)) s->stopped = true;
    }
    for (std::uint64_t id : ids) {
        // Looked up again, as finishing one routine can run destructors that end others.
        if (detail::RoutineState* s = find(id); s != nullptr && !s->running) finish(*s);
    }
}

bool Scheduler::running(RoutineHandle h) const {
    const detail::RoutineState* s = find(h.id);
    return s != nullptr && !s->stopped;
}

void Scheduler::push_resume(detail::RoutineState& s, std::int64_t frame, double time) {
    // The token ties the entry to the present wait; once the routine is resumed for another
    // reason, the entry is dead.
    queue_.push(Entry{frame, time, next_seq_++, Kind::resume, s.id, s.wait_token});
}

void Scheduler::wait_delay(detail::RoutineState& s, double seconds) {
    // A stopped routine gets no entry: when it suspends, resume frees it.
    if (s.stopped) return;
    // Never earlier than the next frame: a tiny delay ties with a next-frame
    // wait and keeps its place in the scheduling order.
    const double due = std::max(clock_.time() + seconds, clock_.time() + clock_.step());
    // With time 2.0, step 0.02 and a delay of 0.005, due is 2.02 rather than 2.005.
    push_resume(s, std::max(clock_.frame() + 1, clock_.first_frame_at(due)), due);
}

void Scheduler::wait_next_frame(detail::RoutineState& s) {
    if (s.stopped) return;
    push_resume(s, clock_.frame() + 1, clock_.time() + clock_.step());
}

void Scheduler::wait_pending(detail::RoutineState& s, std::function<bool()> ready) {
    if (s.stopped) return;
    s.pending_ready = std::move(ready);
    // The sequence number is taken now, so run_due can order routines by when they began waiting,
    // not by when they became ready.
    pending_waits_.push_back(PendingWait{s.id, s.wait_token, next_seq_++});
}

// Runs the child at once, inside the parent's co_await. The parent still counts as running, so a
// child that ends in this first run does not resume it; the return value tells the parent to go on
// instead.
bool Scheduler::start_child(detail::RoutineState& parent, Routine child) {
    if (parent.stopped || parent.owner == nullptr) return true;
    detail::RoutineState* c = register_routine(*parent.owner, std::move(child));
    // Kept apart from c, which may be freed by the resume below.
    const std::uint64_t child_id = c->id;
    c->parent = parent.id;
    parent.child = child_id;
    resume(*c);
    if (parent.stopped) return true;  // the child's code ended the parent: the driver frees it
    if (find(child_id) == nullptr) {
        parent.child = 0;
        return false;  // the child ended without waiting: go straight on
    }
    return true;
}

// Counts from the first due time instead of adding to the last one, so late frames do not shift
// the rhythm: first_due 1.0, period 0.25 and fired 3 give 1.75. A call that has fallen behind is
// held to the next frame at the earliest, so it fires at most once a frame.
void Scheduler::push_call(std::uint64_t id, const Call& c) {
    const double due = std::max(c.first_due + static_cast<double>(c.fired) * c.period,
                                clock_.time() + clock_.step());
    const std::int64_t frame = std::max(clock_.frame() + 1, clock_.first_frame_at(due));
    queue_.push(Entry{frame, due, next_seq_++, Kind::call, id, 0});
}

void Scheduler::schedule(Component& owner, std::string name, double first_delay, double period,
                         bool repeating, std::function<void()> call) {
    // An owner has one call per name; scheduling the name again replaces the old one.
    cancel(owner, name);
    Call c;
    c.owner = &owner;
    c.name = name;
    c.first_due = std::max(clock_.time() + first_delay, clock_.time() + clock_.step());
    c.period = period;
    c.repeating = repeating;
    c.fn = std::make_shared<std::function<void()>>(std::move(call));
    const std::uint64_t id = next_id_++;
    // Must come before the emplace, which moves c away.
    push_call(id, c);
    calls_.emplace(id, std::move(c));
    owner.scheduled_.emplace_back(std::move(name), id);
}

void Scheduler::cancel(Component& owner, std::string_view name) {
    auto& list = owner.scheduled_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == name) {
            // The queue entry stays behind and is skipped once its id is no longer in calls_.
            calls_.erase(it->second);
            list.erase(it);
            return;
        }
    }
}

void Scheduler::cancel_all(Component& owner) {
    for (const auto& [name, id] : owner.scheduled_) calls_.erase(id);
    owner.scheduled_.clear();
}

bool Scheduler::is_scheduled(const Component& owner, std::string_view name) const {
    for (const auto& entry : owner.scheduled_) {
        if (entry.first == name) return true;
    }
    return false;
}

// Exceptions stop here, so one failing call does not keep the remaining entries from running, and
// a repeating call is queued again even after it throws.
void Scheduler::run_call(const std::function<void()>& fn, const Component& owner,
                         const std::string& name) {
    try {
        fn();
    } catch (const std::exception& e) {
        log::write("call " + name + " of " + owner_name(&owner) + " threw: " + e.what());
    } catch (...) {
        log::write("call " + name + " of " + owner_name(&owner) + " threw");
    }
}

// Tells how far frames can be skipped, the maximum value meaning that nothing is waiting.
// Readiness tests have to be polled, so with any of them the answer is the next frame. Dead
// entries are popped on the way, lest they report a frame with no work.
std::int64_t Scheduler::next_due_frame() {
    const std::int64_t next = clock_.frame() + 1;
    if (!pending_waits_.empty()) return next;
    while (!queue_.empty()) {
        const Entry& e = queue_.top();
        // The same tests run_due makes; what fails them now fails them for
        // good (ids are never reused and tokens only grow).
        bool live = false;
        if (e.kind == Kind::resume) {
            const detail::RoutineState* s = find(e.target);
            live = s != nullptr && !s->stopped && !s->running && s->wait_token == e.token;
        } else {
            live = calls_.count(e.target) != 0;
        }
        if (live) return std::max(next, e.due_frame);
        queue_.pop();
    }
    return std::numeric_limits<std::int64_t>::max();
}

void Scheduler::run_due() {
    const std::int64_t now_frame = clock_.frame();
    const double now = clock_.time();

    // Routines whose reply has arrived fall due now, in the order they began waiting.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < pending_waits_.size(); ++i) {
        const PendingWait w = pending_waits_[i];
        detail::RoutineState* s = find(w.routine);
        if (s == nullptr || s->stopped || s->wait_token != w.token || !s->pending_ready) continue;
        if (s->pending_ready()) {
            // The original sequence number puts it among this frame's entries by the time its wait
            // began.
            queue_.push(Entry{now_frame, now, w.seq, Kind::resume, w.routine, w.token});
        } else {
            pending_waits_[keep++] = w;
        }
    }
    pending_waits_.resize(keep);

    // Work started in this loop queues its next entry for a later frame, so a routine that waits
    // again does not run twice here.
    while (!queue_.empty() && queue_.top().due_frame <= now_frame) {
        const Entry e = queue_.top();
        queue_.pop();
        if (e.kind == Kind::resume) {
            detail::RoutineState* s = find(e.target);
            if (s == nullptr || s->stopped || s->running || s->wait_token != e.token) continue;
            resume(*s);
            continue;
        }
        auto it = calls_.find(e.target);
        if (it == calls_.end()) continue;
        Component* owner = it->second.owner;
        // Sharing the function keeps it alive if the call cancels itself while running; the name
        // is copied for the same reason.
        std::shared_ptr<std::function<void()>> fn = it->second.fn;
        const std::string name = it->second.name;
        if (!it->second.repeating) {
            cancel(*owner, name);  // no longer scheduled while it runs
            run_call(*fn, *owner, name);
            continue;
        }
        // Counted before the call is queued again: after the first run, fired is 1 and the next
        // due time is first_due plus one period.
        ++it->second.fired;
        run_call(*fn, *owner, name);
        // The call may have cancelled or replaced itself.
        auto again = calls_.find(e.target);
        if (again == calls_.end()) continue;
        Call& c = again->second;
        // Without a positive period the call repeats every frame: the base moves to the next step
        // and the count restarts.
        if (c.period <= 0) {
            c.first_due = clock_.time() + clock_.step();
            c.fired = 0;
        }
        push_call(e.target, c);
    }
}

}  // namespace platform
