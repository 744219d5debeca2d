/*
 * Hands out voice numbers of its own and keeps, for each, which output carries the sound and the
 * id it has there. The other calls look the number up and pass on to that output; a number with no
 * entry is ignored, or counts as not playing. Opening the device rewrites the entry, so the
 * caller's number goes on working.
 */
#include "platform/window/late_audio.h"

namespace platform {

int LateAudioOutput::play(const AudioClipRef& clip, float volume, bool loop) {
    if (!clip) return 0;
    Voice v{clip, volume, loop, device_ != nullptr, 0};
    v.id = output_of(v).play(clip, volume, loop);
    if (v.id == 0) return 0;
    const int voice = next_voice_++;
    voices_.emplace(voice, std::move(v));
    return voice;
}

void LateAudioOutput::stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    output_of(it->second).stop(it->second.id);
    voices_.erase(it);
}

void LateAudioOutput::set_volume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = volume;
    output_of(it->second).set_volume(it->second.id, volume);
}

bool LateAudioOutput::is_playing(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && output_of(it->second).is_playing(it->second.id);
}

void LateAudioOutput::update(double now) {
    // Both outputs are updated, since sounds begun before the opening may still be running out on
    // the silent one.
    silent_.update(now);
    if (device_ != nullptr) device_->update(now);
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (output_of(it->second).is_playing(it->second.id)) {
            ++it;
        } else {
            it = voices_.erase(it);
        }
    }
}

void LateAudioOutput::open(AudioOutput* device) {
    opened_ = true;
    device_ = device;
    if (device_ == nullptr) return;
    // A sound begun before is half over or more by now; only loops move.
    for (auto& [voice, v] : voices_) {
        if (v.on_device || !v.loop || !silent_.is_playing(v.id)) continue;
        const int on_device = device_->play(v.clip, v.volume, true);
        // Refused by the device, the loop keeps its silent id and entry.
        if (on_device == 0) continue;
        silent_.stop(v.id);
        v.on_device = true;
        v.id = on_device;
    }
}

}  // namespace platform
