#pragma once
// The engine's audio output on SDL2_mixer: a clip becomes a mixer chunk the
// first time it plays (kept while the game holds the clip), over the clip's
// own samples when they are in the device's format, else converted to it at
// its converted size. Each play takes a free mixer channel, and a voice is
// that channel for as long as the channel still plays the voice.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace platform {

class MixerAudioOutput : public AudioOutput {
  public:
    // The format the project's sounds are made in (16-bit samples).
    static constexpr int sound_rate = 22050;
    static constexpr int sound_channels = 1;

    // Opens the mixer on the already initialised audio subsystem; null, with
    // the reason in error, when no device opens.
    static std::unique_ptr<MixerAudioOutput> open(std::string& error);
    ~MixerAudioOutput() override;
    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    int play(const AudioClipRef& clip, float volume, bool loop) override;
    void stop(int voice) override;
    void set_volume(int voice, float volume) override;
    bool is_playing(int voice) const override;
    // Frees the chunks of clips that are gone.
    void update(double now) override;

  private:
    MixerAudioOutput(int frequency, unsigned short format, int channels);
    struct Chunk {
        AudioClipRef clip;                 // held while the chunk may play its samples
        std::vector<unsigned char> bytes;  // converted samples, when the chunk points here
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk_for(const AudioClipRef& clip);
    bool plays_as_it_is(const AudioClip& clip) const;
    // The clip's samples in the device's format, at their converted size.
    bool convert(const AudioClip& clip, std::vector<unsigned char>& out) const;
    void free_chunk(Chunk& c);
    int channel_of(int voice) const;

    int frequency_;
    unsigned short format_;
    int channels_;
    std::unordered_map<const AudioClip*, Chunk> chunks_;
    std::vector<int> voice_on_channel_;
    int next_voice_ = 1;
};

}  // namespace platform
