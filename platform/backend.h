#pragma once
// What the engine needs from the machine: events in, pictures out, sound.
// The headless backend does nothing visible; the window backend polls the
// OS into the engine's event sink, draws the draw list in order and plays
// sound. Game code never sees which backend runs it.
#include <array>
#include <string_view>
#include <vector>

#include "platform/audio.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/keyboard.h"
#include "platform/picture.h"

namespace platform {

class SceneObject;
class Image;
class Text;

enum class Orientation { portrait, landscape };

// One object to draw, in child order (later items are drawn on top).
struct DrawItem {
    const SceneObject* object = nullptr;
    Affine world;     // own space (origin at the pivot) to world (logical screen, y up)
    Rect local_rect;  // the object's rect in its own space
    float alpha = 1;  // product of the group transparencies above and on it
    const Image* image = nullptr;  // null when the object has no enabled image
    const Text* text = nullptr;    // null when the object has no enabled text
    // When clipped, nothing is drawn outside clip (world coordinates).
    bool clipped = false;
    Rect clip;
};

// Lower-left, upper-left, upper-right, lower-right corners on screen.
inline std::array<Vec2, 4> world_corners(const DrawItem& item) {
    const Rect& r = item.local_rect;
    return {item.world.apply(r.min), item.world.apply(Vec2{r.min.x, r.max.y}),
            item.world.apply(r.max), item.world.apply(Vec2{r.max.x, r.min.y})};
}

struct DrawList {
    Vec2 screen_size;
    std::vector<DrawItem> items;
};

// How a backend talks to the engine while it polls.
class BackendEvents {
  public:
    virtual ~BackendEvents() = default;
    virtual void pointer_event(const PointerEvent& e) = 0;
    // Text typed or pasted (UTF-8), and editing keys, for the focused entry.
    virtual void text_typed(std::string_view /*utf8*/) {}
    virtual void key_pressed(Key /*key*/) {}
    virtual void screen_resized(Vec2 logical_size) = 0;
    virtual void application_paused(bool paused) = 0;
    virtual void quit_requested() = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;
    // Logical screen size (the window's size divided by its display scale).
    virtual Vec2 screen_size() const = 0;
    // Asks for an orientation; a backend that can rotate answers true and
    // reports the new size through screen_resized. False: the engine swaps
    // the logical width and height itself.
    virtual bool request_orientation(Orientation) { return false; }
    // The input phase: OS events to the engine.
    virtual void poll_events(BackendEvents& events) = 0;
    virtual void draw(const DrawList& list) = 0;
    virtual void present() = 0;
    virtual AudioOutput& audio() = 0;
    // Frame pacing for real-time backends (a frame-rate cap without vsync).
    virtual void wait_for_next_frame() {}
    // A backend that shows frames as real time passes: its frames are never
    // skipped.
    virtual bool real_time() const { return false; }
    // Events queued for the next input phase.
    virtual bool has_queued_events() const { return false; }
    // Pictures kept as their files that the game will soon draw: a backend
    // that draws them may read them ahead, off the main thread and after its
    // first frame.
    virtual void prepare_pictures(const std::vector<PictureRef>& /*pictures*/) {}
    // A scene is being loaded (the last one is gone, the new one not yet
    // built): what only the last scene showed may be let go.
    virtual void scene_loaded() {}
    // On while a text entry has the focus: the window takes text input (and
    // a phone shows its keyboard).
    virtual void set_text_input(bool /*on*/) {}
    // The width of `content` set in the style of `style` (its font size,
    // weight and rich-text setting), in the text's own units, as it would be
    // drawn. The headless backend estimates it: half the font size per
    // character shown, and a sprite as two characters.
    virtual float text_width(const Text& style, std::string_view content) const;
    // Dots per inch of the logical screen (logical units to an inch), 0 when
    // the machine cannot tell.
    virtual float dots_per_inch() const { return 0; }
    // The frame just drawn from `list`, opaque RGBA with row 0 at the top, in
    // the backend's own pixels. Without a screen (the headless backend, and
    // this default) it is painted at the logical size from the list alone:
    // each image's rectangle in its colour, or its picture when the pixels
    // are in memory, under its clip; texts are left out.
    virtual Picture read_frame(const DrawList& list);
};

}  // namespace platform
