/*
 * Connects a component to its object's engine, passing routines and named calls to the scheduler
 * with the component as their owner. Without an engine, requests to start work are logged and
 * dropped, while queries and cancels quietly give a neutral result.
 */
#include "platform/component.h"

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"

namespace platform {

std::size_t detail::next_component_kind() {
    static std::size_t next = 0;
    // Kinds count up from 0 in the order types are first asked about, which keeps them small
    // enough to index the is_a table.
    return next++;
}

Engine* Component::engine() const {
    return object_ != nullptr ? object_->engine() : nullptr;
}

Scene* Component::scene() const {
    return object_ != nullptr ? object_->scene() : nullptr;
}

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Off a live object only the flag changes; a live one is refreshed at once.
    if (object_ != nullptr && object_->live()) object_->refresh_components();
}

bool Component::is_active_and_enabled() const {
    return enabled_ && !destroyed_ && object_ != nullptr && object_->live();
}

RoutineHandle Component::start_routine(Routine r) {
    Engine* e = engine();
    // The order matters: a non-null engine proves object_ is set, so live() can be called on it.
    if (e == nullptr || destroyed_ || !object_->live()) {
        log::write("routine not started: " + (object_ ? object_->name() : std::string("?")) +
                   " is not active in a scene");
        return {};  // r is freed here, never run
    }
    return e->scheduler().start(*this, std::move(r));
}

void Component::stop_routine(RoutineHandle h) {
    if (Engine* e = engine()) {
        for (std::uint64_t id : routines_) {
            // Only ids in this component's own list are stopped, so a handle from another
            // component has no effect here.
            if (id == h.id) {
                e->scheduler().stop(h);
                return;
            }
        }
    }
}

void Component::stop_all_routines() {
    if (Engine* e = engine()) e->scheduler().stop_all(*this);
}

bool Component::routine_running(RoutineHandle h) const {
    Engine* e = engine();
    return e != nullptr && e->scheduler().running(h);
}

void Component::schedule(std::string name, double first_delay, double period,
                         std::function<void()> call) {
    Engine* e = engine();
    // Unlike start_routine, this does not ask for a live object, so calls can be scheduled while
    // the object is inactive.
    if (e == nullptr || destroyed_) {
        log::write("repeating call " + name + " not scheduled: no scene");
        return;
    }
    e->scheduler().schedule(*this, std::move(name), first_delay, period, true, std::move(call));
}

void Component::call_after(std::string name, double delay, std::function<void()> call) {
    Engine* e = engine();
    if (e == nullptr || destroyed_) {
        log::write("call " + name + " not scheduled: no scene");
        return;
    }
    // Goes through the same scheduler entry as repeating calls, with the repeat flag false, so
    // both kinds share one set of names per component.
    e->scheduler().schedule(*this, std::move(name), delay, 0, false, std::move(call));
}

void Component::cancel(std::string_view name) {
    if (Engine* e = engine()) e->scheduler().cancel(*this, name);
}

void Component::cancel_all_scheduled() {
    if (Engine* e = engine()) e->scheduler().cancel_all(*this);
}

bool Component::is_scheduled(std::string_view name) const {
    Engine* e = engine();
    return e != nullptr && e->scheduler().is_scheduled(*this, name);
}

double Component::time() const {
    Engine* e = engine();
    return e != nullptr ? e->clock().time() : 0.0;
}

double Component::delta_time() const {
    Engine* e = engine();
    return e != nullptr ? e->clock().delta_time() : 0.0;
}

}  // namespace platform
