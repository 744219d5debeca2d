#include "music.h"

#include <array>
#include <vector>

namespace gen {
namespace {

struct Chord {
    int root;  // MIDI note
    bool minor;
};

struct Piece {
    std::vector<Chord> bars;
    float bpm;
    // Arpeggio over root, third, fifth, octave, tenth; one step per eighth note.
    std::array<int, 8> first_pattern;
    std::array<int, 8> second_pattern;  // used in the second half, for variety
};

Samples render(const Piece& p) {
    const float beat = 60.0f / p.bpm;
    const float bar = 4 * beat;
    Samples out = silence(bar * static_cast<float>(p.bars.size()));
    const std::vector<float> soft = {1.0f, 0.35f, 0.12f};
    const std::vector<float> bass = {1.0f, 0.5f, 0.15f};
    for (size_t b = 0; b < p.bars.size(); ++b) {
        const Chord& c = p.bars[b];
        const int third = c.minor ? 3 : 4;
        const std::array<int, 5> steps = {0, third, 7, 12, 12 + third};
        const float t0 = bar * static_cast<float>(b);
        for (int n : {0, third, 7})
            add_pad(out, t0, bar, note_hz(c.root - 12 + n), 0.05f, 0.6f, 0.9f, true);
        add_pluck(out, t0, note_hz(c.root - 24), 0.22f, 0.7f, bass, true);
        add_pluck(out, t0 + 2 * beat, note_hz(c.root - 24 + 7), 0.16f, 0.6f, bass, true);
        const auto& pattern = b < p.bars.size() / 2 ? p.first_pattern : p.second_pattern;
        for (int e = 0; e < 8; ++e) {
            // The first eighth of each beat a little louder, so the line breathes.
            float level = e % 2 == 0 ? 0.16f : 0.11f;
            add_pluck(out, t0 + e * beat / 2, note_hz(c.root + steps[pattern[e]]), level, 0.45f,
                      soft, true);
        }
    }
    normalise(out, 0.6f);
    return out;
}

}  // namespace

Samples table_music() {
    // C major at 90 beats a minute: twelve bars, 32 seconds.
    Piece p{{{60, false},
             {57, true},
             {53, false},
             {55, false},
             {60, false},
             {64, true},
             {53, false},
             {55, false},
             {57, true},
             {53, false},
             {60, false},
             {55, false}},
            90,
            {0, 1, 2, 3, 4, 3, 2, 1},
            {0, 2, 3, 4, 3, 2, 3, 1}};
    return render(p);
}

Samples menu_music() {
    // F major at 100 beats a minute: ten bars, 24 seconds.
    Piece p{{{65, false},
             {62, true},
             {58, false},
             {60, false},
             {65, false},
             {57, true},
             {58, false},
             {60, false},
             {62, true},
             {60, false}},
            100,
            {0, 2, 1, 3, 2, 4, 3, 2},
            {3, 2, 1, 2, 0, 2, 1, 2}};
    return render(p);
}

}  // namespace gen
