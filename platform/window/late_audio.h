#pragma once
// The window's audio output. The sound device opens only once the first
// frame is on screen, for probing for one takes a while, yet the game plays
// sounds from its first frame: until then they are timed silently, and the
// loops among them (the music) go on on the device when it opens. Voice ids
// stay valid across the opening. Internal to platform/window.
#include <unordered_map>

#include "platform/audio.h"

namespace platform {

class LateAudioOutput : public AudioOutput {
  public:
    int play(const AudioClipRef& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void set_volume(int voice, float volume) override;
    bool is_playing(int voice) const override;
    void update(double now) override;

    // From now on sounds play on `device`; null: silently, for good.
    void open(AudioOutput* device);
    bool opened() const { return opened_; }

  private:
    struct Voice {
        AudioClipRef clip;
        float volume = 1;
        bool loop = false;
        bool on_device = false;
        int id = 0;  // its id on the device or on the silent output
    };
    AudioOutput& output_of(const Voice& v) {
        if (v.on_device) return *device_;
        return silent_;
    }
    const AudioOutput& output_of(const Voice& v) const {
        if (v.on_device) return *device_;
        return silent_;
    }

    AudioOutput* device_ = nullptr;
    bool opened_ = false;
    RecordingAudioOutput silent_;
    std::unordered_map<int, Voice> voices_;
    int next_voice_ = 1;
};

}  // namespace platform
