/*
 * Keeps the tree of scene objects and the life cycle of their components. Parents own their
 * children, while a registry of plain pointers finds objects by id. Changes to activity, parent or
 * scene go through refresh_subtree, which works out which objects are live and lets
 * refresh_components call the created, enabled and disabled steps that follow from it. Destroying
 * an object in a scene first turns its components off, then takes it out of the tree and leaves
 * the freeing to the engine.
 */
#include "platform/object.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/shown.h"

namespace platform {

namespace {
// Counts up only, so an id is not handed out again and an old one cannot find a newer object; 0 is
// left to mean none.
std::uint64_t next_object_id = 1;

std::unordered_map<std::uint64_t, SceneObject*>& registry() {
    static std::unordered_map<std::uint64_t, SceneObject*> objects;
    return objects;
}

void collect_preorder(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (const auto& c : o.children()) collect_preorder(*c, out);
}

bool is_scene_root(const SceneObject& o) {
    return o.parent() == nullptr && o.scene() != nullptr && &o.scene()->root() == &o;
}
}  // namespace

// A destroyed object stays in the registry until it is freed, but is already reported as missing
// here.
SceneObject* find_object_by_id(std::uint64_t id) {
    auto it = registry().find(id);
    if (it == registry().end() || it->second->destroyed()) return nullptr;
    return it->second;
}

// Includes destroyed objects that have not been freed yet.
std::size_t live_object_count() {
    return registry().size();
}

SceneObject* ObjectHandle::get() const {
    return id_ == 0 ? nullptr : find_object_by_id(id_);
}

SceneObject::SceneObject(std::string name)
    : id_(next_object_id++), name_(std::move(name)), rect_(*this) {
    registry()[id_] = this;
}

SceneObject::~SceneObject() {
    // Children first, while this object is still whole.
    children_.clear();
    components_.clear();
    // Erased last, so the id stays registered while children and components are torn down.
    registry().erase(id_);
}

std::unique_ptr<SceneObject> SceneObject::make(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

Engine* SceneObject::engine() const {
    return scene_ != nullptr ? &scene_->engine() : nullptr;
}

// Walks the parents each time and needs no scene, unlike live_, which refresh_subtree stores and
// which is false outside a scene.
bool SceneObject::active() const {
    for (const SceneObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->active_self_ || o->destroyed_) return false;
    }
    return true;
}

void SceneObject::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    refresh_subtree();
}

bool SceneObject::is_descendant_of(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent_; o != nullptr; o = o->parent_) {
        if (o == &ancestor) return true;
    }
    return false;
}

SceneObject* SceneObject::child(std::size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject& SceneObject::create_child(std::string name) {
    return add_child(make(std::move(name)));
}

SceneObject& SceneObject::add_child(std::unique_ptr<SceneObject> child) {
    return add_child(std::move(child), children_.size());
}

// The child must not be null. It is linked in and given its scene before the refresh, because
// live_ depends on both.
SceneObject& SceneObject::add_child(std::unique_ptr<SceneObject> child, std::size_t index) {
    SceneObject& ref = *child;
    adopt(std::move(child), index);
    ref.refresh_subtree();
    return ref;
}

// Only links the child in and passes on the scene; no component step runs, so callers refresh when
// the tree is ready. An index past the end appends.
void SceneObject::adopt(std::unique_ptr<SceneObject> child, std::size_t index) {
    child->parent_ = this;
    index = std::min(index, children_.size());
    SceneObject* raw = child.get();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
    raw->set_scene_recursive(scene_);
}

// Hands ownership to the caller, or null if the object is not a direct child. scene_ keeps its old
// value until adopt sets it again.
std::unique_ptr<SceneObject> SceneObject::release_child(SceneObject& child) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if (it->get() == &child) {
            std::unique_ptr<SceneObject> owned = std::move(*it);
            children_.erase(it);
            owned->parent_ = nullptr;
            return owned;
        }
    }
    return nullptr;
}

void SceneObject::set_scene_recursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->set_scene_recursive(scene);
}

bool SceneObject::set_parent(SceneObject& new_parent, bool keep_world_position) {
    // Under the same parent the object is itself among the children, so the last place is size -
    // 1.
    const std::size_t last =
        parent_ == &new_parent ? new_parent.children_.size() - 1 : new_parent.children_.size();
    return set_parent(new_parent, last, keep_world_position);
}

