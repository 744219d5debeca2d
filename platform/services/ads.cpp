/*
 * Imitates an ad service on a desktop: a load ends after a set delay, or at once when there is no
 * engine, and a plain grey strip stands where a banner would be. Loading a banner and displaying
 * it are separate requests, and the strip appears once both have happened, in either order. An
 * interstitial has to be loaded before each showing, which is just a run of events. The functions
 * share one State, whose failure codes decide whether a step ends in its success or its failure
 * event.
 */
#include "platform/ads.h"

#include <string>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/reset.h"
#include "platform/scene.h"

namespace platform::ads {
namespace {

enum class Interstitial { none, loading, ready };

struct State {
    bool initialized = false;
    int initializations = 0;
    bool banner_loading = false;
    bool banner_loaded = false;
    // Set by display_banner() and cleared by hide_banner(), but untouched by a load, so a display
    // asked for too early takes effect when the load ends.
    bool display_wanted = false;
    BannerPosition position = BannerPosition::top;
    bool paused = false;
    Interstitial interstitial = Interstitial::none;
    // A code of 0 lets the step succeed; any other value is logged and passed to the matching
    // failure event.
    Failures failures;
    ObjectHandle stand_in;
};

State& state() {
    static State s;
    return s;
}

Events& event_lists() {
    static Events e;
    return e;
}

// A reset assigns into the two statics, so a reference got from events() stays valid while what
// was registered in it is gone.
[[maybe_unused]] const bool hook = [] {
    register_reset_hook("ads", [] {
        state() = State{};
        event_lists() = Events{};
    });
    return true;
}();

// The height is 50 at 160 dots per inch and grows with the density: 320 gives 320 / 160 * 50 =
// 100. A density of zero or less gives 0.
float strip_height(const Engine& engine) {
    const float dpi = const_cast<Engine&>(engine).backend().dots_per_inch();
    return dpi > 0 ? dpi / 160.0f * 50.0f : 0.0f;
}

// The banner's strip, on an object that outlives scene changes; its timers
// run while the strip is hidden, and while shown it stays drawn last.
class AdStandIn : public Component {
  public:
    AdStandIn() = default;
    AdStandIn(const AdStandIn&) = delete;

    void place() {
        Engine* e = engine();
        if (e == nullptr) return;
        RectTransform& r = object().rect();
        const bool top = state().position == BannerPosition::top;
        r.set_anchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
        r.pivot = {0.5f, top ? 1.0f : 0.0f};
        r.anchored_position = {0, 0};
        r.size_delta = {0, strip_height(*e)};
        // Reorders only when needed: index 2 among 5 children gives 3 != 5 and moves the strip,
        // index 4 gives 5 == 5 and leaves it.
        if (object().parent() != nullptr &&
            object().sibling_index() + 1 != static_cast<int>(object().parent()->child_count()))
            object().set_as_last_sibling();
    }

