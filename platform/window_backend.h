#pragma once
// The desktop (and later Android) backend: an SDL2 window on the logical
// screen, drawn with SDL's renderer, text by SDL2_ttf, sound by SDL2_mixer.
//
// The logical screen is the window's size divided by a display scale, by
// default the factor at which a 1080x1920 portrait screen fits the usable
// display; widening the window past its height makes the screen landscape.
//
//   auto window = platform::WindowBackend::create();
//   if (!window) return 1;              // "no display: ..." is in the log
//   platform::WindowBackend* view = window.get();
//   platform::Engine engine(std::move(window));
//   ... engine.run();                   // until the window is closed
//   view->save_screenshot("shot.png");  // the last drawn frame (keep_frames)
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/picture.h"

namespace platform {

struct WindowOptions {
    std::string title = "Burraco";
    // The screen the default display scale fits onto the usable display.
    Vec2 design_screen{1080, 1920};
    // Pixels per logical unit; 0 picks the fitting scale described above.
    float display_scale = 0;
    // The first logical size of the window; zero: design_screen.
    Vec2 logical_size{0, 0};
    bool vsync = true;
    // The simulation's step: frames are paced to it, and a frame that runs
    // late skips its drawing so game time keeps up with real time.
    double frame_seconds = 1.0 / 60.0;
    std::string font_folder = "/usr/share/fonts/truetype/dejavu";
    bool sound = true;
    // Keep each drawn frame readable for screenshot(): frames are then drawn
    // into a full-screen texture and copied to the window, which costs a
    // copy per frame and the texture's memory; otherwise they are drawn
    // straight to the window.
    bool keep_frames = false;
};

struct WindowState;

class WindowBackend : public Backend {
  public:
    // Null, with one log line, when there is no display to open a window on
    // ("no display: ...") or the window cannot be made.
    static std::unique_ptr<WindowBackend> create(const WindowOptions& options = {});
    ~WindowBackend() override;
    WindowBackend(const WindowBackend&) = delete;
    WindowBackend& operator=(const WindowBackend&) = delete;

    Vec2 screen_size() const override;
    // Resizes the window to the swapped logical size; the new size reaches
    // the engine at the next input phase.
    bool request_orientation(Orientation o) override;
    void poll_events(BackendEvents& events) override;
    void draw(const DrawList& list) override;
    void present() override;
    AudioOutput& audio() override;
    void wait_for_next_frame() override;
    bool real_time() const override { return true; }
    void prepare_pictures(const std::vector<PictureRef>& pictures) override;
    void scene_loaded() override;
    void set_text_input(bool on) override;
    float text_width(const Text& style, std::string_view content) const override;
    // The display's dots per inch over the display scale; a display that
    // does not tell counts as a desktop monitor's 96.
    float dots_per_inch() const override;
    // The frame as drawn in the window's pixels (drawn now if this frame's
    // drawing was dropped or found unchanged); empty while minimised.
    Picture read_frame(const DrawList& list) override;

    // Asks the window for a logical size (reported like any resize).
    void set_logical_size(Vec2 size);
    float display_scale() const;
    // Size of the drawn frame in pixels.
    int pixel_width() const;
    int pixel_height() const;

    // Frames drawn from the next one on are kept readable (or no longer).
    void set_keep_frames(bool keep);
    // The last drawn frame, row 0 at the top; empty unless frames are kept.
    Picture screenshot() const;
    bool save_screenshot(const std::filesystem::path& path) const;

    struct Stats {
        long frames_drawn = 0;
        long frames_skipped = 0;    // late frames whose drawing was dropped
        long frames_unchanged = 0;  // frames like the last drawn one, not drawn again
        std::size_t picture_textures = 0;
        std::size_t pictures_decoding = 0;  // decode jobs not yet made textures
        std::size_t text_textures = 0;
        bool vsync = false;
        bool sound_device = false;  // false: sound plays nowhere (asking waits for the device)
        std::int64_t first_frame_unix_ns = 0;  // when the first frame was on screen
        std::string renderer;
    };
    Stats stats() const;

  private:
    explicit WindowBackend(std::unique_ptr<WindowState> state);
    std::unique_ptr<WindowState> state_;
};

}  // namespace platform