bool SceneObject::set_parent(SceneObject& new_parent, std::size_t index, bool keep_world_position) {
    auto refuse = [&](const char* why) {
        log::write("set_parent of " + name_ + " under " + new_parent.name_ + " refused: " + why);
        return false;
    };
    if (destroyed_ || new_parent.destroyed_) return refuse("destroyed object");
    if (is_scene_root(*this)) return refuse("a scene root has no parent");
    // A cycle would have an object own its own ancestor, and the walks along parent_ would not
    // end.
    if (&new_parent == this || new_parent.is_descendant_of(*this)) return refuse("cycle");
    if (parent_ == nullptr) return refuse("a detached root is added with add_child");
    if (scene_ != nullptr && new_parent.scene_ != scene_) return refuse("another scene");

    // Taken before the move, since it depends on the old chain of parents.
    const Affine world = rect_.local_to_world();
    if (parent_ == &new_parent) {
        // The parent is unchanged, so only the order differs and no refresh is needed.
        set_sibling_index(index);
        return true;
    }
    std::unique_ptr<SceneObject> owned = parent_->release_child(*this);
    new_parent.adopt(std::move(owned), index);
    if (keep_world_position) {
        const Affine parent_world = new_parent.rect_.local_to_world();
        const float rot = world.rotation_degrees() - parent_world.rotation_degrees();
        const Vec2 ws = world.scale();
        const Vec2 ps = parent_world.scale();
        rect_.rotation = rot;
        // World scale 2 under a parent of scale 0.5 becomes local scale 4. A parent scale of 0
        // cannot be divided out, so the world scale is used as it is. The size is not restored:
        // with stretched anchors it follows the new parent.
        rect_.local_scale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
        rect_.set_world_position(Vec2{world.tx, world.ty});
    }
    // The new parent may differ in being live, which switches components on or off.
    refresh_subtree();
    return true;
}