  protected:
    void on_update() override { place(); }
};

// Creates the strip at first need, and again if the stored handle no longer yields an object.
// Returns null when no engine is current.
AdStandIn* stand_in() {
    State& s = state();
    if (SceneObject* o = s.stand_in.get()) return o->get_component<AdStandIn>();
    Engine* e = Engine::current();
    if (e == nullptr) return nullptr;
    SceneObject& o = e->scene().create("ad_banner");
    o.set_survives_scene_load(true);
    o.set_active(false);
    auto& strip = o.add_component<Image>();
    strip.color = {0.16f, 0.16f, 0.17f, 1};
    AdStandIn& a = o.add_component<AdStandIn>();
    s.stand_in = &o;
    return &a;
}

void show_strip(bool shown) {
    State& s = state();
    SceneObject* o = s.stand_in.get();
    if (o == nullptr) return;
    if (shown) o->get_component<AdStandIn>()->place();
    o->set_active(shown);
}

// Without an engine there is no timer, so done() runs inside this call. Callers must set their
// loading state first; set afterwards, it would overwrite the result.
void after_load(const char* name, void (*done)()) {
    if (AdStandIn* a = stand_in()) {
        a->call_after(name, load_seconds, done);
    } else {
        done();
    }
}

void banner_load_done() {
    State& s = state();
    s.banner_loading = false;
    // The code is read when the load ends, so set_failures() still counts while a load is under
    // way.
    if (s.failures.banner_load != 0) {
        log::write("ads: the banner did not load (error " + std::to_string(s.failures.banner_load) +
                   ")");
        event_lists().banner_load_failed.call(s.failures.banner_load);
        return;
    }
    s.banner_loaded = true;
    log::write("ads: banner loaded");
    // Only a display still wanted shows it: a hide since the request stands.
    if (s.display_wanted) show_strip(true);
    event_lists().banner_loaded.call();
}

void interstitial_load_done() {
    State& s = state();
    if (s.failures.interstitial_load != 0) {
        s.interstitial = Interstitial::none;
        log::write("ads: the interstitial did not load (error " +
                   std::to_string(s.failures.interstitial_load) + ")");
        event_lists().interstitial_load_failed.call(s.failures.interstitial_load);
        return;
    }
    s.interstitial = Interstitial::ready;
    log::write("ads: interstitial ready");
    event_lists().interstitial_ready.call();
}

}  // namespace

Events& events() {
    return event_lists();
}

void initialize(std::string_view app_key, const std::vector<AdUnit>& units) {
    State& s = state();
    s.initialized = true;
    ++s.initializations;
    std::string names;
    for (AdUnit u : units) {
        if (!names.empty()) names += ", ";
        names += u == AdUnit::interstitial ? "interstitial" : "banner";
    }
    log::write("ads: initialised (application key of " + std::to_string(app_key.size()) +
               " characters; units: " + names + ")");
}

bool initialized() {
    return state().initialized;
}

int initializations() {
    return state().initializations;
}

void load_banner(BannerSize, BannerPosition position) {
    State& s = state();
    s.position = position;
    log::write(std::string("ads: banner asked for at the ") +
               (position == BannerPosition::top ? "top" : "bottom"));
    s.banner_loading = true;
    s.banner_loaded = false;
    after_load("banner", &banner_load_done);
}

void display_banner() {
    State& s = state();
    s.display_wanted = true;
    log::write("ads: banner display asked for");
    if (s.banner_loaded) show_strip(true);
}

// banner_loaded is kept, so a later display_banner() shows the strip without another load.
void hide_banner() {
    State& s = state();
    s.display_wanted = false;
    show_strip(false);
}

void distruggi_banner() {
    log::write("Banner hide");
    hide_banner();
}

bool banner_shown() {
    const SceneObject* o = state().stand_in.get();
    return o != nullptr && o->active();
}

float banner_height() {
    const SceneObject* o = state().stand_in.get();
    return o != nullptr && o->active() ? o->rect().size().y : 0.0f;
}

void set_paused(bool paused) {
    state().paused = paused;
    log::write(paused ? "ads: app paused" : "ads: app resumed");
}

bool paused() {
    return state().paused;
}

void load_interstitial() {
    State& s = state();
    log::write("ads: interstitial asked for");
    // A second request during a load is dropped. One made while an interstitial is ready starts
    // over, and interstitial_loaded() is false until that load ends.
    if (s.interstitial == Interstitial::loading) return;
    s.interstitial = Interstitial::loading;
    after_load("interstitial", &interstitial_load_done);
}

bool interstitial_loaded() {
    return state().interstitial == Interstitial::ready;
}

bool show_interstitial() {
    State& s = state();
    if (s.interstitial != Interstitial::ready) {
        log::write("ads: no interstitial loaded");
        return false;
    }
    // Used up before the outcome is known and before any event fires, so a failed showing also
    // needs a new load, and a listener may call load_interstitial() without its state being
    // overwritten.
    s.interstitial = Interstitial::none;
    if (s.failures.interstitial_show != 0) {
        log::write("ads: the interstitial did not show (error " +
                   std::to_string(s.failures.interstitial_show) + ")");
        event_lists().interstitial_show_failed.call(s.failures.interstitial_show);
        return false;
    }
    log::write("ads: interstitial shown (nothing to draw on a desktop)");
    event_lists().interstitial_shown.call();
    event_lists().interstitial_opened.call();
    event_lists().interstitial_closed.call();
    return true;
}

void set_failures(Failures failures) {
    state().failures = failures;
}

}  // namespace platform::ads
