#pragma once
// A player's picture from the game server ("images_profile/<player id>.png")
// shown in a row or in the conversation's header.
#include <string>

#include "platform/picture.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace social {

// Downloads the picture of `id_giocatore` and, when one arrives, puts it on
// the image of `avatar`, shows the avatar's parent (its frame) and fits the
// avatar to it. A failure is logged after `prefisso` and shows `se_manca`
// instead, when given; otherwise the frame stays as it is. An id that could
// not go into an address asks nothing. The caller's component owns the
// routine; the avatar may be gone by the time the reply comes.
platform::Routine mostra_foto_giocatore(platform::ObjectHandle avatar, std::string id_giocatore,
                                        std::string prefisso, platform::PictureRef se_manca);

}  // namespace social
