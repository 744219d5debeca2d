/*
 * Mixes tones and noise into a float buffer and writes it out as 16-bit PCM. Each add_ function
 * turns seconds into a first sample and a count, computes its sound from its own time zero and
 * adds it through put, so layers sum in whatever order they are called. Sums may exceed 1 along
 * the way, so normalise belongs after the last layer and before write_wav, which clips. Nothing is
 * kept between calls, so separate buffers can be filled at the same time.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "noise.h"

namespace gen {
namespace {

constexpr float two_pi = 6.28318530718f;

// Negative times become 0 and fractions are cut off: 0.004 s is 88.2 samples, so 88.
size_t index_of(float seconds) {
    return static_cast<size_t>(std::max(0.0f, seconds) * sample_rate);
}

// Adds v at sample i; with wrap the buffer is a loop and the tail of a note
// that runs past the end sounds again at its start.
void put(Samples& out, size_t i, float v, bool wrap) {
    // Without wrap, samples past the end are dropped, so callers need not shorten a note to fit.
    // With it, the modulo also handles tails longer than the whole loop.
    if (i < out.size())
        out[i] += v;
    else if (wrap && !out.empty())
        out[i % out.size()] += v;
}

// Writes the low byte first whatever the machine's own byte order: 22050 (0x5622) in four bytes
// becomes 22 56 00 00.
void put_le(std::FILE* f, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 0xFF), f);
}

}  // namespace

Samples silence(float seconds) {
    return Samples(index_of(seconds), 0.0f);
}

// Twelve semitones double the frequency: 69 gives 440 Hz, 81 gives 880 and 57 gives 220.
float note_hz(int midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f);
}

void add_pluck(Samples& out, float start, float hz, float level, float decay_s,
               const std::vector<float>& partials, bool wrap) {
    size_t first = index_of(start);
    // After seven decay times the level is about 0.001, so stopping there is not heard. A decay of
    // 0.45 s thus rings for 3.15 s.
    size_t n = index_of(decay_s * 7);
    size_t attack = index_of(0.004f);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / sample_rate;
        // The 88-sample ramp avoids the click of a sudden start.
        float env = std::exp(-t / decay_s) * std::min(1.0f, static_cast<float>(i) / attack);
        float v = 0;
        for (size_t h = 0; h < partials.size(); ++h)
            // Higher harmonics die away sooner, which softens the tone.
            v += partials[h] * std::sin(two_pi * hz * (h + 1) * t) * std::exp(-t * h * 2.0f);
        put(out, first + i, level * env * v, wrap);
    }
}

// The ratios 2.76 and 5.4 are not whole multiples, which gives the metallic sound. Partial k fades
// 1 + k times as fast as decay_s says, so the lowest one lasts longest.
void add_bell(Samples& out, float start, float hz, float level, float decay_s) {
    static const float ratios[] = {1.0f, 2.0f, 2.76f, 5.4f};
    static const float levels[] = {1.0f, 0.45f, 0.3f, 0.12f};
    size_t first = index_of(start);
    size_t n = index_of(decay_s * 6);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / sample_rate;
        float v = 0;
        for (int k = 0; k < 4; ++k)
            v += levels[k] * std::sin(two_pi * hz * ratios[k] * t) *
                 std::exp(-t * (1 + k) / decay_s);
        float attack = std::min(1.0f, t / 0.002f);
        put(out, first + i, level * attack * v, false);
    }
}

void add_pad(Samples& out, float start, float length, float hz, float level, float attack,
             float release, bool wrap) {
    size_t first = index_of(start);
    // The release comes on top of length. In the music, where length is one bar, each chord
    // therefore fades out while the next one swells.
    size_t n = index_of(length + release);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / sample_rate;
        float env = std::min(1.0f, t / attack);
        if (t > length) env *= std::max(0.0f, 1.0f - (t - length) / release);
        // A slight detune between two sines gives the pad a slow shimmer.
        float v = std::sin(two_pi * hz * t) + 0.5f * std::sin(two_pi * hz * 1.003f * t + 1.0f) +
                  0.15f * std::sin(two_pi * hz * 2 * t);
        put(out, first + i, level * env * v, wrap);
    }
}

void add_glide(Samples& out, float start, float length, float hz0, float hz1, float level,
               float decay_s) {
    size_t first = index_of(start);
    size_t n = index_of(length);
    float phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / sample_rate;
        // Interpolates by ratio, so the pitch falls evenly to the ear: from 520 to 260 Hz the
        // midpoint is about 368, not 390. Both frequencies must be above zero.
        float hz = hz0 * std::pow(hz1 / hz0, t / length);
        // Phase is summed step by step because the frequency keeps changing; computing it as hz
        // times t would bend the sweep.
        phase += two_pi * hz / sample_rate;
        float env = std::exp(-t / decay_s) * std::min(1.0f, t / 0.003f);
        put(out, first + i, level * env * std::sin(phase), false);
    }
}

void add_noise(Samples& out, float start, float length, float low_cut_hz, float high_cut_hz,
               float level, float attack_s, float decay_s, std::uint32_t seed) {
    size_t first = index_of(start);
    size_t n = index_of(length);
    // Share of the gap to the input that the filter closes per sample: about 0.82 for a 6000 Hz
    // cut, 0.23 for 900 Hz.
    float lp_a = 1.0f - std::exp(-two_pi * high_cut_hz / sample_rate);
    float hp_a = 1.0f - std::exp(-two_pi * low_cut_hz / sample_rate);
    float lp = 0, hp_state = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / sample_rate;
        // Hashing the sample index instead of drawing from a generator makes the noise identical
        // on every run.
        float white = hash01(static_cast<std::int32_t>(i), 0, seed) * 2 - 1;
        lp += lp_a * (white - lp);
        hp_state += hp_a * (lp - hp_state);
        // hp_state follows the slow part of the signal, so subtracting it leaves what lies above
        // the low cut.
        float band = lp - hp_state;
        float env =
            std::min(1.0f, t / attack_s) * std::exp(-std::max(0.0f, t - attack_s) / decay_s);
        put(out, first + i, level * env * band, false);
    }
}

void normalise(Samples& s, float peak) {
    float top = 0;
    for (float v : s) top = std::max(top, std::fabs(v));
    // A silent buffer stays as it is; scaling it would divide by zero.
    if (top <= 0) return;
    for (float& v : s) v *= peak / top;
}

void fade_edges(Samples& s, float seconds) {
    // Capped at half the buffer so the two fades never overlap; with fewer than two samples
    // nothing happens.
    size_t n = std::min(index_of(seconds), s.size() / 2);
    for (size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

bool write_wav(const std::string& path, const Samples& s) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const std::uint32_t data_bytes = static_cast<std::uint32_t>(s.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes. A 0.2 s
    // clip has 4410 samples, 8820 data bytes and 8856 here.
    put_le(f, 36 + data_bytes, 4);
    std::fwrite("WAVEfmt ", 1, 8, f);
    put_le(f, 16, 4);  // fmt chunk size
    put_le(f, 1, 2);   // PCM
    put_le(f, 1, 2);   // mono
    put_le(f, sample_rate, 4);
    put_le(f, sample_rate * 2, 4);  // bytes per second
    put_le(f, 2, 2);                // bytes per frame
    put_le(f, 16, 2);               // bits per sample
    std::fwrite("data", 1, 4, f);
    put_le(f, data_bytes, 4);
    for (float v : s) {
        // Clamping first keeps the value within 16 bits; full scale maps to 32767 and -32767.
        auto q = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        put_le(f, static_cast<std::uint16_t>(q), 2);
    }
    // Closing writes out what is still buffered, so a full disk may only show up here.
    return std::fclose(f) == 0;
}

}  // namespace gen
