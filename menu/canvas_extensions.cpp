/*
 * Fits an image's object into its parent and makes changed or plain copies of pictures; the source
 * picture is never written to.
 */
#include "menu/canvas_extensions.h"

#include <algorithm>
#include <cmath>
#include <memory>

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
    // Folds 270 and -90 degrees onto 90, so one comparison with half a degree of tolerance finds
    // both quarter turns.
    const float giro = std::fmod(std::fabs(o.rect().rotation), 180.0f);
    if (std::fabs(giro - 90.0f) < 0.5f) box = {box.y, box.x};
    if (box.x <= 0 || box.y <= 0) return attuale;

    const float proporzione = static_cast<float>(p->width) / static_cast<float>(p->height);
    // The tighter side decides: in a 200 x 100 box a square picture gets 100 x 100, a 4:1 picture
    // 200 x 50.
    platform::Vec2 misura = box.x / box.y > proporzione
                                ? platform::Vec2{box.y * proporzione, box.y}
                                : platform::Vec2{box.x, box.x / proporzione};
    o.rect().set_size(misura);
    return misura;
}

platform::PictureRef RoundCrop(const platform::PictureRef& sourceTexture) {
    if (sourceTexture == nullptr) return nullptr;
    const platform::Picture& src = *sourceTexture;
    auto out = std::make_shared<platform::Picture>(src);
    out->name = src.name + " (disc)";
    const double cx = src.width / 2.0, cy = src.height / 2.0;
    const double r = std::min(src.width, src.height) / 2.0;
    // Bytes that do not match the size cannot be cropped by position; the plain copy is returned.
    if (out->rgba.size() != static_cast<std::size_t>(src.width) * src.height * 4) return out;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            // Distance is measured from the pixel's index: in a 4 x 4 picture (1, 1) lies 1.41
            // from the centre and stays, (0, 2) lies exactly 2 away and is cleared.
            if (std::hypot(x - cx, y - cy) < r) continue;
            std::uint8_t* px = &out->rgba[(static_cast<std::size_t>(y) * src.width + x) * 4];
            px[0] = px[1] = px[2] = px[3] = 0;
        }
    return out;
}

platform::PictureRef duplicateTexture(const platform::PictureRef& texture) {
    if (texture == nullptr) return nullptr;
    return std::make_shared<platform::Picture>(*texture);
}

}  // namespace CanvasExtensions
