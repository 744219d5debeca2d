#pragma once
// The engine: owns the clock, the timed-work scheduler, the current scene,
// input and the backend, and runs frames. One frame, in order:
//   1. input: service ticks (e.g. the HTTP client's poll), backend events,
//      pointer gestures, then typed text and keys for the focused entry
//   2. start steps of components created in an earlier frame
//   3. per-frame steps
//   4. due repeating calls and routines (in the order they fell due; ties in
//      the order they were scheduled), and routines whose Pending is ready
//   5. layouts (and rect-size notifications), then the objects shown in
//      the frame are handed to the show observers (platform/shown.h)
//   6. deferred destroys, then a requested scene load
//   7. drawing and present
// While paused, a frame only runs the service ticks and the backend's events,
// and the game clock stands still.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/pending.h"
#include "platform/picture.h"
#include "platform/scene.h"
#include "platform/scheduler.h"

namespace platform {

class Engine : public BackendEvents {
  public:
    // Headless when no backend is given.
    explicit Engine(std::unique_ptr<Backend> backend = nullptr, double step_seconds = 1.0 / 60.0);
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine most recently made and still alive (null if none).
    static Engine* current();

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    Input& input() { return input_; }
    Keyboard& keyboard() { return keyboard_; }
    Backend& backend() { return *backend_; }
    AudioOutput& audio() { return backend_->audio(); }

    // Scenes. Before any load the engine has an empty scene named "".
    void register_scene(std::string name, SceneBuilder builder);
    // Asked during a frame: done at the end of it. Asked between frames: at once.
    void load_scene(std::string name);
    Scene& scene() { return *scene_; }
    const std::string& pending_scene_load() const { return pending_load_; }

    // The logical screen. Setting it resizes every root canvas and tells the
    // components (on_screen_size_changed) at once.
    Vec2 screen_size() const { return screen_; }
    void set_screen_size(Vec2 size);
    Orientation orientation() const {
        // A square screen counts as portrait, as the table's layout reads it.
        return screen_.x > screen_.y ? Orientation::landscape : Orientation::portrait;
    }
    void set_orientation(Orientation o);

    // Called at every input phase, in the order added; a name replaces.
    void add_service_tick(std::string name, std::function<void()> tick);
    void remove_service_tick(const std::string& name);

    void step();
    void step_frames(std::int64_t frames);
    // Runs frames until the clock has advanced by at least seconds.
    void step_seconds(double seconds);
    // Headless runs that opt in skip the frames in which nothing is due. The
    // next frame in which anything can happen: a routine's wait ends, a
    // call fires, a component starts or its update is due (next_update_due),
    // input is queued or the pointer is held, a scene load is asked; every
    // frame while a routine waits for a reply or the game is paused. At
    // least the next frame.
    std::int64_t next_due_frame();
    // Steps the next frame in which anything is due, and none later than
    // frame `last`: the clock jumps over the idle frames before it. All that
    // runs, runs in the frames and in the order in which stepping every frame
    // runs it; only service ticks and drawing are left out of the skipped
    // frames. A real-time backend (the window) steps one frame.
    void step_to_next_due(std::int64_t last);
    // step_seconds over the frames due only.
    void step_seconds_skipping_idle(double seconds);
    // The app's loop: frames until quit.
    void run();
    void quit() { quit_ = true; }
    bool quitting() const { return quit_; }
    bool in_frame() const { return in_frame_; }

    // The picture of the frame drawn next (asked during a frame: this
    // frame's, once it is drawn), as the backend reads it (read_frame). A
    // paused frame draws nothing: the picture waits for the next drawn one.
    Pending<PictureRef> capture_frame();

    bool paused() const { return paused_; }
    void set_paused(bool paused);

    // BackendEvents.
    void pointer_event(const PointerEvent& e) override { input_.queue(e); }
    void text_typed(std::string_view utf8) override { keyboard_.type(utf8); }
    void key_pressed(Key key) override { keyboard_.press(key); }
    void screen_resized(Vec2 logical_size) override { set_screen_size(logical_size); }
    void application_paused(bool paused) override { set_paused(paused); }
    void quit_requested() override { quit(); }

    // Internals used by scene objects and components.
    void queue_start(Component& c);
    void defer_destroy(std::unique_ptr<SceneObject> object);
    void defer_destroy(Component& c);
    void build_draw_list(DrawList& out) const;
    // An object went live: the show observers hear of it later (shown.h).
    void note_shown(const SceneObject& object);

  private:
    void run_starts();
    void run_updates();
    void run_layouts();
    void run_destroys();
    void tell_shown();
    void perform_load(const std::string& name);
    void for_each_component(const std::function<void(Component&)>& fn);
    static void collect_live(SceneObject& root, std::vector<SceneObject*>& out);
    enum : std::uint8_t {
        role_image = 1,
        role_text = 2,
        role_group = 4,
        role_clip = 8,
        role_layout = 16,
    };
    static std::uint8_t roles_of(const Component& c);

    std::unique_ptr<Backend> backend_;
    Clock clock_;
    Scheduler scheduler_;
    Input input_;
    Keyboard keyboard_;
    bool text_input_on_ = false;  // as last told to the backend
    Vec2 screen_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> scene_;
    std::string pending_load_;
    bool load_requested_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> ticks_;
    std::vector<Component*> start_queue_;
    std::vector<Component*> update_list_;
    std::vector<std::unique_ptr<SceneObject>> graveyard_;
    std::vector<Component*> dead_components_;
    std::vector<std::uint64_t> shown_;  // objects gone live, not yet told
    std::vector<Pending<PictureRef>> captures_;
    DrawList draw_list_;
    std::vector<SceneObject*> walk_scratch_;
    std::vector<Vec2> sizes_scratch_;
    bool in_frame_ = false;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace platform
