#pragma once
// The engine's audio output on SDL2_mixer: a clip becomes a mixer chunk in
// the device's format the first time it plays (kept while the clip lives),
// each play takes a free mixer channel, and a voice is that channel for as
// long as the channel still plays the voice.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

struct Mix_Chunk;

namespace platform {

class MixerAudioOutput : public AudioOutput {
  public:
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
        std::weak_ptr<const AudioClip> clip;
        std::vector<unsigned char> bytes;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk_for(const AudioClipRef& clip);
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
