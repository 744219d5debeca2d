#pragma once
// A component: behaviour attached to a scene object, driven by the frame loop
// through its steps, and the owner of timed routines and repeating calls.
//
// Steps, in the order an object lives them:
//   on_created   when the object is first active in a scene (even if the
//                component is disabled)
//   on_enabled   each time the component becomes enabled on an active object
//   on_start     once, in the first frame after creation, before its first
//                on_update (waits while the component is disabled or inactive)
//   on_update    every frame while enabled on an active object
//   on_disabled  each time it stops being enabled and active
//   on_destroyed at the end of the frame in which it or its object was destroyed
//
// A component with an on_update tells, through next_update_due, from when
// on_update can next change anything. Headless runs that skip idle frames
// (Engine::step_to_next_due) read it; everything else steps every frame.
//
// Routines end when the object is deactivated or destroyed, or the component
// is destroyed; disabling the component alone does not end them. Repeating
// calls keep running while the object is inactive or the component disabled
// and stop when the component or its object is destroyed.
//
// Components are cloned with their templates by the copy constructor of the
// type they were added as (add_component<T>). Pointers a component holds to other objects are
// copied as they are, so a component that needs its siblings finds them in
// on_created or on_start.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/routine.h"

namespace platform {

class SceneObject;
class Engine;
class Scheduler;
class Scene;
class Component;
void destroy(SceneObject& object);

namespace detail {
// Component lookups by type run in every frame's walks (drawing, layouts,
// input) and in much of the game code, over hundreds of components. A
// dynamic_cast there costs a walk of the type's bases with a string compare
// of type names at every step, so each concrete type added to an object
// remembers, per asked type, the answer of its first dynamic_cast.
std::size_t next_component_kind();
template <class T>
std::size_t component_kind() {
    static const std::size_t kind = next_component_kind();
    return kind;
}
struct ComponentType {
    std::vector<std::int8_t> is_a;  // by asked kind: -1 not asked yet, 0 no, 1 yes
    // The engine's own walks ask the same few kinds of every component: their
    // answers as bits, once per type (roles_known).
    bool roles_known = false;
    std::uint8_t roles = 0;
    bool no_update = false;  // its on_update is the base one, which does nothing
};
template <class T>
ComponentType& component_type() {
    static ComponentType type;
    return type;
}
}  // namespace detail

// The component as a T (a component type or an interface such as
// PointerHandler), or null: dynamic_cast's answer, found without one after
// the first time a concrete type is asked about T.
template <class T>
T* component_cast(Component* c);
template <class T>
const T* component_cast(const Component* c) {
    return component_cast<T>(const_cast<Component*>(c));
}

class Component {
  public:
    virtual ~Component() = default;
    Component& operator=(const Component&) = delete;

    SceneObject& object() const { return *object_; }
    // Null while the object is not in a scene (a template).
    Engine* engine() const;
    Scene* scene() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    bool is_active_and_enabled() const;
    bool destroyed() const { return destroyed_; }

    // A copy made by the copy constructor of the type it was added as (null,
    // and so left out of clones, when that type cannot be copied).
    std::unique_ptr<Component> clone() const { return cloner_ ? cloner_(*this) : nullptr; }

    // Starts r at once (it runs up to its first wait). Refused, with a log
    // line, when the object is not active in a scene.
    RoutineHandle start_routine(Routine r);
    void stop_routine(RoutineHandle h);
    void stop_all_routines();
    bool routine_running(RoutineHandle h) const;

    // A repeating call by name: first after first_delay seconds, then every
    // period seconds. One schedule per name: scheduling a name again replaces
    // its schedule. A period of 0 or less repeats every frame.
    void schedule(std::string name, double first_delay, double period, std::function<void()> call);
    // A one-shot call by name after delay seconds (also replaces that name).
    void call_after(std::string name, double delay, std::function<void()> call);
    void cancel(std::string_view name);
    void cancel_all_scheduled();
    bool is_scheduled(std::string_view name) const;

    // Shorthands for code inside components.
    double time() const;
    double delta_time() const;
    template <class T>
    T* get_component() const;

  protected:
    Component() = default;
    // A clone copies the enabled flag and nothing of the original's life.
    Component(const Component& other)
        : enabled_(other.enabled_), cloner_(other.cloner_), type_(other.type_) {}

    virtual void on_created() {}
    virtual void on_enabled() {}
    virtual void on_start() {}
    // Components without one are left out of the per-frame step (an override
    // must not call this base version).
    virtual void on_update() {
        if (type_ != nullptr) type_->no_update = true;
    }
    // After a frame: the game time from which on_update may next change
    // anything, given what the component holds now; `now` or earlier means
    // the next frame (the default: every frame), not_due means not until
    // other code acts on it (which happens in a frame that runs anyway).
    virtual double next_update_due(double now) const { return now; }
    static constexpr double not_due = std::numeric_limits<double>::infinity();
    virtual void on_disabled() {}
    virtual void on_destroyed() {}
    virtual void on_rect_size_changed() {}
    virtual void on_application_pause(bool /*paused*/) {}
    virtual void on_screen_size_changed(Vec2 /*logical_size*/) {}

  private:
    friend class SceneObject;
    friend class Engine;
    friend class Scheduler;
    friend class Scene;
    friend void destroy(SceneObject& object);
    template <class T>
    friend T* component_cast(Component* c);

    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    template <class T>
    static std::unique_ptr<Component> clone_as(const Component& c) {
        if constexpr (std::is_copy_constructible_v<T>) {
            return std::make_unique<T>(static_cast<const T&>(c));
        } else {
            return nullptr;
        }
    }

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    Cloner cloner_ = nullptr;
    detail::ComponentType* type_ = nullptr;  // the type it was added as; null: unknown
    bool created_ = false;
    bool enabled_called_ = false;  // on_enabled ran and on_disabled has not
    bool started_ = false;
    bool start_queued_ = false;
    bool destroyed_ = false;
    std::int64_t created_frame_ = 0;
    std::vector<std::uint64_t> routines_;
    std::vector<std::pair<std::string, std::uint64_t>> scheduled_;
};

template <class T>
T* component_cast(Component* c) {
    if (c == nullptr) return nullptr;
    if (c->type_ == nullptr) return dynamic_cast<T*>(c);
    const std::size_t kind = detail::component_kind<T>();
    std::vector<std::int8_t>& known = c->type_->is_a;
    if (kind >= known.size()) known.resize(kind + 1, -1);
    if (known[kind] < 0) known[kind] = dynamic_cast<T*>(c) != nullptr ? 1 : 0;
    if (known[kind] == 0) return nullptr;
    if constexpr (std::is_base_of_v<Component, T>) {
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);  // an interface beside Component: a cross-cast
    }
}

// Kept for code that names its base this way; deriving from Component (or
// from a ready-made component) directly is the same.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  protected:
    using Base::Base;
};

}  // namespace platform
