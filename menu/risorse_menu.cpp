/*
 * Loads the pictures and icons named in the asset lists, together with the music, into one shared
 * set on first use, and answers lookups by name from it. A null picture means either an unknown
 * name or a file that did not load, so callers must be ready for null.
 */
#include "menu/risorse_menu.h"

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "platform/log.h"
#include "platform/png.h"
#include "platform/wav.h"

namespace {

// Kept as its file: a backend that draws it reads it when it is first shown,
// the pictures of one frame side by side.
platform::PictureRef leggi_png(const std::string& path) {
    // An empty path gives null without a log line, unlike a file that fails to open.
    if (path.empty()) return nullptr;
    platform::png::Decoded d = platform::png::open_file(path);
    if (!d.ok()) {
        platform::log::write("menu picture not loaded: " + path + " (" + d.message + ")");
        return nullptr;
    }
    return d.picture;
}

platform::PictureRef trova(const std::map<std::string, platform::PictureRef, std::less<>>& m,
                           std::string_view nome) {
    // The maps compare with std::less<>, so a string_view is looked up without building a string.
    auto it = m.find(nome);
    return it == m.end() ? nullptr : it->second;
}

}  // namespace

platform::PictureRef risorse_menu::immagine(std::string_view nome) const {
    return trova(immagini, nome);
}

platform::PictureRef risorse_menu::icona(std::string_view nome) const {
    return trova(icone, nome);
}

const risorse_menu& carica_risorse_menu() {
    // The function-local static runs the loader on the first call alone; the reference returned
    // stays valid until the program's statics are destroyed.
    static const risorse_menu risorse = [] {
        risorse_menu r;
        for (std::string_view nome : assets::menu_picture_names)
            r.immagini[std::string(nome)] = leggi_png(assets::menu_picture_path(nome));
        for (std::string_view nome : assets::menu_icon_names)
            r.icone[std::string(nome)] = leggi_png(assets::menu_icon_path(nome));
        r.musica = platform::wav::load_file(assets::menu_music_path(), "menu_music");
        return r;
    }();
    return risorse;
}
