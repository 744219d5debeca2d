#pragma once
// The menu scene's pictures and music, read from the asset folder the first
// time a menu (or a settings panel) is built and shared by every later one.
// A file that cannot be read leaves its entry empty, with a log line, and
// the menu shows a plain rectangle in its place.
#include <map>
#include <string>
#include <string_view>

#include "platform/audio.h"
#include "platform/picture.h"

struct risorse_menu {
    std::map<std::string, platform::PictureRef, std::less<>> immagini;  // by picture name
    std::map<std::string, platform::PictureRef, std::less<>> icone;     // by icon name
    platform::AudioClipRef musica;

    platform::PictureRef immagine(std::string_view nome) const;
    platform::PictureRef icona(std::string_view nome) const;
};

const risorse_menu& carica_risorse_menu();
