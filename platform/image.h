#pragma once
// Shows a picture (or a plain rectangle of its colour when it has none) in
// its object's rect, tinted by its colour.
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/picture.h"

namespace platform {

class Image : public Component {
  public:
    PictureRef picture;
    Color color{1, 1, 1, 1};
    // Fit the picture inside the rect keeping its width to height ratio.
    bool keep_aspect = false;
    // Takes part in pointer hit tests.
    bool raycast_target = true;

    // Where the picture is drawn in the object's own space.
    Rect drawn_rect(const Rect& object_rect) const;
};

}  // namespace platform
