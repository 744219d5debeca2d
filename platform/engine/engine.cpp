/*
 * Runs a scene in fixed clock frames. One step advances the clock, runs service ticks and polls
 * the backend, then goes through input, starts, updates, scheduled work, layout, show notices,
 * destroys, a requested scene load and drawing. Destroyed objects and components stay in memory
 * until run_destroys, so pointers gathered earlier in the frame keep working. in_frame_ marks a
 * stretch in which load_scene may only take down the request. The stepping methods that skip idle
 * time ask next_due_frame for the first frame that may have work and jump to just before it.
 */
#include "platform/engine.h"

#include <algorithm>

#include "platform/clip_rect.h"
#include "platform/group.h"
#include "platform/headless_backend.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/shown.h"
#include "platform/text.h"

namespace platform {

namespace {
// The engine constructed last; the destructor clears it just when no newer engine has taken its
// place.
Engine* current_engine = nullptr;

}  // namespace

// Live objects in tree order, each knowing where its parent is in the list.
void Engine::collect_live(SceneObject& root, std::vector<SceneObject*>& out) {
    // Depth first, parents before children. An object that is not live hides its whole subtree.
    // The root names itself as parent with index 0; with children A and B and one child of A, the
    // parent indices are 0, 0, 1, 0. walk_parent_ fits just the latest list.
    auto walk = [&](auto& self, SceneObject& o, std::size_t parent) -> void {
        if (!o.live()) return;
        const std::size_t at = out.size();
        o.walk_parent_ = parent;
        out.push_back(&o);
        for (const auto& c : o.children()) self(self, *c, at);
    };
    walk(walk, root, 0);
}

// Found with casts once per component type and then read from the type record, so the roles must
// depend on the type alone. A component without a type record is cast afresh at each call.
std::uint8_t Engine::roles_of(const Component& c) {
    if (c.type_ != nullptr && c.type_->roles_known) return c.type_->roles;
    Component* any = const_cast<Component*>(&c);
    std::uint8_t roles = 0;
    // One role each for drawing, as the draw list has always read them.
    if (component_cast<GroupTransparency>(any) != nullptr) {
        roles |= role_group;
    } else if (component_cast<Image>(any) != nullptr) {
        roles |= role_image;
    } else if (component_cast<Text>(any) != nullptr) {
        roles |= role_text;
    } else if (component_cast<ClipRect>(any) != nullptr) {
        roles |= role_clip;
    }
    if (component_cast<LayoutGroup>(any) != nullptr) roles |= role_layout;
    if (c.type_ != nullptr) {
        c.type_->roles = roles;
        c.type_->roles_known = true;
    }
    return roles;
}

Engine::Engine(std::unique_ptr<Backend> backend, double step_seconds)
    : backend_(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()),
      clock_(step_seconds),
      scheduler_(clock_),
      screen_(backend_->screen_size()),
      scene_(std::make_unique<Scene>(*this, "")) {
    current_engine = this;
    input_.press_observer = [this](const SceneObject* hit) { keyboard_.pointer_pressed(hit); };
}

Engine::~Engine() {
    // Tear the scene down with its steps while the scheduler still stands.
    const bool was_in_frame = in_frame_;
    // A load_scene called from an on_destroyed is then only noted, not carried out in the middle
    // of the teardown.
    in_frame_ = true;
    while (!scene_->root().children().empty()) destroy(*scene_->root().children().back());
    for (const auto& c : scene_->root().components()) scene_->root().destroy_component(*c);
    run_destroys();
    in_frame_ = was_in_frame;
    scene_.reset();
    if (current_engine == this) current_engine = nullptr;
}

Engine* Engine::current() {
    return current_engine;
}

void Engine::register_scene(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

void Engine::load_scene(std::string name) {
    if (in_frame_) {
        // A later request in the same frame replaces this one; step carries it out after the
        // frame's destroys.
        pending_load_ = std::move(name);
        load_requested_ = true;
        return;
    }
    perform_load(name);
}

// An unknown name is logged and the present scene stays. Otherwise survivors leave the old tree
// before it is destroyed, and the builder runs on the new scene after the switch.
void Engine::perform_load(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        log::write("scene " + name + " not loaded: no builder registered");
        return;
    }
    auto next = std::make_unique<Scene>(*this, name);

    // Survivors move to the new root as they stand, in tree order.
    std::vector<SceneObject*> survivors;
    // Collected before any is moved, since moving changes the child lists being walked. A
    // survivor's own children are not searched: they move along with it.
    auto find_survivors = [&](auto& self, SceneObject& o) -> void {
        for (const auto& c : o.children()) {
            if (c->survives_scene_load()) {
                survivors.push_back(c.get());
            } else {
                self(self, *c);
            }
        }
    };
    find_survivors(find_survivors, scene_->root());
    for (SceneObject* s : survivors) {
        std::unique_ptr<SceneObject> owned = s->parent()->release_child(*s);
        next->root().adopt(std::move(owned), next->root().children().size());
        s->refresh_subtree();
    }

    const bool was_in_frame = in_frame_;
    in_frame_ = true;
    SceneObject& old_root = scene_->root();
    while (!old_root.children().empty()) destroy(*old_root.children().back());
    for (const auto& c : old_root.components()) old_root.destroy_component(*c);
    run_destroys();
    in_frame_ = was_in_frame;

    scene_ = std::move(next);
    backend_->scene_loaded();
    log::write("scene " + name + " loaded");
    // A copy, because the builder may register a scene under its own name and so replace the
    // function while it runs.
    const SceneBuilder builder = it->second;
    builder(*scene_);
    // The scene is set up: what it shows is told before it is first drawn.
    tell_shown();
}

void Engine::set_screen_size(Vec2 size) {
    if (size == screen_) return;
    screen_ = size;
    for_each_component([&](Component& c) { c.on_screen_size_changed(size); });
}

void Engine::set_orientation(Orientation o) {
    if (orientation() == o) return;
    // When the backend returns false, the engine turns the screen itself: 1080 by 1920 becomes
    // 1920 by 1080.
    if (!backend_->request_orientation(o)) set_screen_size(Vec2{screen_.y, screen_.x});
}

void Engine::set_paused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for_each_component([&](Component& c) { c.on_application_pause(paused); });
}

