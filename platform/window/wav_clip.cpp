/*
 * Loads a WAV file through SDL, converts its samples to 16 bits where needed and copies them into
 * a new AudioClip; a file that cannot be loaded or converted gives null and a log line.
 */
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/log.h"
#include "platform/window_backend.h"

namespace platform {

AudioClipRef load_wav_clip(const std::filesystem::path& path, std::string name) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.string().c_str(), &spec, &data, &length) == nullptr) {
        log::write("clip " + path.string() + " not loaded: " + SDL_GetError());
        return nullptr;
    }
    // Clips hold 16-bit samples at the file's own rate and channel count.
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels,
                          spec.freq) < 0) {
        log::write("clip " + path.string() + " not loaded: " + SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate form,
    // len_mult times the input. For example, 1000 bytes of 8-bit samples become 2000 bytes.
    std::vector<Uint8> bytes(static_cast<std::size_t>(length) *
                             static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), data, length);
    SDL_FreeWAV(data);
    std::size_t out_bytes = length;
    // When the file is already in the wanted format the bytes are used as loaded.
    if (cvt.needed != 0) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            log::write("clip " + path.string() + " not loaded: " + SDL_GetError());
            return nullptr;
        }
        out_bytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name.empty() ? path.stem().string() : std::move(name);
    clip->sample_rate = spec.freq;
    clip->channels = spec.channels;
    // Counts samples over all channels: 4000 bytes of stereo are 2000 samples, 1000 per channel.
    clip->samples.resize(out_bytes / sizeof(std::int16_t));
    std::memcpy(clip->samples.data(), bytes.data(), clip->samples.size() * sizeof(std::int16_t));
    return clip;
}

}  // namespace platform
