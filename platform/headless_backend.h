#pragma once
// No window, no sound device: the default backend of tests. Drawing counts
// frames and items, audio is recorded, events come from Input or from
// events queued here.
#include <string>
#include <vector>

#include "platform/backend.h"

namespace platform {

class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(Vec2 screen = {1080, 1920}) : screen_(screen) {}

    Vec2 screen_size() const override { return screen_; }
    void poll_events(BackendEvents& events) override;
    void draw(const DrawList& list) override;
    void present() override { ++presented_; }
    RecordingAudioOutput& audio() override { return audio_; }
    bool has_queued_events() const override {
        return resize_queued_ || !queued_.empty() || !queued_keys_.empty() ||
               !queued_pauses_.empty();
    }
    void set_text_input(bool on) override { text_input_ = on; }
    // None unless a test sets one.
    float dots_per_inch() const override { return dots_per_inch_; }
    void set_dots_per_inch(float dpi) { dots_per_inch_ = dpi; }
    bool text_input() const { return text_input_; }

    // Delivered at the next input phase, as a window backend would.
    void queue_event(const PointerEvent& e) { queued_.push_back(e); }
    void queue_resize(Vec2 size);
    // Typed text and editing keys, in the order queued, after the pointer's
    // events (engine.keyboard() takes them directly, too).
    void queue_text(std::string utf8) {
        queued_keys_.push_back({false, Key::enter, std::move(utf8)});
    }
    void queue_key(Key key) { queued_keys_.push_back({true, key, {}}); }
    // The app going to the background (true) or back (false).
    void queue_pause(bool paused) { queued_pauses_.push_back(paused); }

    int frames_drawn() const { return frames_drawn_; }
    int presented() const { return presented_; }
    std::size_t last_item_count() const { return last_items_; }
    const DrawList& last_draw_list() const { return last_list_; }
    // Keep a copy of each frame's draw list (off by default: it costs).
    void set_keep_draw_list(bool keep) { keep_list_ = keep; }

  private:
    Vec2 screen_;
    std::vector<PointerEvent> queued_;
    struct KeyInput {
        bool is_key;
        Key key;
        std::string text;
    };
    std::vector<KeyInput> queued_keys_;
    std::vector<bool> queued_pauses_;
    bool resize_queued_ = false;
    Vec2 queued_size_;
    int frames_drawn_ = 0;
    int presented_ = 0;
    std::size_t last_items_ = 0;
    bool keep_list_ = false;
    bool text_input_ = false;
    float dots_per_inch_ = 0;
    DrawList last_list_;
    RecordingAudioOutput audio_;
};

}  // namespace platform