void Engine::add_service_tick(std::string name, std::function<void()> tick) {
    for (auto& [n, t] : ticks_) {
        if (n == name) {
            t = std::move(tick);
            return;
        }
    }
    ticks_.emplace_back(std::move(name), std::move(tick));
}

void Engine::remove_service_tick(const std::string& name) {
    ticks_.erase(std::remove_if(ticks_.begin(), ticks_.end(),
                                [&](const auto& t) { return t.first == name; }),
                 ticks_.end());
}

void Engine::for_each_component(const std::function<void(Component&)>& fn) {
    std::vector<SceneObject*> objects;  // not the scratch list: fn may run a frame's walk
    collect_live(scene_->root(), objects);
    for (SceneObject* o : objects) {
        // By index with the size read afresh, since fn may add components and so move the vector's
        // storage.
        for (std::size_t i = 0; i < o->components().size(); ++i) {
            Component& c = *o->components()[i];
            if (c.created_ && !c.destroyed_) fn(c);
        }
    }
}

void Engine::queue_start(Component& c) {
    c.start_queued_ = true;
    start_queue_.push_back(&c);
}

// Takes ownership; the object stays in memory until the next run_destroys. A null pointer is
// ignored.
void Engine::defer_destroy(std::unique_ptr<SceneObject> object) {
    if (object) graveyard_.push_back(std::move(object));
}

void Engine::defer_destroy(Component& c) {
    dead_components_.push_back(&c);
}

// Answered by the next step that gets as far as drawing; paused steps leave it waiting.
Pending<PictureRef> Engine::capture_frame() {
    captures_.emplace_back();
    return captures_.back();
}

void Engine::note_shown(const SceneObject& object) {
    // Kept by id, since the object may be destroyed before tell_shown looks it up.
    shown_.push_back(object.id());
}

