#pragma once
// A scene: a root canvas sized to the logical screen and the tree of objects
// under it. Scenes are built by a builder function registered for their name;
// loading one (at the end of the frame in which it is asked for) destroys the
// current scene's objects except those marked to survive scene loads, which
// move under the new scene's root before its builder runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object.h"

namespace platform {

class Engine;

class Scene {
  public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine& engine() const { return *engine_; }
    SceneObject& root() const { return *root_; }

    // A new object as the last child of the root.
    SceneObject& create(std::string name);

    // Lookups see only active objects unless asked otherwise; destroyed
    // objects are never seen.
    SceneObject* find(std::string_view name, bool include_inactive = false) const;
    SceneObject* find_with_tag(std::string_view tag) const;
    std::vector<SceneObject*> find_all_with_tag(std::string_view tag) const;
    template <class T>
    T* find_component(bool include_inactive = false) const {
        return root_->get_component_in_children<T>(include_inactive);
    }
    template <class T>
    std::vector<T*> find_components(bool include_inactive = false) const {
        return root_->get_components_in_children<T>(include_inactive);
    }

  private:
    friend class Engine;
    Engine* engine_;
    std::string name_;
    std::unique_ptr<SceneObject> root_;
};

using SceneBuilder = std::function<void(Scene&)>;

// A lasting name for an object: resolves to the object while it lives and is
// not destroyed, to null afterwards.
class ObjectHandle {
  public:
    ObjectHandle() = default;
    ObjectHandle(const SceneObject* object) : id_(object ? object->id() : 0) {}  // NOLINT
    SceneObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    SceneObject* operator->() const { return get(); }
    std::uint64_t id() const { return id_; }

  private:
    std::uint64_t id_ = 0;
};

// The object with this id while it lives (destroyed-but-not-yet-freed
// objects answer null).
SceneObject* find_object_by_id(std::uint64_t id);
// Scene objects in being: in scenes, templates, and destroyed ones not yet
// freed (tests check that nothing is left behind).
std::size_t live_object_count();

}  // namespace platform
