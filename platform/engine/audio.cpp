/*
 * Plays sounds through a component that tracks at most one voice of its own and an output that
 * keeps voices as plain records. The component reaches the output through its engine, so outside a
 * scene it can only change its own fields. A voice id of 0 means no voice on both sides.
 */
#include "platform/audio.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"

namespace platform {

int RecordingAudioOutput::play(const AudioClipRef& clip, float volume, bool loop) {
    if (!clip) return 0;
    // The counter only rises here, so a stale id still held by a source does not match a later
    // voice.
    const int id = next_voice_++;
    played_.push_back(Played{clip->name, volume, loop, id});
    voices_.push_back(Voice{id, volume, loop, clip->seconds()});
    return id;
}

void RecordingAudioOutput::stop(int voice) {
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](const Voice& v) { return v.id == voice; }),
                  voices_.end());
}

void RecordingAudioOutput::set_volume(int voice, float volume) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

float RecordingAudioOutput::volume_of(int voice) const {
    for (const Voice& v : voices_) {
        if (v.id == voice) return v.volume;
    }
    return 0;
}

bool RecordingAudioOutput::is_playing(int voice) const {
    for (const Voice& v : voices_) {
        if (v.id == voice) return true;
    }
    return false;
}

void RecordingAudioOutput::update(double now) {
    now_ = now;
    voices_.erase(std::remove_if(voices_.begin(), voices_.end(),
                                 [&](Voice& v) {
                                     // A clip's time runs from the first update that sees its
                                     // voice, not from play: a 2 s clip first seen at 5.0 is
                                     // dropped by the first update at 7.0 or later. A looping
                                     // voice stays until it is stopped.
                                     if (v.started < 0) v.started = now;
                                     return !v.loop && now - v.started >= v.length;
                                 }),
                  voices_.end());
}

AudioOutput* AudioSource::output() const {
    Engine* e = engine();
    return e != nullptr ? &e->audio() : nullptr;
}

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioOutput* out = output(); out != nullptr && voice_ != 0) {
        out->set_volume(voice_, effective_volume());
    }
}

void AudioSource::set_muted(bool muted) {
    muted_ = muted;
    if (AudioOutput* out = output(); out != nullptr && voice_ != 0) {
        out->set_volume(voice_, effective_volume());
    }
}

void AudioSource::play() {
    AudioOutput* out = output();
    if (out == nullptr || !is_active_and_enabled()) return;
    if (!clip) {
        log::write("audio source on " + object().name() + " has no clip to play");
        return;
    }
    // The old voice must end before its id is overwritten, or it would play on with nothing left
    // to stop it by.
    if (voice_ != 0) out->stop(voice_);
    voice_ = out->play(clip, effective_volume(), loop);
}

void AudioSource::stop() {
    if (AudioOutput* out = output(); out != nullptr && voice_ != 0) out->stop(voice_);
    voice_ = 0;
}

void AudioSource::play_one_shot(const AudioClipRef& one_shot, float volume_scale) {
    AudioOutput* out = output();
    if (out == nullptr || !is_active_and_enabled() || !one_shot) return;
    // The id is not kept, so one-shots overlap freely and a later stop, mute or volume change of
    // the source does not reach them.
    out->play(one_shot, effective_volume() * volume_scale, false);
}

bool AudioSource::is_playing() const {
    AudioOutput* out = output();
    return out != nullptr && voice_ != 0 && out->is_playing(voice_);
}

}  // namespace platform