void Engine::tell_shown() {
    // Observers may show further objects; those are told in the same pass
    // (a few rounds at most, so a pair that shows each other cannot hang).
    std::vector<std::uint64_t> batch;
    std::vector<std::uint64_t> told;
    for (int round = 0; round < 8 && !shown_.empty(); ++round) {
        batch.clear();
        batch.swap(shown_);
        for (const std::uint64_t id : batch) {
            // Once per showing: shown, hidden and shown again in one frame
            // is one showing.
            if (std::find(told.begin(), told.end(), id) != told.end()) continue;
            told.push_back(id);
            SceneObject* o = find_object_by_id(id);
            if (o != nullptr && o->live() && o->scene() == scene_.get()) tell_show_observers(*o);
        }
    }
    // Whatever is still waiting after eight rounds is dropped, not carried into the next frame.
    shown_.clear();
}

void Engine::step() {
    in_frame_ = true;
    // A frame that began paused stays a paused frame even if the resume
    // arrives in its poll: the clock did not advance, so its steps wait.
    const bool began_paused = paused_;
    if (!began_paused) clock_.advance();

    // Iterates over a copy, so a tick may add or remove services; such a change counts from the
    // next frame.
    const auto ticks = ticks_;
    for (const auto& [name, tick] : ticks) tick();
    backend_->poll_events(*this);
    // The events are polled even while paused, or a resume sent through them could not arrive. A
    // pause that arrives in the poll also ends the frame here, before input and drawing.
    if (began_paused || paused_) {
        in_frame_ = false;
        return;
    }
    input_.process(*scene_, clock_);
    keyboard_.process();

    // Starts come before updates, so a component can get its first on_update in the frame it
    // starts. Layout comes after updates and scheduled work so that it places what they changed in
    // the same frame.
    run_starts();
    run_updates();
    scheduler_.run_due();
    run_layouts();
    tell_shown();
    run_destroys();
    if (load_requested_) {
        // Cleared first: a load_scene made by the builder is still inside the frame and must stand
        // as a new request for a later one.
        load_requested_ = false;
        const std::string name = std::move(pending_load_);
        pending_load_.clear();
        perform_load(name);
    }

    if (keyboard_.wants_text() != text_input_on_) {
        text_input_on_ = !text_input_on_;
        backend_->set_text_input(text_input_on_);
    }
    backend_->audio().update(clock_.time());
    build_draw_list(draw_list_);
    backend_->draw(draw_list_);
    if (!captures_.empty()) {
        // One read after drawing and before present serves every capture waiting.
        const auto frame = std::make_shared<const Picture>(backend_->read_frame(draw_list_));
        for (const auto& c : captures_) c.resolve(frame);
        captures_.clear();
    }
    backend_->present();
    in_frame_ = false;
}

void Engine::step_frames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) step();
}

void Engine::step_seconds(double seconds) {
    const std::int64_t target = clock_.first_frame_at(clock_.time() + seconds);
    while (clock_.frame() < target && !quit_) {
        const std::int64_t before = clock_.frame();
        step();
        if (clock_.frame() == before) break;  // paused: the clock stands still
    }
}

// The first frame that may have work to do. Anything queued makes it the next frame; otherwise it
// is the earlier of the scheduler's next due frame and the earliest update a component asks for.
// At frame 100, with 160 from the scheduler and an update due at 130, it gives 130.
std::int64_t Engine::next_due_frame() {
    const std::int64_t next = clock_.frame() + 1;
    if (paused_ || load_requested_ || !input_.idle() || keyboard_.has_queued() ||
        backend_->has_queued_events() || !graveyard_.empty() || !dead_components_.empty() ||
        !shown_.empty() || !captures_.empty())
        return next;
    // A queued component that is inactive does not hold the clock to single frames, since
    // run_starts would merely queue it again.
    for (Component* c : start_queue_) {
        if (!c->destroyed_ && !c->started_ && c->is_active_and_enabled()) return next;
    }
    std::int64_t due = scheduler_.next_due_frame();
    if (due == next) return next;
    const double now = clock_.time();
    std::vector<SceneObject*>& objects = walk_scratch_;
    objects.clear();
    collect_live(scene_->root(), objects);
    for (SceneObject* o : objects) {
        for (const auto& c : o->components()) {
            // The same test as in run_updates: a component that would not be updated there cannot
            // make a frame due.
            if (!c->started_ || !c->enabled_ || c->destroyed_ ||
                (c->type_ != nullptr && c->type_->no_update))
                continue;
            const double at = c->next_update_due(now);
            if (at <= now) return next;
            if (at == Component::not_due) continue;
            // first_frame_at leans early by its tolerance: never a frame late.
            due = std::min(due, std::max(next, clock_.first_frame_at(at)));
            if (due == next) return next;
        }
    }
    return due;
}

