/*
 * Centres the largest area with the picture's proportions inside an object's rectangle.
 */
#include "platform/image.h"

namespace platform {

Rect Image::drawn_rect(const Rect& object_rect) const {
    if (!keep_aspect || !picture || picture->width <= 0 || picture->height <= 0) return object_rect;
    const Vec2 size = object_rect.size();
    if (size.x <= 0 || size.y <= 0) return object_rect;
    const float aspect = static_cast<float>(picture->width) / static_cast<float>(picture->height);
    Vec2 fitted{size.x, size.x / aspect};
    // Aspect 2 in a 100 by 20 box: 100 by 50 is too tall, so 40 by 20 is used.
    if (fitted.y > size.y) fitted = Vec2{size.y * aspect, size.y};
    const Vec2 c = object_rect.center();
    return Rect{c - fitted * 0.5f, c + fitted * 0.5f};
}

}  // namespace platform
