#pragma once
// The avatar composer, as far as the table needs it: a random avatar layered
// from one part of each part set (body, hairs, kit, face).
#include <array>
#include <vector>

#include "platform/picture.h"

class avatar_creator_script {
  public:
    // The part sets, bottom layer first, read from the asset folder the
    // first time they are needed. A part that could not be read is left out.
    static const std::array<std::vector<platform::PictureRef>, 4>& parti();

    // A new picture: one randomly chosen part of each set, painted over each
    // other; the size of the first part drawn. Null when no part is there.
    static platform::PictureRef restituisci_avatar_a_caso();
};