void Engine::step_to_next_due(std::int64_t last) {
    if (!backend_->real_time()) {
        const std::int64_t due = std::min(next_due_frame(), last);
        // A due frame of 130 at frame 100 skips to 129, and the step below advances to 130. The
        // cap at last keeps a long idle stretch from passing the caller's target.
        if (due > clock_.frame() + 1) {
            clock_.skip_to(due - 1);
            // The skipped frames' one lasting effect: the audio output's clock.
            backend_->audio().update(clock_.time());
        }
    }
    step();
}

void Engine::step_seconds_skipping_idle(double seconds) {
    const std::int64_t target = clock_.first_frame_at(clock_.time() + seconds);
    while (clock_.frame() < target && !quit_) {
        const std::int64_t before = clock_.frame();
        step_to_next_due(target);
        if (clock_.frame() == before) break;  // paused: the clock stands still
    }
}

void Engine::run() {
    while (!quit_) {
        step();
        backend_->wait_for_next_frame();
    }
}

void Engine::run_starts() {
    std::vector<Component*> queued;
    queued.swap(start_queue_);
    for (Component* c : queued) {
        if (c->destroyed_ || c->started_) {
            c->start_queued_ = false;
            continue;
        }
        // Created in frame 10, a component starts in frame 11 at the earliest. An inactive one
        // stays queued until it is active.
        if (c->created_frame_ >= clock_.frame() || !c->is_active_and_enabled()) {
            start_queue_.push_back(c);
            continue;
        }
        c->start_queued_ = false;
        c->started_ = true;
        c->on_start();
    }
}

void Engine::run_updates() {
    update_list_.clear();
    std::vector<SceneObject*>& objects = walk_scratch_;
    objects.clear();
    collect_live(scene_->root(), objects);
    for (SceneObject* o : objects) {
        for (const auto& c : o->components()) {
            if (c->started_ && c->enabled_ && !c->destroyed_ &&
                (c->type_ == nullptr || !c->type_->no_update))
                update_list_.push_back(c.get());
        }
    }
    for (Component* c : update_list_) {
        // Asked again here, because an earlier update in the list may have switched this one off.
        if (c->is_active_and_enabled()) c->on_update();
    }
}

// Placing children may change sizes that other layouts or handlers depend on, so passes repeat
// until none places anything, four at most.
void Engine::run_layouts() {
    std::vector<SceneObject*>& objects = walk_scratch_;
    for (int pass = 0; pass < 4; ++pass) {
        objects.clear();
        collect_live(scene_->root(), objects);
        // Sizes from the parent's size seen just before (parents come first),
        // until a size notification runs: it may resize anything, so from
        // then on each size is asked of the tree.
        sizes_scratch_.resize(objects.size());
        bool notified = false;
        for (std::size_t k = 0; k < objects.size(); ++k) {
            SceneObject* o = objects[k];
            Vec2 size;
            if (notified || k == 0) {
                size = o->rect().size();
            } else {
                size = o->rect().size_in(sizes_scratch_[o->walk_parent_]);
            }
            sizes_scratch_[k] = size;
            // A size seen for the first time is recorded without a notification.
            const bool changed = o->has_size_ && !(size == o->last_size_);
            o->last_size_ = size;
            o->has_size_ = true;
            if (!changed) continue;
            for (std::size_t i = 0; i < o->components().size(); ++i) {
                Component& c = *o->components()[i];
                if (c.is_active_and_enabled()) {
                    notified = true;
                    c.on_rect_size_changed();
                }
            }
        }
        bool placed = false;
        for (SceneObject* o : objects) {
            for (const auto& c : o->components()) {
                if ((roles_of(*c) & role_layout) == 0 || !c->is_active_and_enabled()) continue;
                // update_layout stands on the left of the ||, so it runs even once placed is true.
                placed = static_cast<LayoutGroup*>(c.get())->update_layout() || placed;
            }
        }
        if (!placed) break;
    }
}

