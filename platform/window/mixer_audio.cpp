/*
 * Plays clips through SDL_mixer channels. A play looks up or builds the clip's chunk, starts it on
 * a free channel and writes a new voice number against that channel; the later calls scan that
 * table to get from voice to channel. Reusing a channel overwrites its number, so an old voice is
 * simply no longer found and cannot touch the sound that took its place. Chunks are cached by clip
 * address, and each entry holds its clip until the update finds no other holder.
 */
#include "platform/window/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/log.h"

namespace platform {

namespace {
constexpr int mixer_channels = 32;

// Rounds to the nearest of the mixer's steps, 0 to 128: 0.7 gives 89.6 and so 90. Volumes outside
// 0 to 1 are clamped first.
int mixer_volume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::open(std::string& error) {
    // The device is asked for the format the game's sounds are made in, so
    // that they play from their own samples, unconverted and uncopied; SDL
    // converts for the hardware on the way out.
    if (Mix_OpenAudio(sound_rate, AUDIO_S16SYS, sound_channels, 512) != 0) {
        error = Mix_GetError();
        return nullptr;
    }
    // Clips are later compared with the format the mixer reports here, not with the one asked for,
    // so a device that opened differently gets converted samples.
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(mixer_channels);
    return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(frequency, format, channels));
}

MixerAudioOutput::MixerAudioOutput(int frequency, unsigned short format, int channels)
    : frequency_(frequency),
      format_(format),
      channels_(channels),
      voice_on_channel_(mixer_channels, 0) {}

MixerAudioOutput::~MixerAudioOutput() {
    // All channels stop before the chunks go, as they read from them. The sample memory itself is
    // released later still, with the members.
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    Mix_CloseAudio();
}

bool MixerAudioOutput::plays_as_it_is(const AudioClip& clip) const {
    return format_ == AUDIO_S16SYS && channels_ == clip.channels && frequency_ == clip.sample_rate;
}

bool MixerAudioOutput::convert(const AudioClip& clip, std::vector<unsigned char>& out) const {
    const auto* in = reinterpret_cast<const unsigned char*>(clip.samples.data());
    const std::size_t in_bytes = clip.samples.size() * sizeof(std::int16_t);
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sample_rate,
                           format_, static_cast<Uint8>(channels_), frequency_);
    if (stream == nullptr) return false;
    // The clip at the device's rate and layout, in a buffer of that size:
    // fed and drained a piece at a time, so no larger buffer ever exists.
    const std::size_t frames = clip.samples.size() / static_cast<std::size_t>(clip.channels);
    const std::size_t frame_bytes = static_cast<std::size_t>(SDL_AUDIO_BITSIZE(format_) / 8) *
                                    static_cast<std::size_t>(channels_);
    out.clear();
    // Room for the converted length plus 64 spare frames, so the buffer seldom has to grow. One
    // second of 44100 Hz stereo going to 22050 Hz mono 16-bit reserves (22050 + 64) * 2 = 44228
    // bytes.
    out.reserve((frames * static_cast<std::size_t>(frequency_) /
                     static_cast<std::size_t>(clip.sample_rate) +
                 64) *
                frame_bytes);
    auto drain = [&] {
        while (const int ready = SDL_AudioStreamAvailable(stream)) {
            const std::size_t at = out.size();
            // Grown by what the stream says is ready, then cut back to what it really gave; an
            // error, being negative, counts as nothing.
            out.resize(at + static_cast<std::size_t>(ready));
            const int got = SDL_AudioStreamGet(stream, out.data() + at, ready);
            out.resize(at + static_cast<std::size_t>(std::max(got, 0)));
            if (got <= 0) break;
        }
    };
    constexpr std::size_t piece = 64 * 1024;
    bool ok = true;
    for (std::size_t at = 0; ok && at < in_bytes; at += piece) {
        const std::size_t n = std::min(piece, in_bytes - at);
        ok = SDL_AudioStreamPut(stream, in + at, static_cast<int>(n)) == 0;
        drain();
    }
    // The converter holds back some samples while it waits for more input; the flush releases them
    // for the last drain, or the clip's end would be missing.
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    drain();
    SDL_FreeAudioStream(stream);
    out.shrink_to_fit();
    return ok && !out.empty();
}

