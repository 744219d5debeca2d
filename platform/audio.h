#pragma once
// Sound: clips, the audio output a backend provides, the recording output of
// the headless backend (tests check what played), and the audio source
// component. Volumes are 0..1.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

struct AudioClip {
    std::string name;
    int sample_rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;  // interleaved
    double seconds() const {
        return sample_rate > 0 && channels > 0
                   ? static_cast<double>(samples.size()) / channels / sample_rate
                   : 0.0;
    }
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    // Starts the clip; returns a voice id (0 when nothing could play).
    virtual int play(const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void stop(int voice) = 0;
    virtual void set_volume(int voice, float volume) = 0;
    virtual bool is_playing(int voice) const = 0;
    // Called once per frame with the game time, for outputs that need it.
    virtual void update(double /*now*/) {}
};

// Plays nothing and remembers everything.
class RecordingAudioOutput : public AudioOutput {
  public:
    struct Played {
        std::string clip;
        float volume = 1;
        bool loop = false;
        int voice = 0;
    };
    int play(const AudioClipRef& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void set_volume(int voice, float volume) override;
    bool is_playing(int voice) const override;
    void update(double now) override;

    const std::vector<Played>& played() const { return played_; }
    float volume_of(int voice) const;
    void clear() { played_.clear(); }

  private:
    struct Voice {
        int id;
        float volume;
        bool loop;
        double length;
        double started = -1;  // set at the first update after play
    };
    std::vector<Played> played_;
    std::vector<Voice> voices_;
    int next_voice_ = 1;
    double now_ = 0;
};

class AudioSource : public Component {
  public:
    AudioClipRef clip;
    bool loop = false;

    AudioSource() = default;
    // A clone plays nothing yet.
    AudioSource(const AudioSource& other)
        : Component(other),
          clip(other.clip),
          loop(other.loop),
          volume_(other.volume_),
          muted_(other.muted_) {}

    float volume() const { return volume_; }
    void set_volume(float volume);
    bool muted() const { return muted_; }
    void set_muted(bool muted);

    void play();
    void stop();
    // Plays a clip once over whatever this source plays; stop() does not cut it.
    void play_one_shot(const AudioClipRef& one_shot, float volume_scale = 1.0f);
    bool is_playing() const;

  protected:
    void on_disabled() override { stop(); }

  private:
    AudioOutput* output() const;
    float effective_volume() const { return muted_ ? 0.0f : volume_; }
    float volume_ = 1;
    bool muted_ = false;
    int voice_ = 0;
};

}  // namespace platform
