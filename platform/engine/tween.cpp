/*
 * Moves one property of a scene object towards a value over time. The functions in namespace tween
 * go through start(), which stores a TweenState in the object's Tweener and adds that component on
 * first use. The Tweener's on_update() then computes a value per frame from the clock and writes
 * it to the object until the tween is over. A Tween handle carries two ids and no pointer, so its
 * calls look the state up afresh and do nothing once it is gone.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/group.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace platform {

namespace {

// One counter serves all objects and starts at 1, so a handle to an ended tween does not match a
// later one.
std::uint64_t next_tween_id = 1;

struct TweenState {
    std::uint64_t id = 0;
    TweenProperty property = TweenProperty::scale;
    Vec2 target;  // for a rotation: the turn, added to the start
    Vec2 start;   // read when the tween begins
    bool begun = false;
    double begin_at = 0;  // clock time: asked at + delay
    // Kept apart from begin_at so that a delay counts from the request, and setting it twice
    // replaces it instead of adding up.
    double asked_at = 0;
    double seconds = 0;
    Ease curve = Ease::linear;
    int round_trips = -1;  // -1: once; 0: ping-pong for ever
    std::function<void()> done;
    // Only compared with the object's components, never dereferenced, so it may outlast the group
    // it points to.
    const GroupTransparency* group = nullptr;
};

// The tweens of one object, driven by its per-frame step. Never cloned with
// its object: a copy of a moving object does not move.
class Tweener : public Component {
  public:
    Tweener() = default;
    Tweener(const Tweener&) = delete;

    std::vector<TweenState> tweens;

    // The pointer holds only until the vector next grows or shrinks.
    TweenState* find(std::uint64_t id) {
        for (TweenState& t : tweens) {
            if (t.id == id) return &t;
        }
        return nullptr;
    }
    void remove(std::uint64_t id) {
        tweens.erase(std::remove_if(tweens.begin(), tweens.end(),
                                    [&](const TweenState& t) { return t.id == id; }),
                     tweens.end());
    }

  protected:
    void on_update() override;
    void on_disabled() override;
    // The earliest begin time decides. With one tween due at 5.0 and now at 3.0 this gives 4.999;
    // once a tween has begun it gives now.
    double next_update_due(double now) const override {
        double first = not_due;
        for (const TweenState& t : tweens) first = std::min(first, t.begin_at);
        // A little early for a delayed start: from there every frame is asked.
        return first <= now ? now : first - 1e-3;
    }

  private:
    GroupTransparency* group_of(const TweenState& t) const;
    Vec2 read(const TweenState& t) const;
    void write(const TweenState& t, Vec2 v);
    // The value at share e of the way (e from the curve).
    void apply(const TweenState& t, float e);
    // Where the tween rests once it is over.
    void settle(TweenState& t);
};

GroupTransparency* Tweener::group_of(const TweenState& t) const {
    for (GroupTransparency* g : object().get_components<GroupTransparency>()) {
        if (g == t.group) return g;
    }
    return nullptr;
}

// Properties with a single number travel in x, with y left at 0; write() must unpack them the same
// way.
Vec2 Tweener::read(const TweenState& t) const {
    const RectTransform& r = object().rect();
    switch (t.property) {
        case TweenProperty::scale:
            return r.local_scale;
        case TweenProperty::rotation:
            return {r.rotation, 0};
        case TweenProperty::anchored_x:
            return {r.anchored_position.x, 0};
        case TweenProperty::anchored_y:
            return {r.anchored_position.y, 0};
        case TweenProperty::group_alpha: {
            const GroupTransparency* g = group_of(t);
            // When the group is no longer on the object the read gives full opacity, and write()
            // skips it.
            return {g != nullptr ? g->alpha : 1.0f, 0};
        }
    }
    return {};
}

void Tweener::write(const TweenState& t, Vec2 v) {
    RectTransform& r = object().rect();
    switch (t.property) {
        case TweenProperty::scale:
            r.local_scale = v;
            break;
        case TweenProperty::rotation:
            r.rotation = v.x;
            break;
        case TweenProperty::anchored_x:
            r.anchored_position.x = v.x;
            break;
        case TweenProperty::anchored_y:
            r.anchored_position.y = v.x;
            break;
        case TweenProperty::group_alpha:
            if (GroupTransparency* g = group_of(t)) g->alpha = v.x;
            break;
    }
}

void Tweener::apply(const TweenState& t, float e) {
    // A rotation is relative: from 30 with a turn of 90 the end is 120, and e = 0.5 writes 75.
    const Vec2 end = t.property == TweenProperty::rotation ? t.start + t.target : t.target;
    write(t, t.start + (end - t.start) * e);
}

void Tweener::settle(TweenState& t) {
    // A tween still in its delay has no start yet, and the sum in apply() needs one.
    if (!t.begun) {
        t.start = read(t);
        t.begun = true;
    }
    // A ping-pong rests at its start value, even an endless one; a one-way tween rests at its end.
    apply(t, t.round_trips >= 0 ? 0.0f : ease(t.curve, 1.0f));
}

void Tweener::on_update() {
    const double now = time();
    std::vector<std::function<void()>> finished;
    std::vector<std::uint64_t> ended;
    for (TweenState& t : tweens) {
        if (now + 1e-9 < t.begin_at) continue;
        if (!t.begun) {
            t.start = read(t);
            t.begun = true;
        }
        // Progress counts legs, not the whole run. With no duration it is huge, so a one-way tween
        // ends in its first step.
        const double progress = t.seconds > 0 ? (now - t.begin_at) / t.seconds : 1e30;
        bool over = false;
        float p = 0;
        if (t.round_trips < 0) {
            over = progress >= 1 - 1e-9;
            p = over ? 1.0f : static_cast<float>(progress);
        } else {
            // One round trip is two legs, each lasting t.seconds: 2 trips at 0.5 s end at progress
            // 4, after 2 s.
            const double legs = 2.0 * t.round_trips;
            if (t.round_trips > 0 && progress >= legs - 1e-9) {
                over = true;
                p = 0;
            } else {
                const double leg = std::floor(progress);
                const auto within = static_cast<float>(progress - leg);
                // Even legs run forward and odd ones back: progress 1.25 is leg 1 with 0.25 within
                // it, so p is 0.75.
                p = static_cast<long long>(leg) % 2 == 0 ? within : 1.0f - within;
            }
        }
        // The last step of a ping-pong bypasses the curve to land exactly on the start value.
        apply(t, over && t.round_trips >= 0 ? 0.0f : ease(t.curve, p));
        if (over) {
            ended.push_back(t.id);
            if (t.done) finished.push_back(std::move(t.done));
        }
    }
    for (std::uint64_t id : ended) remove(id);
    // Callbacks run last, from a local list, because one may start or cancel tweens on this same
    // object and so change the vector. By then running() is already false for the ended tweens.
    for (auto& done : finished) done();
}

// Tweens jump to their resting value instead of freezing midway, and their done callbacks are
// dropped uncalled.
void Tweener::on_disabled() {
    if (!object().destroyed()) {
        for (TweenState& t : tweens) settle(t);
    }
    tweens.clear();
}

Tweener* tweener_of(const SceneObject& object) {
    return object.get_component<Tweener>();
}

Tween start(SceneObject& object, TweenProperty property, Vec2 target, double seconds,
            const GroupTransparency* group = nullptr) {
    if (!object.live() || object.engine() == nullptr) {
        log::write("tween of " + object.name() + " ignored: the object is not active in a scene");
        return {};
    }
    Tweener* tweener = tweener_of(object);
    if (tweener == nullptr) tweener = &object.add_component<Tweener>();
    for (const TweenState& t : tweener->tweens) {
        // An object has at most one tween per property. The old one goes without settling or
        // calling done, and the new one starts from the value reached so far. The loop must stop
        // here, since the erase shifts the elements under t.
        if (t.property == property) {
            tweener->remove(t.id);
            break;
        }
    }
    TweenState t;
    t.id = next_tween_id++;
    t.property = property;
    t.target = target;
    t.asked_at = tweener->time();
    t.begin_at = t.asked_at;
    t.seconds = std::max(0.0, seconds);
    t.group = group;
    tweener->tweens.push_back(std::move(t));
    return Tween(object.id(), tweener->tweens.back().id);
}

TweenState* state_of(std::uint64_t object, std::uint64_t id) {
    SceneObject* o = find_object_by_id(object);
    if (o == nullptr) return nullptr;
    Tweener* tweener = tweener_of(*o);
    return tweener != nullptr ? tweener->find(id) : nullptr;
}

}  // namespace

Tween& Tween::ease(Ease curve) {
    if (TweenState* t = state_of(object_, id_)) t->curve = curve;
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Once the start value has been read, a delay no longer has any effect.
    if (TweenState* t = state_of(object_, id_); t != nullptr && !t->begun) {
        t->begin_at = t->asked_at + std::max(0.0, seconds);
    }
    return *this;
}

Tween& Tween::ping_pong(int round_trips) {
    // Zero or less means for ever, so a call here cannot turn a ping-pong back into a one-way
    // tween.
    if (TweenState* t = state_of(object_, id_)) t->round_trips = std::max(0, round_trips);
    return *this;
}

Tween& Tween::on_complete(std::function<void()> done) {
    if (TweenState* t = state_of(object_, id_)) t->done = std::move(done);
    return *this;
}

bool Tween::running() const {
    return state_of(object_, id_) != nullptr;
}

// The property stays at its current value and done is not called; cancel_all() acts alike.
void Tween::cancel() {
    SceneObject* o = find_object_by_id(object_);
    if (o == nullptr) return;
    if (Tweener* tweener = tweener_of(*o)) tweener->remove(id_);
}

namespace tween {

Tween scale_to(SceneObject& object, Vec2 to, double seconds) {
    return start(object, TweenProperty::scale, to, seconds);
}

Tween rotate_by(SceneObject& object, float degrees, double seconds) {
    return start(object, TweenProperty::rotation, Vec2{degrees, 0}, seconds);
}

Tween move_x_to(SceneObject& object, float to, double seconds) {
    return start(object, TweenProperty::anchored_x, Vec2{to, 0}, seconds);
}

Tween move_y_to(SceneObject& object, float to, double seconds) {
    return start(object, TweenProperty::anchored_y, Vec2{to, 0}, seconds);
}

Tween fade_to(GroupTransparency& group, float to, double seconds) {
    return start(group.object(), TweenProperty::group_alpha, Vec2{to, 0}, seconds, &group);
}

void cancel_all(SceneObject& object) {
    if (Tweener* tweener = tweener_of(object)) tweener->tweens.clear();
}

// Tweens still waiting out their delay count too.
int running_count(const SceneObject& object) {
    const Tweener* tweener = tweener_of(object);
    return tweener != nullptr ? static_cast<int>(tweener->tweens.size()) : 0;
}

}  // namespace tween
}  // namespace platform
