/*
 * Opens an SDL window with its renderer, picture and text caches, and runs the frame cycle over
 * one shared WindowState. In a frame, poll_events turns SDL events into engine events, draw
 * renders the list unless it is late or unchanged, present shows what was drawn, and
 * wait_for_next_frame sleeps until the next deadline. The first present also starts work held back
 * until then: reading pictures ahead and opening the sound device on another thread, whose result
 * take_sound later brings into the state. Everything else here touches SDL's window and renderer
 * and belongs on the main thread.
 */
#include "platform/window_backend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <future>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <thread>

#include "platform/log.h"
#include "platform/png.h"
#include "platform/process_stats.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "platform/window/window_state.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;
// After four late frames dropped in a row the fifth is drawn, so a machine that never catches up
// still shows movement.
constexpr int max_late_skips = 4;

// The editing keys a text entry takes; false for any other key.
bool editing_key(SDL_Keycode code, Key& key) {
    switch (code) {
        case SDLK_BACKSPACE:
            key = Key::backspace;
            return true;
        case SDLK_DELETE:
            key = Key::delete_forward;
            return true;
        case SDLK_LEFT:
            key = Key::left;
            return true;
        case SDLK_RIGHT:
            key = Key::right;
            return true;
        case SDLK_HOME:
            key = Key::home;
            return true;
        case SDLK_END:
            key = Key::end;
            return true;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            key = Key::enter;
            return true;
        case SDLK_ESCAPE:
            key = Key::escape;
            return true;
        default:
            return false;
    }
}

// Pasted text reaches the game as if it had been typed, in one call. The buffer belongs to SDL and
// has to be released with SDL_free, after the text has been handed on.
void paste_clipboard(BackendEvents& events) {
    if (SDL_HasClipboardText() != SDL_TRUE) return;
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return;
    events.text_typed(text);
    SDL_free(text);
}

// The largest scale at which the design size fits the first display's usable area. With 1920x1040
// usable and a design of 1280x720 the ratios are 1.5 and about 1.44, and the smaller is taken. It
// is 1 when either size is unknown.
float fitting_scale(Vec2 design) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0 ||
        design.x <= 0 || design.y <= 0) {
        return 1;
    }
    return std::min(static_cast<float>(usable.w) / design.x,
                    static_cast<float>(usable.h) / design.y);
}

int window_units(float logical, float scale) {
    // Rounds to the nearest unit, so 375 at scale 1.5 becomes 563, and never returns 0, which
    // would be no window size.
    return std::max(1, static_cast<int>(std::lround(logical * scale)));
}

// Opens the sound device, or SDL's dummy one that keeps clips timed as if
// they played. On the sound thread: it touches nothing of the window's and
// leaves its log line to the main thread.
SoundOpening open_sound() {
    SoundOpening out;
    std::string reason;
    auto try_open = [&]() -> bool {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            reason = SDL_GetError();
            return false;
        }
        out.mixer = MixerAudioOutput::open(reason);
        // A failed attempt closes the audio subsystem again, so that the second attempt starts it
        // afresh and takes the driver hint into account.
        if (!out.mixer) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return out.mixer != nullptr;
    };
    if (try_open()) {
        out.started = true;
        return out;
    }
    const std::string first_reason = reason;
    // The override priority lets the hint win over a driver named in the environment. It has to be
    // set before the subsystem starts, as that is when the driver is chosen.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool silent = try_open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // a later window tries the real device again
    out.started = silent;
    out.message =
        "no sound device (" + first_reason + "): " + (silent ? "playing silently" : "sound off");
    return out;
}

// After the first frame is on screen: the pictures the game will soon show
// are read ahead, and the sound device opens on a thread of its own, for
// probing for one can take a tenth of a second.
void after_first_frame(WindowState& s) {
    // Set first, so that from now on prepare_pictures requests its pictures directly instead of
    // adding to the list emptied below.
    s.first_frame_presented = true;
    const Vec2 pixels = s.pixels_per_unit();
    for (const PictureRef& p : s.prepare_after_first_frame) s.pictures->request(p, pixels);
    s.prepare_after_first_frame.clear();
    s.prepare_after_first_frame.shrink_to_fit();
    if (s.options.sound) {
        s.sound_opening = std::async(std::launch::async, open_sound);
    } else {
        // With sound turned off there is no device to wait for, so the output is opened without a
        // mixer at once.
        s.audio.open(nullptr);
    }
}

}  // namespace

