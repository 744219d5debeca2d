#include "menu/canvas_extensions.h"

#include <cmath>

#include "platform/image.h"
#include "platform/object.h"

namespace CanvasExtensions {

platform::Vec2 SizeToParent(platform::Image& image, float margin) {
    platform::SceneObject& o = image.object();
    const platform::Vec2 attuale = o.rect().size();
    const platform::SceneObject* parent = o.parent();
    const platform::PictureRef& p = image.picture;
    if (parent == nullptr || p == nullptr || p->width <= 0 || p->height <= 0) return attuale;

    platform::Vec2 box = parent->rect().size() * (1 - margin);
    const float giro = std::fmod(std::fabs(o.rect().rotation), 180.0f);
    if (std::fabs(giro - 90.0f) < 0.5f) box = {box.y, box.x};
    if (box.x <= 0 || box.y <= 0) return attuale;

    const float proporzione = static_cast<float>(p->width) / static_cast<float>(p->height);
    platform::Vec2 misura = box.x / box.y > proporzione
                                ? platform::Vec2{box.y * proporzione, box.y}
                                : platform::Vec2{box.x, box.x / proporzione};
    o.rect().set_size(misura);
    return misura;
}

}  // namespace CanvasExtensions