// Loops until both queues are empty, since an on_destroyed may destroy more. Dead components go
// first, while the objects that own them still exist.
void Engine::run_destroys() {
    while (!dead_components_.empty() || !graveyard_.empty()) {
        // The start queue holds bare pointers, so destroyed components must leave it before they
        // are freed.
        start_queue_.erase(std::remove_if(start_queue_.begin(), start_queue_.end(),
                                          [](Component* c) { return c->destroyed_; }),
                           start_queue_.end());
        std::vector<Component*> components;
        components.swap(dead_components_);
        for (Component* c : components) {
            if (c->created_) c->on_destroyed();
            auto& list = c->object_->components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [&](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<std::unique_ptr<SceneObject>> objects;
        objects.swap(graveyard_);
        for (auto& root : objects) {
            // The whole tree hears on_destroyed, parents before children, before any of it is
            // freed, so a handler can still reach the other objects in it.
            std::vector<SceneObject*> order;
            auto walk = [&](auto& self, SceneObject& o) -> void {
                order.push_back(&o);
                for (const auto& ch : o.children()) self(self, *ch);
            };
            walk(walk, *root);
            for (SceneObject* o : order) {
                for (std::size_t i = 0; i < o->components().size(); ++i) {
                    Component& c = *o->components()[i];
                    if (c.created_) c.on_destroyed();
                }
            }
        }
        start_queue_.erase(std::remove_if(start_queue_.begin(), start_queue_.end(),
                                          [](Component* c) { return c->destroyed_; }),
                           start_queue_.end());
        objects.clear();
    }
}

void Engine::build_draw_list(DrawList& out) const {
    out.items.clear();
    out.screen_size = screen_;
    // Each object's rect and transform from its parent's, as the walk goes
    // down, instead of asking up the tree for every object.
    auto visit = [&](auto& self, const SceneObject& o, const Affine& world, const Rect& rect,
                     float parent_alpha, const Clip& parent_clip) -> void {
        // A group's alpha and a clip act on the object that carries them as well as on its
        // children, whatever the order of its components. Alphas multiply: 0.5 inside 0.5 gives
        // 0.25.
        float alpha = parent_alpha;
        Clip clip = parent_clip;
        const Image* image = nullptr;
        const Text* text = nullptr;
        for (const auto& c : o.components()) {
            const std::uint8_t roles = roles_of(*c);
            if (roles == 0 || !c->enabled_ || c->destroyed_) continue;
            if ((roles & role_group) != 0) {
                alpha *= static_cast<const GroupTransparency*>(c.get())->alpha;
            } else if ((roles & role_image) != 0) {
                if (image == nullptr) image = static_cast<const Image*>(c.get());
            } else if ((roles & role_text) != 0) {
                if (text == nullptr) text = static_cast<const Text*>(c.get());
            } else if ((roles & role_clip) != 0) {
                clip = clip.within(world, rect);
            }
        }
        if (image != nullptr || text != nullptr) {
            out.items.push_back(
                DrawItem{&o, world, rect, alpha, image, text, clip.active, clip.box});
        }
        const Vec2 size = rect.size();
        // Children come after their parent and so draw over it, later siblings over earlier ones.
        for (const auto& child : o.children()) {
            if (!child->live()) continue;
            const RectTransform& r = child->rect();
            self(self, *child, world * r.local_to_parent_in(rect), r.local_rect_in(size), alpha,
                 clip);
        }
    };
    const SceneObject& root = scene_->root();
    if (!root.live()) return;
    visit(visit, root, root.rect().local_to_parent(), root.rect().local_rect(), 1.0f, Clip{});
}

}  // namespace platform