// Moves the sound thread's result into the state, on the caller's thread. Without wait it only
// looks whether the result is there; with wait it blocks until the thread is done. get() leaves
// the future invalid, so the result is taken once and later calls return at the first line.
void WindowState::take_sound(bool wait) {
    if (!sound_opening.valid()) return;
    if (!wait && sound_opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    SoundOpening opened = sound_opening.get();
    mixer = std::move(opened.mixer);
    sound_started = opened.started;
    if (!opened.message.empty()) log::write(opened.message);
    audio.open(mixer.get());
}

// On a high-density display this differs from scale, as the renderer can have more pixels than the
// window has units: an output 1600 wide for 800 logical units gives 2. The window scale stands in
// when a size is not known.
Vec2 WindowState::pixels_per_unit() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    if (w <= 0 || h <= 0 || logical.x <= 0 || logical.y <= 0) return Vec2{scale, scale};
    return Vec2{static_cast<float>(w) / logical.x, static_cast<float>(h) / logical.y};
}

// The order matters. The sound thread is waited for first, so it cannot open a device after this
// point, and the output lets go of the mixer before the mixer is destroyed. The picture cache
// points to the decoder and goes before it. Textures go before the renderer, the renderer before
// the window, and the fonts held by the text cache before TTF_Quit. The checks let it also clean
// up a state that create only partly built.
WindowState::~WindowState() {
    take_sound(true);
    audio.open(nullptr);
    mixer.reset();
    if (sound_started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    texts.reset();
    pictures.reset();
    decoder.reset();
    if (frame != nullptr) SDL_DestroyTexture(frame);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    if (ttf_started) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Being minimized and being in the background are two reasons for one pause. The game hears of it
// only when the combined answer changes: if both set in, it is told once, and it resumes when both
// have ended.
void WindowState::tell_pause(BackendEvents& events) {
    const bool paused = minimized || in_background;
    if (paused == told_paused) return;
    told_paused = paused;
    events.application_paused(paused);
}

Vec2 WindowState::window_logical_size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return Vec2{static_cast<float>(w) / scale, static_cast<float>(h) / scale};
}

// In a window 600 units high at scale 2, a y of 100 becomes 300 - 50 = 250.
Vec2 WindowState::to_logical(float window_x, float window_y) const {
    // Window units have y down; the engine's screen has y up.
    const Vec2 size = window_logical_size();
    return Vec2{window_x / scale, size.y - window_y / scale};
}

// Returns null, after a log line, when there is no display, window or renderer. A failure to start
// SDL_ttf is not fatal: the window opens and goes without text.
std::unique_ptr<WindowBackend> WindowBackend::create(const WindowOptions& options) {
#if defined(__GLIBC__)
    // Large buffers (decoded pictures, texts' surfaces) go back to the system
    // when freed. Left alone, glibc raises this threshold to the largest
    // buffer freed so far and keeps later ones in the heap, resident.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Touches arrive as finger events; without this they would also come as mouse events.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown LandscapeLeft LandscapeRight");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::write(std::string("no display: ") + SDL_GetError());
        return nullptr;
    }
    // Made as soon as SDL's video has started: from here on an early return destroys it, and its
    // destructor undoes what has been opened so far.
    auto s = std::make_unique<WindowState>();
    // With no window system SDL falls back to drawing nowhere; only a run
    // that asks for such a driver by name gets it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        log::write("no display: no window system to open a window on (only SDL's " + driver +
                   " driver started)");
        return nullptr;
    }
    s->options = options;
    s->scale =
        options.display_scale > 0 ? options.display_scale : fitting_scale(options.design_screen);
    const Vec2 logical = options.logical_size.x > 0 && options.logical_size.y > 0
                             ? options.logical_size
                             : options.design_screen;
    s->window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         window_units(logical.x, s->scale), window_units(logical.y, s->scale),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (s->window == nullptr) {
        log::write(std::string("no display: the window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    const Uint32 wanted = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                          (options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    s->renderer = SDL_CreateRenderer(s->window, -1, wanted);
    if (s->renderer == nullptr) {
        // The second try drops the wish for acceleration and vsync but still needs render targets,
        // which the kept frame is drawn to and read from.
        s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (s->renderer == nullptr) {
        log::write(std::string("no display: no renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(s->renderer, &info) == 0) {
        s->renderer_name = info.name != nullptr ? info.name : "";
        // Read back from the renderer, because asking for vsync does not mean getting it.
        s->vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    }
    SDL_SetRenderDrawBlendMode(s->renderer, SDL_BLENDMODE_BLEND);

    if (TTF_Init() == 0) {
        s->ttf_started = true;
    } else {
        log::write(std::string("text not drawn: ") + TTF_GetError());
    }
    // Text input starts when a text entry takes the focus.
    SDL_StopTextInput();
    // A few decoding threads, leaving a core to the frame loop.
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    // Eight cores give three threads, two cores give one. hardware_concurrency may return 0 when
    // it does not know, which the lower bound of 2 turns into one thread.
    s->decoder = std::make_unique<PictureDecoder>(static_cast<int>(std::min(3u, cores - 1)));
    s->pictures = std::make_unique<PictureTextures>(s->renderer, *s->decoder);
    s->texts = std::make_unique<TextTextures>(s->renderer, options.font_folder);
    // Sound opens after the first frame (present).
    s->logical = s->window_logical_size();
    log::write("window " + std::to_string(static_cast<int>(s->logical.x)) + "x" +
               std::to_string(static_cast<int>(s->logical.y)) + " at scale " +
               std::to_string(s->scale) + " on " + driver + "/" + s->renderer_name +
               (s->vsync ? " with vsync" : " without vsync"));
    return std::unique_ptr<WindowBackend>(new WindowBackend(std::move(s)));
}

WindowBackend::WindowBackend(std::unique_ptr<WindowState> state) : state_(std::move(state)) {}
WindowBackend::~WindowBackend() = default;

// The size as last noted by poll_events, so it stays the same through a frame even while the
// window is being resized.
Vec2 WindowBackend::screen_size() const {
    return state_->logical;
}

float WindowBackend::display_scale() const {
    return state_->scale;
}

int WindowBackend::pixel_width() const {
    return state_->frame_width;
}

int WindowBackend::pixel_height() const {
    return state_->frame_height;
}

// Only asks the window to resize. The logical size follows in a later poll_events, which reports
// it through screen_resized.
void WindowBackend::set_logical_size(Vec2 size) {
    SDL_SetWindowSize(state_->window, window_units(size.x, state_->scale),
                      window_units(size.y, state_->scale));
}

// Turns the window by swapping its sides, so a 1280x720 window asked for portrait becomes
// 720x1280. The answer is true even though the new size has yet to arrive through poll_events.
bool WindowBackend::request_orientation(Orientation o) {
    const Vec2 now = state_->logical;
    const bool landscape = now.x > now.y;
    if (landscape != (o == Orientation::landscape)) set_logical_size(Vec2{now.y, now.x});
    return true;
}

// Drains SDL's whole queue, passing on input in the order it came. The window size is compared
// once after the loop, so a burst of resize events leads to at most one screen_resized call.
void WindowBackend::poll_events(BackendEvents& events) {
    WindowState& s = *state_;
    auto pointer = [&](PointerEvent::Kind kind, Vec2 at, int id) {
        events.pointer_event(PointerEvent{kind, at, id});
    };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                events.quit_requested();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    s.needs_redraw = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) events.quit_requested();
                // Minimising the window is the app's pause and restoring it the
                // resume, as leaving and coming back to the app is on a phone;
                // losing the focus to another window is neither.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    s.minimized = true;
                    s.tell_pause(events);
                }
                if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                    e.window.event == SDL_WINDOWEVENT_MAXIMIZED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN) {
                    s.minimized = false;
                    s.needs_redraw = true;
                    s.tell_pause(events);
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
                s.frame_ready = false;  // redrawn at this frame's draw
                // With shown off, draw cannot take the next list for unchanged and skip it, which
                // would leave the lost content missing.
                s.shown = false;
                break;
            case SDL_RENDER_DEVICE_RESET:
                // Android drops every texture with its GL context; all are made again.
                s.pictures->clear();
                s.texts->clear();
                // The kept frame is a texture too and is lost with the others. Setting it to null
                // keeps the destructor and read_frame from using the destroyed one.
                if (s.frame != nullptr) SDL_DestroyTexture(s.frame);
                s.frame = nullptr;
                s.frame_ready = false;
                s.shown = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                s.in_background = true;
                s.tell_pause(events);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                s.needs_redraw = true;
                s.in_background = false;
                s.tell_pause(events);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // The mouse reports as pointer 0, the id a first finger gets as well. Other
                // buttons are ignored.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                pointer(
                    e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::press
                                                  : PointerEvent::Kind::release,
                    s.to_logical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)),
                    0);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer(
                    PointerEvent::Kind::move,
                    s.to_logical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)),
                    0);
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
                int x = 0, y = 0;
