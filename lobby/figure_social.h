#pragma once
// The pictures of the friends, messages and score lists, drawn once in code
// and shared: the mark of the higher score, the hourglass of a score still
// to come, a speech bubble (white, tinted by its image), the picture of a
// player without one, a list row's ground and the round unread badge.
#include "platform/picture.h"

namespace social {

platform::PictureRef figura_vincitore();
platform::PictureRef figura_clessidra();
// A rounded white box, to be tinted; w x h pixels.
platform::PictureRef figura_fumetto(int w, int h);
platform::PictureRef figura_anonimo();
platform::PictureRef figura_riga(int w, int h);
platform::PictureRef figura_contatore();

}  // namespace social
