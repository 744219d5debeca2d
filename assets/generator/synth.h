#pragma once
// Small building blocks for synthesised sound: a mono float buffer, notes
// with envelopes, filtered noise, and the 16-bit PCM WAV writer.
#include <cstdint>
#include <string>
#include <vector>

namespace gen {

inline constexpr int sample_rate = 22050;

using Samples = std::vector<float>;

Samples silence(float seconds);
// Frequency of a MIDI note number (69 = A 440 Hz).
float note_hz(int midi);

// Sine partials with an exponential decay: a plucked or struck tone.
// partials[i] is the level of harmonic i + 1.
void add_pluck(Samples& out, float start, float hz, float level, float decay_s,
               const std::vector<float>& partials, bool wrap = false);
// Inharmonic partials like a small bell.
void add_bell(Samples& out, float start, float hz, float level, float decay_s);
// A held tone with soft attack and release.
void add_pad(Samples& out, float start, float length, float hz, float level, float attack,
             float release, bool wrap = false);
// A sine gliding from hz0 to hz1 with an exponential decay.
void add_glide(Samples& out, float start, float length, float hz0, float hz1, float level,
               float decay_s);
// Noise through a one-pole band (low and high cut), shaped by attack and decay.
void add_noise(Samples& out, float start, float length, float low_cut_hz, float high_cut_hz,
               float level, float attack_s, float decay_s, std::uint32_t seed);

// Scales the buffer so its largest sample is peak.
void normalise(Samples& s, float peak);
// Short fades at both ends so a clip never starts or stops with a click.
void fade_edges(Samples& s, float seconds);

bool write_wav(const std::string& path, const Samples& s);

}  // namespace gen