#if SDL_VERSION_ATLEAST(2, 26, 0)
                x = e.wheel.mouseX;
                y = e.wheel.mouseY;
#else
                SDL_GetMouseState(&x, &y);
#endif
                float notches = e.wheel.preciseY;
                // A device with reversed scrolling reports the opposite sign; turning it back
                // gives the game one meaning for both.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
                PointerEvent wheel{PointerEvent::Kind::wheel,
                                   s.to_logical(static_cast<float>(x), static_cast<float>(y)), 0,
                                   notches};
                events.pointer_event(wheel);
                break;
            }
            case SDL_TEXTINPUT:
                events.text_typed(e.text.text);
                break;
            case SDL_KEYDOWN: {
                // Control or the GUI key, so that the usual paste shortcut of each desktop
                // platform works.
                const bool command = (e.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
                if ((command && e.key.keysym.sym == SDLK_v) ||
                    ((e.key.keysym.mod & KMOD_SHIFT) != 0 && e.key.keysym.sym == SDLK_INSERT)) {
                    paste_clipboard(events);
                    break;
                }
                // The starting value has no meaning: it is used only when editing_key has replaced
                // it.
                Key key = Key::enter;
                if (editing_key(e.key.keysym.sym, key)) events.key_pressed(key);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int w = 0, h = 0;
                SDL_GetWindowSize(s.window, &w, &h);
                // SDL gives finger positions as fractions of the window, from 0 to 1, so they are
                // multiplied by its size before the common conversion.
                const Vec2 at = s.to_logical(e.tfinger.x * static_cast<float>(w),
                                             e.tfinger.y * static_cast<float>(h));
                auto it = s.fingers.find(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) {
                    // The first finger down is the pointer that makes gestures.
                    int id = 0;
                    // Takes the smallest id not in use. With fingers 0 and 1 down, lifting 0 and
                    // touching again gives 0 once more, while the other finger stays 1.
                    while (std::any_of(s.fingers.begin(), s.fingers.end(),
                                       [&](const auto& f) { return f.second == id; })) {
                        ++id;
                    }
                    s.fingers[e.tfinger.fingerId] = id;
                    pointer(PointerEvent::Kind::press, at, id);
                } else if (it != s.fingers.end()) {
                    // Copied before the erase below, which makes the iterator invalid. Movement or
                    // release of a finger whose press was not seen never gets here.
                    const int id = it->second;
                    if (e.type == SDL_FINGERUP) {
                        s.fingers.erase(it);
                        pointer(PointerEvent::Kind::release, at, id);
                    } else {
                        pointer(PointerEvent::Kind::move, at, id);
                    }
                }
                break;
            }
            default:
                break;
        }
    }
    const Vec2 size = s.window_logical_size();
    if (!(size == s.logical)) {
        s.logical = size;
        events.screen_resized(size);
    }
}

