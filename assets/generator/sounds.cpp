/*
 * Renders each entry of the sound table to a WAV file, one asynchronous job per entry. A job looks
 * the entry's name up in one of two constant maps: voices go to the external synthesiser or become
 * a chime, and other sounds run a recipe and pass its buffer to write_wav. Most recipes start from
 * silence, layer tones and noise on it and end in finish. Jobs share only data they read, so they
 * need no lock.
 */
#include "sounds.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string_view>
#include <vector>

#include "assets/asset_names.h"
#include "music.h"
#include "synth.h"

namespace gen {
namespace {

// Takes the buffer by value, so a recipe can hand over its local one. The fade covers 66 samples
// at each end and comes after scaling, so a peak inside it ends up below the requested level.
Samples finish(Samples s, float peak) {
    normalise(s, peak);
    fade_edges(s, 0.003f);
    return s;
}

// A card sliding off the pile and landing.
Samples card() {
    Samples s = silence(0.2f);
    add_noise(s, 0, 0.14f, 900, 6000, 1.0f, 0.03f, 0.035f, 11);
    // The landing starts at 0.1 s, while the slide still has 0.04 s to run, so the two merge. A
    // different seed keeps the second burst from repeating the first one's noise.
    add_noise(s, 0.1f, 0.05f, 200, 2500, 0.8f, 0.001f, 0.012f, 12);
    add_glide(s, 0.1f, 0.06f, 220, 140, 0.5f, 0.02f);
    return finish(s, 0.7f);
}

Samples drop() {
    Samples s = silence(0.2f);
    add_glide(s, 0, 0.15f, 160, 90, 1.0f, 0.05f);
    add_noise(s, 0, 0.06f, 100, 1500, 0.6f, 0.001f, 0.015f, 21);
    return finish(s, 0.6f);
}

// Two bell notes a major third apart, rising. Each would ring for 2.1 s (six decay times), but the
// buffer stops at 1 s; the fade in finish smooths that cut.
Samples turn() {
    Samples s = silence(1.0f);
    add_bell(s, 0, note_hz(84), 0.6f, 0.35f);
    add_bell(s, 0.12f, note_hz(88), 0.6f, 0.35f);
    return finish(s, 0.6f);
}

// The second glide begins just as the first ends, lower and weaker, like a smaller second hop.
Samples bounce() {
    Samples s = silence(0.45f);
    add_glide(s, 0, 0.18f, 520, 260, 1.0f, 0.1f);
    add_glide(s, 0.18f, 0.16f, 440, 230, 0.7f, 0.08f);
    return finish(s, 0.6f);
}

// Four rising notes 0.1 s apart, then their chord at 0.42 s with a bell on top.
Samples burraco() {
    Samples s = silence(1.6f);
    const std::vector<float> bright = {1.0f, 0.5f, 0.3f, 0.2f};
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) add_pluck(s, 0.1f * i, note_hz(notes[i]), 0.5f, 0.5f, bright);
    for (int n : {72, 76, 79}) add_pluck(s, 0.42f, note_hz(n), 0.3f, 0.35f, bright);
    add_bell(s, 0.42f, note_hz(84), 0.4f, 0.5f);
    return finish(s, 0.75f);
}

Samples tick() {
    Samples s = silence(0.06f);
    add_glide(s, 0, 0.03f, 2400, 2200, 1.0f, 0.008f);
    add_noise(s, 0, 0.01f, 2000, 8000, 0.6f, 0.0005f, 0.003f, 31);
    return finish(s, 0.6f);
}

// The higher note comes first, so the interval falls; in turn and accept it rises.
Samples ding_dong() {
    Samples s = silence(2.0f);
    add_bell(s, 0, note_hz(76), 0.6f, 0.5f);
    add_bell(s, 0.45f, note_hz(72), 0.6f, 0.6f);
    return finish(s, 0.6f);
}

Samples accept() {
    Samples s = silence(0.6f);
    const std::vector<float> soft = {1.0f, 0.3f, 0.1f};
    add_pluck(s, 0, note_hz(79), 0.6f, 0.25f, soft);
    add_pluck(s, 0.09f, note_hz(86), 0.6f, 0.25f, soft);
    return finish(s, 0.6f);
}

// Stands in for a spoken prompt when no speech synthesiser is installed.
Samples voice_chime() {
    Samples s = silence(0.8f);
    add_bell(s, 0, note_hz(79), 0.6f, 0.3f);
    add_bell(s, 0.15f, note_hz(84), 0.6f, 0.3f);
    return finish(s, 0.5f);
}

// The voice is pasted unquoted after -v, so it must stay one plain word.
struct Spoken {
    const char* voice;
    const char* text;
};

// Keyed by the entry's name, which must match byte for byte, accents included. A new voice entry
// needs a line here even when no synthesiser is used, because write_one looks up the text first.
const std::map<std::string_view, Spoken> spoken = {
    {"tuo_turno_voice", {"it", "È il tuo turno"}}, {"è_sua_vez", {"pt-br", "É sua vez"}},
    {"your_turn", {"en-us", "Your turn"}},         {"es_tu_turno", {"es", "Es tu turno"}},
    {"hai_vinto_it", {"it", "Hai vinto!"}},        {"hai_vinto_en", {"en-us", "You won!"}},
    {"hai_vinto_es", {"es", "¡Has ganado!"}},      {"hai_vinto_pt", {"pt-br", "Ganhou!"}},
    {"hai_perso_it", {"it", "Hai perso"}},         {"hai_perso_en", {"en-us", "You lost"}},
    {"hai_perso_es", {"es", "Has perdido"}},       {"hai_perso_pt", {"pt-br", "Perdeu"}},
};

// The two music tracks do not go through finish: fading their ends would leave a dip at the loop's
// seam.
const std::map<std::string_view, std::function<Samples()>> synthesised = {
    {"audio_music", table_music},
    {"menu_music", menu_music},
    {"sound", card},
    {"sound2", turn},
    {"suono_rimbalzo", bounce},
    {"burraco_sound", burraco},
    {"tik_clock", tick},
    {"dropzone_sound", drop},
    {"ding_dong", ding_dong},
    {"effect_accept", accept},
};

// The texts hold no single quote, so single-quoting each argument is enough.
bool speak(const std::string& espeak, const Spoken& s, const std::string& path) {
    // For the Italian "Hai perso" the command ends in -v it -s 150 -w 'path' 'Hai perso'; -w sends
    // the speech to a file instead of the speaker.
    std::string cmd =
        "'" + espeak + "' -v " + s.voice + " -s 150 -w '" + path + "' '" + s.text + "'";
    // The synthesiser can succeed without writing anything (an unknown voice).
    return std::system(cmd.c_str()) == 0 && std::filesystem::exists(path);
}

// Reports its own failure on stderr, since the caller only gets a bool. The target directory must
// already exist: write_wav opens the file but creates no directories.
bool write_one(const assets::SoundEntry& e, const std::string& out_dir,
               const std::string& espeak_path) {
    std::string path = out_dir + "/" + assets::sound_file(e);
    bool ok = false;
    if (e.kind == assets::SoundKind::voice) {
        auto it = spoken.find(e.name);
        if (it == spoken.end()) {
            std::fprintf(stderr, "no text for voice %.*s\n", static_cast<int>(e.name.size()),
                         e.name.data());
            return false;
        }
        ok = espeak_path.empty() ? write_wav(path, voice_chime())
                                 : speak(espeak_path, it->second, path);
    } else {
        auto it = synthesised.find(e.name);
        if (it == synthesised.end()) {
            std::fprintf(stderr, "no recipe for sound %.*s\n", static_cast<int>(e.name.size()),
                         e.name.data());
            return false;
        }
        ok = write_wav(path, it->second());
    }
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

// The jobs hold references to both parameters, which stay valid because every job is waited for
// before the function returns.
bool write_sounds(const std::string& out_dir, const std::string& espeak_path) {
    std::vector<std::future<bool>> jobs;
    for (const assets::SoundEntry& e : assets::sound_entries)
        jobs.push_back(std::async(std::launch::async, write_one, std::cref(e), std::cref(out_dir),
                                  std::cref(espeak_path)));
    bool ok = true;
    // get() stands before ok so that it runs for every job; the other way round, one failure would
    // skip the remaining calls and hide any exception they hold.
    for (auto& job : jobs) ok = job.get() && ok;
    return ok;
}

}  // namespace gen