Mix_Chunk* MixerAudioOutput::chunk_for(const AudioClipRef& clip) {
    auto it = chunks_.find(clip.get());
    if (it != chunks_.end()) return it->second.chunk;  // held: its address is its own
    // Besides having nothing to play, such a clip would make the conversion divide by zero.
    if (clip->samples.empty() || clip->channels <= 0 || clip->sample_rate <= 0) return nullptr;

    Chunk c;
    c.clip = clip;
    Uint8* data = nullptr;
    std::size_t bytes = 0;
    if (plays_as_it_is(*clip)) {
        // The mixer only reads a chunk's samples; the clip stays while the chunk does.
        data = const_cast<Uint8*>(reinterpret_cast<const Uint8*>(clip->samples.data()));
        bytes = clip->samples.size() * sizeof(std::int16_t);
    } else {
        if (!convert(*clip, c.bytes)) {
            log::write("clip " + clip->name + " not played: " + SDL_GetError());
            return nullptr;
        }
        data = c.bytes.data();
        bytes = c.bytes.size();
    }
    // The chunk points at these samples without copying them, so they must outlive it.
    c.chunk = Mix_QuickLoad_RAW(data, static_cast<Uint32>(bytes));
    if (c.chunk == nullptr) {
        log::write("clip " + clip->name + " not played: " + Mix_GetError());
        return nullptr;
    }
    Mix_Chunk* chunk = c.chunk;
    // Moving the entry into the map moves the vector's buffer along at the same address, so the
    // chunk's pointer stays good.
    chunks_.emplace(clip.get(), std::move(c));
    return chunk;
}

void MixerAudioOutput::free_chunk(Chunk& c) {
    if (c.chunk == nullptr) return;
    for (int ch = 0; ch < mixer_channels; ++ch) {
        // A channel still names its last chunk after the sound has ended, hence the check that it
        // is playing.
        if (Mix_Playing(ch) != 0 && Mix_GetChunk(ch) == c.chunk) Mix_HaltChannel(ch);
    }
    Mix_FreeChunk(c.chunk);
    c.chunk = nullptr;
}

int MixerAudioOutput::play(const AudioClipRef& clip, float volume, bool loop) {
    if (!clip) return 0;
    Mix_Chunk* chunk = chunk_for(clip);
    if (chunk == nullptr) return 0;
    // -1 takes any free channel and, as the loop count, repeats without end. With all 32 busy the
    // call gives -1, and the caller gets voice 0.
    const int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= mixer_channels) {
        log::write("clip " + clip->name + " not played: " + Mix_GetError());
        return 0;
    }
    Mix_Volume(ch, mixer_volume(volume));
    const int voice = next_voice_++;
    voice_on_channel_[static_cast<std::size_t>(ch)] = voice;
    return voice;
}

int MixerAudioOutput::channel_of(int voice) const {
    // 0 marks a channel without a voice, so looking it up would match an idle channel.
    if (voice == 0) return -1;
    for (int ch = 0; ch < mixer_channels; ++ch) {
        if (voice_on_channel_[static_cast<std::size_t>(ch)] == voice) return ch;
    }
    return -1;
}

void MixerAudioOutput::stop(int voice) {
    if (const int ch = channel_of(voice); ch >= 0) {
        Mix_HaltChannel(ch);
        voice_on_channel_[static_cast<std::size_t>(ch)] = 0;
    }
}

void MixerAudioOutput::set_volume(int voice, float volume) {
    if (const int ch = channel_of(voice); ch >= 0) Mix_Volume(ch, mixer_volume(volume));
}

bool MixerAudioOutput::is_playing(int voice) const {
    const int ch = channel_of(voice);
    // A sound that ended by itself leaves its number in the table until the channel is reused, so
    // the mixer has to be asked too.
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void MixerAudioOutput::update(double /*now*/) {
    for (auto it = chunks_.begin(); it != chunks_.end();) {
        // Only this cache still holds the clip: nobody can play it again.
        if (it->second.clip.use_count() == 1) {
            free_chunk(it->second);
            it = chunks_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