void WindowBackend::draw(const DrawList& list) {
    WindowState& s = *state_;
    // Cleared before any early return, because present shows a frame only if this call, or
    // read_frame after it, has drawn one.
    s.drew_this_frame = false;
    if (s.minimized) return;
    // A frame already a whole step late drops its drawing (a few in a row at
    // most), so the fixed-step game time keeps pace with real time.
    if (s.pacing && SteadyClock::now() >
                        s.next_frame + std::chrono::duration<double>(s.options.frame_seconds)) {
        if (s.late_skips < max_late_skips) {
            ++s.late_skips;
            ++s.frames_skipped;
            return;
        }
    }
    s.late_skips = 0;
    draw_signature(list, s.signature);
    // When the list's signature equals that of the last frame drawn, nothing is drawn or presented
    // and the window goes on showing the earlier frame. needs_redraw overrides this after events
    // that may have damaged what is on screen.
    if (s.shown && !s.needs_redraw && s.signature == s.last_signature) {
        ++s.frames_unchanged;
        return;
    }
    // Reached only by a frame that is really drawn, so a dropped late frame is never remembered as
    // the one on screen. Swapping lets both buffers be reused without copying.
    s.last_signature.swap(s.signature);
    s.needs_redraw = false;
    s.draw_list(list);
    s.drew_this_frame = true;
    ++s.frames_drawn;
}