int SceneObject::sibling_index() const {
    if (parent_ == nullptr) return 0;
    const auto& sibs = parent_->children_;
    for (std::size_t i = 0; i < sibs.size(); ++i) {
        if (sibs[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

// The index is the place after the move: in A, B, C, moving A to 2 gives B, C, A. Larger values
// are cut to the last place.
void SceneObject::set_sibling_index(std::size_t index) {
    if (parent_ == nullptr) return;
    auto& sibs = parent_->children_;
    const auto from = static_cast<std::size_t>(sibling_index());
    index = std::min(index, sibs.size() - 1);
    if (from == index) return;
    std::unique_ptr<SceneObject> owned = std::move(sibs[from]);
    sibs.erase(sibs.begin() + static_cast<std::ptrdiff_t>(from));
    sibs.insert(sibs.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void SceneObject::set_as_last_sibling() {
    if (parent_ != nullptr) set_sibling_index(parent_->children_.size() - 1);
}

// Each part of a path such as "a/b" names a direct child of the object before it, and the first
// match is taken without going back to try others. Inactive children count; an empty path gives
// null.
SceneObject* SceneObject::find_child(std::string_view path) const {
    const SceneObject* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : at->children_) {
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return at == this ? nullptr : const_cast<SceneObject*>(at);
}

// Searches depth first, so a match deep in an early branch comes before a later direct child.
// Without include_inactive, everything below an inactive object is skipped as well.
SceneObject* SceneObject::find_descendant(std::string_view name, bool include_inactive) const {
    for (const auto& c : children_) {
        if (!include_inactive && !c->active_self_) continue;
        if (c->name_ == name) return c.get();
        if (SceneObject* found = c->find_descendant(name, include_inactive)) return found;
    }
    return nullptr;
}

void SceneObject::attach_component(std::unique_ptr<Component> c) {
    c->object_ = this;
    components_.push_back(std::move(c));
    // On an object that is not live the first steps wait until a refresh finds it live.
    if (live_) refresh_components();
}

void SceneObject::refresh_subtree() {
    std::vector<SceneObject*> order;
    // Parents come before their children in this list, which the loop needs: each live_ is derived
    // from the parent's value just computed.
    collect_preorder(*this, order);
    const bool observed = has_show_observers();
    for (SceneObject* o : order) {
        const bool parent_live = o->parent_ != nullptr ? o->parent_->live_ : o->scene_ != nullptr;
        const bool was_live = o->live_;
        o->live_ = o->scene_ != nullptr && !o->destroyed_ && o->active_self_ && parent_live;
        // A scene root is no object the game shows (and is made with its engine).
        if (observed && o->live_ && !was_live && o->parent_ != nullptr)
            o->scene_->engine().note_shown(*o);
        o->refresh_components();
    }
}

// Brings each component in line with live_ and its own enabled_ flag. The flags are set before the
// matching callback, so a nested refresh does not repeat the step.
void SceneObject::refresh_components() {
    Engine* engine = this->engine();
    if (engine == nullptr) return;
    // By index: a step may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_) continue;
        if (live_) {
            if (!c.created_) {
                c.created_ = true;
                c.created_frame_ = engine->clock().frame();
                c.on_created();
            }
            // Read after on_created, which may have disabled or destroyed the component.
            const bool should_be_enabled = live_ && c.enabled_ && !c.destroyed_;
            if (should_be_enabled && !c.enabled_called_) {
                c.enabled_called_ = true;
                c.on_enabled();
            } else if (!should_be_enabled && c.enabled_called_) {
                c.enabled_called_ = false;
                c.on_disabled();
            }
            // The start is left to the engine's queue instead of being run here.
            if (!c.started_ && !c.start_queued_ && !c.destroyed_) engine->queue_start(c);
        } else {
            if (c.enabled_called_) {
                c.enabled_called_ = false;
                c.on_disabled();
            }
            // Routines end when the object stops being live; merely disabling a component on a
            // live object does not end them here.
            if (!c.routines_.empty()) engine->scheduler().stop_all(c);
        }
    }
}

void SceneObject::mark_destroyed_recursive() {
    destroyed_ = true;
    for (auto& c : children_) c->mark_destroyed_recursive();
}

// Turns the component off before marking it destroyed. Without an engine it is freed at once, so
// the reference is dead on return; otherwise the engine is given the freeing to do later.
void SceneObject::destroy_component(Component& c) {
    if (c.destroyed_ || c.object_ != this) return;
    Engine* engine = this->engine();
    if (c.enabled_called_) {
        c.enabled_called_ = false;
        c.on_disabled();
    }
    c.destroyed_ = true;
    if (engine == nullptr) {
        components_.erase(std::remove_if(components_.begin(), components_.end(),
                                         [&](const auto& p) { return p.get() == &c; }),
                          components_.end());
        return;
    }
    engine->scheduler().stop_all(c);
    engine->scheduler().cancel_all(c);
    engine->defer_destroy(c);
}

// The copy has no parent or scene, so no component step runs until it is added to a tree. Only the
// top object gets the name suffix.
std::unique_ptr<SceneObject> clone(const SceneObject& prototype) {
    auto copy = SceneObject::make(prototype.name_ + "(Clone)");
    // Takes itself as a parameter because a lambda cannot call itself by name.
    auto copy_tree = [](auto& self, const SceneObject& from, SceneObject& to) -> void {
        to.tag_ = from.tag_;
        to.active_self_ = from.active_self_;
        to.rect_.copy_values_from(from.rect_);
        for (const auto& c : from.components_) {
            if (c->destroyed()) continue;
            std::unique_ptr<Component> copy = c->clone();
            if (!copy) {
                log::write("clone of " + from.name_ +
                           ": a component that cannot be copied is left out");
                continue;
            }
            to.attach_component(std::move(copy));
        }
        for (const auto& child : from.children_) {
            auto child_copy = SceneObject::make(child->name_);
            self(self, *child, *child_copy);
            // adopt is enough here: with no scene there is nothing to refresh.
            to.adopt(std::move(child_copy), to.children_.size());
        }
    };
    copy_tree(copy_tree, prototype, *copy);
    return copy;
}

SceneObject& instantiate(const SceneObject& prototype, SceneObject& parent) {
    return parent.add_child(clone(prototype));
}

void destroy(SceneObject& object) {
    if (object.destroyed_) return;
    if (is_scene_root(object)) {
        log::write("destroy of the scene root " + object.name_ + " ignored");
        return;
    }
    Engine* engine = object.engine();
    if (engine == nullptr) {
        if (object.parent_ == nullptr) {
            log::write("destroy of the detached object " + object.name_ +
                       " ignored: its owner frees it");
            return;
        }
        // Outside a scene the object is freed on the spot, and the caller's reference with it.
        object.parent_->release_child(object);  // freed here
        return;
    }
    // Only the objects are marked at this point. refresh_components skips destroyed components, so
    // marking those before the refresh would lose their on_disabled calls.
    object.mark_destroyed_recursive();
    object.refresh_subtree();  // steps off, routines end
    std::vector<SceneObject*> order;
    collect_preorder(object, order);
    for (SceneObject* o : order) {
        for (auto& c : o->components_) {
            engine->scheduler().cancel_all(*c);
            c->destroyed_ = true;
        }
    }
    // Leaves the tree at once, so child lookups no longer find it, while its memory lasts until
    // the engine frees it.
    if (object.parent_ != nullptr) engine->defer_destroy(object.parent_->release_child(object));
}

}  // namespace platform
