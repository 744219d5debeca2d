#pragma once
// The lobby's own pictures, drawn once in code: the free chair, the taken
// seat without a picture, the felt of a table and its plate.
#include "platform/picture.h"

namespace lobby {

platform::PictureRef figura_sedia();
platform::PictureRef figura_anonimo();
// A rounded felt of w x h with a gold rim.
platform::PictureRef figura_panno(int w, int h);
// A rounded white plate of w x h (tinted by its image's colour).
platform::PictureRef figura_targa(int w, int h);

// A small dark sign of w x h with a gold rim (the table's info panel).
platform::PictureRef figura_cartello(int w, int h);

}  // namespace lobby