void WindowBackend::present() {
    WindowState& s = *state_;
    if (!s.drew_this_frame) return;
    SDL_RenderPresent(s.renderer);
    if (!s.first_frame_presented) {
        // The time is noted right after the frame is shown, before the postponed work starts, so
        // that work does not count towards it.
        s.first_frame_unix_ns = process_stats::unix_time_ns();
        after_first_frame(s);
    }
}

void WindowBackend::scene_loaded() {
    // Pictures drawn or requested from here on are marked as the new scene's. Nothing is freed
    // yet, so pictures both scenes use keep their textures.
    state_->pictures->new_scene();
    state_->scene_just_loaded = true;
}

// Before the first frame the pictures are only collected, so that decoding them does not compete
// with getting something on screen; after_first_frame then requests them.
void WindowBackend::prepare_pictures(const std::vector<PictureRef>& pictures) {
    WindowState& s = *state_;
    if (!s.first_frame_presented) {
        s.prepare_after_first_frame.insert(s.prepare_after_first_frame.end(), pictures.begin(),
                                           pictures.end());
        return;
    }
    const Vec2 pixels = s.pixels_per_unit();
    for (const PictureRef& p : pictures) s.pictures->request(p, pixels);
}

void WindowBackend::set_text_input(bool on) {
    if (on) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

float WindowBackend::text_width(const Text& style, std::string_view content) const {
    WindowState& s = *state_;
    if (content.empty()) return 0;
    if (!s.texts || !s.ttf_started) return Backend::text_width(style, content);
    // Measured as drawn, at the display's pixels; a closing word joiner
    // keeps trailing blanks in the line.
    Text probe(style);
    std::string measured(content);
    utf8::append(measured, 0x2060);
    probe.set_text(std::move(measured));
    // Colour and alignment do not change the width, so fixing them lets texts that differ only in
    // these share one cached measurement.
    probe.color = Color{0, 0, 0, 1};
    probe.alignment = TextAlign::upper_left;
    const int pixels = std::max(1, static_cast<int>(std::lround(style.font_size * s.scale)));
    const TextTexture t = s.texts->get(probe, pixels, 0);
    // Dividing by the rounded pixel size undoes the rounding as well as the scale. A font of 20
    // units at scale 1.5 is measured at 30 pixels, and a width of 90 pixels comes back as 60
    // units.
    return static_cast<float>(t.width) * style.font_size / static_cast<float>(pixels);
}

float WindowBackend::dots_per_inch() const {
    const WindowState& s = *state_;
    float dpi = 0;
    const int display = s.window != nullptr ? SDL_GetWindowDisplayIndex(s.window) : -1;
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || !(dpi > 0))
        dpi = 96;
    // Dots per logical unit's inch: a display of 192 dpi at scale 2 gives 96. When the display
    // does not tell, 96 is assumed before scaling.
    return s.scale > 0 ? dpi / s.scale : dpi;
}

// Returns the pixels of the current frame, or an empty picture when minimized or when reading
// fails. Call it between draw and present: without a kept frame it reads the renderer's back
// buffer, whose content is undefined once presented.
Picture WindowBackend::read_frame(const DrawList& list) {
    WindowState& s = *state_;
    Picture p;
    if (s.minimized) return p;
    if (!s.drew_this_frame) {
        // If draw dropped this frame as late or unchanged, it is drawn now, and setting the flag
        // makes present show it.
        s.draw_list(list);
        s.drew_this_frame = true;
    }
    p.width = s.frame_width;
    p.height = s.frame_height;
    p.name = "frame";
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    if (s.frame != nullptr) SDL_SetRenderTarget(s.renderer, s.frame);
    const int rc = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(),
                                        p.width * 4);
    // The target is put back before the result is checked, so a failed read does not leave later
    // drawing aimed at the kept frame.
    if (s.frame != nullptr) SDL_SetRenderTarget(s.renderer, nullptr);
    if (rc != 0) {
        log::write(std::string("frame not read: ") + SDL_GetError());
        return Picture{};
    }
    // Sets each pixel's fourth byte, its alpha. What blending left there has no meaning on screen
    // but would make parts of the picture see-through.
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

