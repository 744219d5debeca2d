/*
 * Builds a scene's object tree under a root named "Canvas" and looks objects up by name or tag.
 * The lookups share one depth-first walk that tests a parent before its children, so the first
 * match in tree order wins.
 */
#include "platform/scene.h"

#include "platform/engine.h"

namespace platform {

namespace {
template <class Match>
void search(SceneObject& o, bool include_inactive, const Match& match,
            std::vector<SceneObject*>& out, bool first_only) {
    // Returning here skips the whole subtree: an active child below an inactive parent is not
    // found unless inactive objects are included.
    if (o.destroyed() || (!include_inactive && !o.active_self())) return;
    if (match(o)) {
        out.push_back(&o);
        if (first_only) return;
    }
    for (const auto& c : o.children()) {
        search(*c, include_inactive, match, out, first_only);
        // The callers pass an empty list, so anything in it now is the one wanted match.
        if (first_only && !out.empty()) return;
    }
}
}  // namespace

Scene::Scene(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), root_(SceneObject::make("Canvas")) {
    root_->set_scene_recursive(this);
    root_->refresh_subtree();
}

Scene::~Scene() = default;

SceneObject& Scene::create(std::string name) {
    return root_->create_child(std::move(name));
}

SceneObject* Scene::find(std::string_view name, bool include_inactive) const {
    std::vector<SceneObject*> out;
    search(
        *root_, include_inactive, [&](const SceneObject& o) { return o.name() == name; }, out,
        true);
    return out.empty() ? nullptr : out.front();
}

SceneObject* Scene::find_with_tag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    search(
        *root_, false, [&](const SceneObject& o) { return o.tag() == tag; }, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<SceneObject*> Scene::find_all_with_tag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    search(
        *root_, false, [&](const SceneObject& o) { return o.tag() == tag; }, out, false);
    return out;
}

}  // namespace platform
