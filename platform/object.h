#pragma once
// Scene objects: named, tagged nodes of a scene tree with ordered children
// (child order is draw order and hand order), an active flag, a rectangle
// transform and components. Objects in a scene are owned by their parent;
// a template is a detached object owned by the code that built it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/rect_transform.h"

namespace platform {

class Scene;
class Engine;

class SceneObject {
  public:
    // A detached object: a template, or a tree to be added to a scene later.
    static std::unique_ptr<SceneObject> make(std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    std::uint64_t id() const { return id_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    bool active_self() const { return active_self_; }
    // Active in the hierarchy: this object and all its ancestors are active.
    bool active() const;
    void set_active(bool active);
    // Marked by destroy(); freed at the end of the frame.
    bool destroyed() const { return destroyed_; }

    // Objects marked so survive the load of another scene.
    void set_survives_scene_load(bool survives) { survives_load_ = survives; }
    bool survives_scene_load() const { return survives_load_; }

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }

    SceneObject* parent() const { return parent_; }
    Scene* scene() const { return scene_; }
    Engine* engine() const;
    bool is_descendant_of(const SceneObject& ancestor) const;

    std::size_t child_count() const { return children_.size(); }
    SceneObject* child(std::size_t index) const;
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }

    SceneObject& create_child(std::string name);
    // Takes a detached object as the last child (or at index).
    SceneObject& add_child(std::unique_ptr<SceneObject> child);
    SceneObject& add_child(std::unique_ptr<SceneObject> child, std::size_t index);

    // Re-parents as the last child, or at index (clamped). keep_world_position
    // keeps the object where it is on screen by rewriting its anchored
    // position; otherwise its local values stand and it moves with the new
    // parent. Refused (false, log line) for a move under itself, a destroyed
    // object or a scene root.
    bool set_parent(SceneObject& new_parent, bool keep_world_position = true);
    bool set_parent(SceneObject& new_parent, std::size_t index, bool keep_world_position);

    int sibling_index() const;
    void set_sibling_index(std::size_t index);
    void set_as_first_sibling() { set_sibling_index(0); }
    void set_as_last_sibling();

    // A direct child by name, or a path of names separated by '/'. Inactive
    // children count; destroyed ones are gone.
    SceneObject* find_child(std::string_view name_or_path) const;
    // Depth-first search of the whole subtree below this object.
    SceneObject* find_descendant(std::string_view name, bool include_inactive = true) const;

    template <class T, class... Args>
    T& add_component(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        owned->cloner_ = &Component::clone_as<T>;
        owned->type_ = &detail::component_type<T>();
        T& ref = *owned;
        attach_component(std::move(owned));
        return ref;
    }
    template <class T>
    T* get_component() const;
    template <class T>
    std::vector<T*> get_components() const;
    // This object first, then its subtree depth-first in child order.
    template <class T>
    T* get_component_in_children(bool include_inactive = false) const;
    template <class T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* get_component_in_parent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Deferred like an object's destroy.
    void destroy_component(Component& c);

    // Engine internals.
    void attach_component(std::unique_ptr<Component> c);
    bool live() const { return live_; }

  private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend std::unique_ptr<SceneObject> clone(const SceneObject&);
    friend void destroy(SceneObject&);

    explicit SceneObject(std::string name);
    void adopt(std::unique_ptr<SceneObject> child, std::size_t index);
    std::unique_ptr<SceneObject> release_child(SceneObject& child);
    void set_scene_recursive(Scene* scene);
    // Brings every component of the subtree in line with whether its object
    // is live (in a scene, active in the hierarchy, not destroyed).
    void refresh_subtree();
    void refresh_components();
    void mark_destroyed_recursive();
    template <class T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive, bool first_only) const;

    std::uint64_t id_;
    std::string name_;
    std::string tag_;
    bool active_self_ = true;
    bool live_ = false;
    bool destroyed_ = false;
    bool survives_load_ = false;
    bool has_size_ = false;  // last_size_ holds the size seen by the layout phase
    Vec2 last_size_;
    std::size_t walk_parent_ = 0;  // the parent's place in the engine's last walk list
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    RectTransform rect_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

// A detached deep copy of a template and its subtree, named
// "<template name>(Clone)"; its children keep their names.
std::unique_ptr<SceneObject> clone(const SceneObject& prototype);
// A clone placed as the last child of parent, keeping the template's local
// values; its components are created at once when parent is live.
SceneObject& instantiate(const SceneObject& prototype, SceneObject& parent);

// Marks the object and its subtree at once (they leave their parent, lookups
// and steps no longer see them, their routines end) and frees them at the end
// of the frame. A detached object's child is freed at once.
void destroy(SceneObject& object);

template <class T>
T* SceneObject::get_component() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = component_cast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::get_components() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = component_cast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void SceneObject::collect_in_children(std::vector<T*>& out, bool include_inactive,
                                      bool first_only) const {
    if (!include_inactive && !active()) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (auto* t = component_cast<T>(c.get())) {
            out.push_back(t);
            if (first_only) return;
        }
    }
    for (const auto& child : children_) {
        child->collect_in_children(out, include_inactive, first_only);
        if (first_only && !out.empty()) return;
    }
}

template <class T>
T* SceneObject::get_component_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::get_components_in_children(bool include_inactive) const {
    std::vector<T*> out;
    collect_in_children(out, include_inactive, false);
    return out;
}

template <class T>
T* SceneObject::get_component_in_parent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (T* t = o->get_component<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::get_component() const {
    return object_->get_component<T>();
}

}  // namespace platform