AudioOutput& WindowBackend::audio() {
    // Does not wait: the first call after the sound thread has finished brings the device in, and
    // until then the output is returned without it.
    state_->take_sound(false);
    return state_->audio;
}

void WindowBackend::wait_for_next_frame() {
    WindowState& s = *state_;
    const auto period = std::chrono::duration_cast<SteadyClock::duration>(
        std::chrono::duration<double>(s.options.frame_seconds));
    const auto now = SteadyClock::now();
    if (!s.pacing) {
        s.pacing = true;
        s.next_frame = now + period;
    } else {
        // Each deadline is counted from the previous one and not from now, so oversleeping does
        // not add up. With a period of 20 ms and a deadline at 120, waking at 123 still puts the
        // next at 140.
        s.next_frame += period;
    }
    // Sleeping, not spinning: an idle table costs next to nothing. Where
    // vsync works, present has already waited and this rarely sleeps.
    if (now < s.next_frame) {
        std::this_thread::sleep_until(s.next_frame);
    } else if (now - s.next_frame > std::chrono::milliseconds(250)) {
        // Delays up to 250 ms keep their deadline and are made up by shorter or skipped sleeps.
        // After a longer one the schedule starts again from now.
        s.next_frame = now;  // after a stall, do not race to catch up
    }
}

void WindowBackend::set_keep_frames(bool keep) {
    WindowState& s = *state_;
    if (s.options.keep_frames == keep) return;
    s.options.keep_frames = keep;
    s.needs_redraw = true;  // the next frame is drawn (and kept) even if unchanged
}

// Reads the kept frame texture, so unlike read_frame it also works after present. It draws nothing
// itself and returns an empty picture when no frame is ready or the read fails.
Picture WindowBackend::screenshot() const {
    WindowState& s = *state_;
    Picture p;
    if (!s.frame_ready) {
        if (!s.options.keep_frames) log::write("screenshot: frames are not kept (keep_frames)");
        return p;
    }
    p.width = s.frame_width;
    p.height = s.frame_height;
    p.name = "screenshot";
    p.rgba.resize(static_cast<std::size_t>(p.width) * p.height * 4);
    SDL_SetRenderTarget(s.renderer, s.frame);
    const int rc = SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(),
                                        p.width * 4);
    SDL_SetRenderTarget(s.renderer, nullptr);
    if (rc != 0) {
        log::write(std::string("screenshot failed: ") + SDL_GetError());
        return Picture{};
    }
    for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
    return p;
}

bool WindowBackend::save_screenshot(const std::filesystem::path& path) const {
    const Picture p = screenshot();
    // A width of 0 stands for any failure of screenshot.
    if (p.width == 0) {
        log::write("screenshot " + path.string() + " not saved: nothing drawn yet");
        return false;
    }
    return png::save_file(path, p);
}

WindowBackend::Stats WindowBackend::stats() const {
    WindowState& s = *state_;
    // This may block until the sound thread has finished trying the device.
    s.take_sound(true);  // what it says of sound holds once the device is tried
    Stats st;
    st.frames_drawn = s.frames_drawn;
    st.frames_skipped = s.frames_skipped;
    st.frames_unchanged = s.frames_unchanged;
    st.picture_textures = s.pictures ? s.pictures->size() : 0;
    st.pictures_decoding = s.pictures ? s.pictures->decoding() : 0;
    st.text_textures = s.texts ? s.texts->size() : 0;
    st.vsync = s.vsync;
    // True for SDL's silent device too, as that also comes with a mixer.
    st.sound_device = s.mixer != nullptr;
    st.first_frame_unix_ns = s.first_frame_unix_ns;
    st.renderer = s.renderer_name;
    return st;
}

}  // namespace platform
