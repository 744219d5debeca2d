#pragma once
// The pictures and sounds of the table scene, read from the asset folder the
// first time a table scene is built and shared by every later one (pictures
// and clips are immutable once made). Pictures are kept as their files, so
// only those shown are ever decoded. A file that cannot be read leaves its
// entry empty, with a log line, and the table shows a plain rectangle or
// stays silent in its place.
#include <array>
#include <map>
#include <string>

#include "platform/audio.h"
#include "platform/picture.h"

struct risorse_tavolo {
    std::array<platform::PictureRef, 54> carte_burraco;  // face pictures by face index
    platform::PictureRef retro_rosso, retro_blue;
    std::array<platform::PictureRef, 11> sfondi_legnosi;  // sfondo_legnoso ... sfondo_legnoso10
    // A seat's picture until a player's own arrives: a plain silhouette.
    platform::PictureRef avatar_predefinito;
    std::map<std::string, platform::AudioClipRef, std::less<>> suoni;  // by the game's clip name

    platform::AudioClipRef suono(std::string_view nome) const;
};

const risorse_tavolo& carica_risorse_tavolo();
