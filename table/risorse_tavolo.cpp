/*
 * Fills the one risorse_tavolo that the table shares. carica_risorse_tavolo builds it inside a
 * function-local static, so the first call does the reading and later calls only hand back the
 * same reference. Pictures from files pass through leggi_png, which turns a failure into a null
 * reference, while the default avatar is computed pixel by pixel and needs no file. suono then
 * looks clips up by the name that also gave their path.
 */
#include "table/risorse_tavolo.h"

#include <cstdint>

#include "assets/asset_paths.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/wav.h"

namespace {

// Kept as its file: a backend that draws it reads it when it is first shown.
platform::PictureRef leggi_png(const std::string& path) {
    if (path.empty()) return nullptr;
    platform::png::Decoded d = platform::png::open_file(path);
    if (!d.ok()) {
        platform::log::write("table picture not loaded: " + path + " (" + d.message + ")");
        return nullptr;
    }
    return d.picture;
}

// Head and shoulders in a light grey on a darker disc, drawn in code.
platform::PictureRef silhouette() {
    constexpr int lato = 96;
    auto p = std::make_shared<platform::Picture>();
    p->width = p->height = lato;
    p->name = "avatar_predefinito";
    p->rgba.assign(lato * lato * 4, 0);
    auto dentro = [](float x, float y, float cx, float cy, float rx, float ry) {
        const float dx = (x - cx) / rx, dy = (y - cy) / ry;
        return dx * dx + dy * dy <= 1.0f;
    };
    for (int y = 0; y < lato; ++y) {
        for (int x = 0; x < lato; ++x) {
            // Sampling at pixel centres (0.5 to 95.5) keeps the drawing symmetric about 48.
            const float fx = x + 0.5f, fy = y + 0.5f;
            std::uint8_t* px = &p->rgba[static_cast<std::size_t>((y * lato + x) * 4)];
            // Pixels outside the disc keep the zero alpha set by assign; this test also clips the
            // shoulders to the disc's edge.
            if (!dentro(fx, fy, 48, 48, 47, 47)) continue;
            // The head spans y 19 to 57 and the shoulders begin at 62, so a strip of disc shows
            // between them.
            const bool figura =
                dentro(fx, fy, 48, 38, 17, 19) || (fy > 62 && dentro(fx, fy, 48, 92, 34, 30));
            const std::uint8_t v = figura ? 205 : 92;
            px[0] = v;
            px[1] = static_cast<std::uint8_t>(v + 8);
            px[2] = static_cast<std::uint8_t>(v + 20);
            px[3] = 255;
        }
    }
    return p;
}

}  // namespace

platform::AudioClipRef risorse_tavolo::suono(std::string_view nome) const {
    // The map's transparent comparator takes the string_view as it is; find, unlike operator[],
    // adds no entry for an unknown name.
    auto it = suoni.find(nome);
    return it == suoni.end() ? nullptr : it->second;
}

const risorse_tavolo& carica_risorse_tavolo() {
    static const risorse_tavolo risorse = [] {
        risorse_tavolo r;
        for (int i = 0; i < 54; ++i)
            r.carte_burraco[static_cast<std::size_t>(i)] = leggi_png(assets::card_face_path(i));
        r.retro_rosso = leggi_png(assets::card_back_path("rosso"));
        r.retro_blue = leggi_png(assets::card_back_path("blue"));
        for (int i = 0; i < 11; ++i)
            r.sfondi_legnosi[static_cast<std::size_t>(i)] =
                leggi_png(assets::wood_background_path(i));
        r.avatar_predefinito = silhouette();
        for (const char* nome :
             {"audio_music", "sound", "sound2", "suono_rimbalzo", "burraco_sound", "tik_clock",
              "dropzone_sound", "tuo_turno_voice", "è_sua_vez", "your_turn", "es_tu_turno",
              "hai_vinto_it", "hai_vinto_en", "hai_vinto_es", "hai_vinto_pt", "hai_perso_it",
              "hai_perso_en", "hai_perso_es", "hai_perso_pt"})
            r.suoni[nome] = platform::wav::load_file(assets::sound_path(nome), nome);
        return r;
    }();
    return risorse;
}
