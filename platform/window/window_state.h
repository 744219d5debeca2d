#pragma once
// What the window backend holds between frames. Internal to platform/window.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/window/late_audio.h"
#include "platform/window/mixer_audio.h"
#include "platform/window/picture_decoder.h"
#include "platform/window/picture_textures.h"
#include "platform/window/text_textures.h"
#include "platform/window_backend.h"

namespace platform {

// What the sound thread hands back.
struct SoundOpening {
    std::unique_ptr<MixerAudioOutput> mixer;  // null: no device at all
    bool started = false;                     // the audio subsystem is up
    std::string message;                      // for the log, when no real device opened
};

struct WindowState {
    WindowOptions options;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool ttf_started = false;
    bool sound_started = false;
    // Frames are drawn straight to the window. While frames are kept (for
    // screenshots) each is drawn here first and copied to the window, so
    // that the last one can still be read after it was presented.
    SDL_Texture* frame = nullptr;
    int frame_width = 0;  // of the last drawn frame, in pixels
    int frame_height = 0;
    bool frame_ready = false;  // frame holds the last drawn frame
    bool shown = false;        // the window shows a drawn frame

    float scale = 1;             // window units per logical unit
    Vec2 logical{0, 0};          // the size last told to the engine
    bool minimized = false;      // nothing is drawn while minimized
    bool in_background = false;  // the system took the app away (a phone)
    bool told_paused = false;    // as last told to the engine
    bool vsync = false;
    std::string renderer_name;

    // Declared before the caches that hand it jobs, so it outlives them.
    std::unique_ptr<PictureDecoder> decoder;
    std::unique_ptr<PictureTextures> pictures;
    // Pictures to read ahead once the first frame is on screen.
    std::vector<PictureRef> prepare_after_first_frame;
    bool first_frame_presented = false;
    bool scene_just_loaded = false;  // the next drawn frame is a new scene's first
    std::int64_t first_frame_unix_ns = 0;
    std::unique_ptr<TextTextures> texts;
    std::unique_ptr<MixerAudioOutput> mixer;
    LateAudioOutput audio;                    // what the engine plays on; the mixer once it opened
    std::future<SoundOpening> sound_opening;  // from the first frame until taken
    // Takes the opened device once the sound thread is done (or, with wait,
    // once it will have been).
    void take_sound(bool wait);

    // Frame pacing: the next frame starts at next_frame.
    bool pacing = false;
    std::chrono::steady_clock::time_point next_frame;
    int late_skips = 0;  // drawings skipped in a row
    bool drew_this_frame = false;
    // A frame that would look exactly like the last drawn one is not drawn
    // again (an idle table costs next to nothing), unless the window asks.
    bool needs_redraw = true;
    std::string signature;
    std::string last_signature;

    std::map<SDL_FingerID, int> fingers;  // touch finger to pointer id

    long frames_drawn = 0;
    long frames_skipped = 0;
    long frames_unchanged = 0;

    ~WindowState();
    Vec2 window_logical_size() const;
    Vec2 to_logical(float window_x, float window_y) const;
    // The renderer's pixels per logical unit.
    Vec2 pixels_per_unit() const;
    void draw_list(const DrawList& list);
    // The app is paused while minimized or in the background: tells the
    // engine when that changes, once.
    void tell_pause(BackendEvents& events);
};

// Everything of the draw list that drawing reads, as bytes to compare.
void draw_signature(const DrawList& list, std::string& out);

}  // namespace platform
