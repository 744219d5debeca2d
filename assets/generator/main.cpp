// Draws the card faces, backs, wood backgrounds, avatars, badges, the
// chat's emoji and the menu's pictures and synthesises the music and sounds
// into one folder, at build time.
//
//   asset_generator <out_dir> <font_dir> <stamp_file> [espeak-ng]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <string>

#include "avatar_parts.h"
#include "avatars.h"
#include "backgrounds.h"
#include "cards.h"
#include "emoji.h"
#include "glyphs.h"
#include "hourglass.h"
#include "menu_art.h"
#include "sounds.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <out_dir> <font_dir> <stamp_file> [espeak-ng]\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const std::string fonts = argv[2];
    const std::string stamp = argv[3];
    const std::string espeak = argc > 4 ? argv[4] : "";

    std::error_code ec;
    for (const char* sub : {"cards", "backgrounds", "audio", "avatars", "animali", "chat", "menu"})
        std::filesystem::create_directories(std::filesystem::path(out) / sub, ec);

    // Fonts and PNG writing need no video or audio device.
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
        return 1;
    }
    // Loaded once up front: the lazy load inside IMG_SavePNG is not thread-safe.
    IMG_Init(IMG_INIT_PNG);
    // The three families share nothing; the fonts stay on this thread.
    auto wood = std::async(std::launch::async, gen::write_wood_backgrounds, std::cref(out));
    auto parts = std::async(std::launch::async, [&out] {
        return gen::write_avatar_parts(out) && gen::write_hourglass(out);
    });
    auto sounds =
        std::async(std::launch::async, gen::write_sounds, std::cref(out), std::cref(espeak));
    bool ok;
    {
        gen::Glyphs glyphs(fonts);
        ok = gen::write_cards(glyphs, out);
        ok = gen::write_avatars(glyphs, out) && ok;
        ok = gen::write_emoji(glyphs, out) && ok;
        ok = gen::write_menu_art(glyphs, out) && ok;
    }
    TTF_Quit();
    ok = wood.get() && ok;
    ok = parts.get() && ok;
    ok = sounds.get() && ok;
    IMG_Quit();
    SDL_Quit();
    if (!ok) return 1;
    std::ofstream(stamp) << "generated\n";
    return 0;
}
