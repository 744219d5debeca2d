// The profile photo picked from the gallery: the whole picture shows at once
// in the panel, and its disc crop becomes the photo file and the server's
// copy, shown from the next time the panel shows.
#include <algorithm>
#include <memory>

#include "menu/canvas_extensions.h"
#include "menu/nameplayerpanel_script.h"
#include "platform/engine.h"
#include "platform/gallery.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace {
// In seconds, counted from the moment the preview is created.
constexpr double durata_anteprima = 5;
}

void nameplayerpanel_script::PickImage(int maxSize) {
    start_routine(dopo_la_scelta(maxSize));
}

// Everything after the co_await runs when the picker has answered, which may be many frames later,
// so avatar is tested then and not when the pick begins. Leaving early at any of the checks keeps
// the stored photo as it was.
platform::Routine nameplayerpanel_script::dopo_la_scelta(int maxSize) {
    platform::Engine* e = engine();
    if (e == nullptr) co_return;
    const platform::Pending<platform::gallery::Pick> scelta =
        platform::gallery::pick_image(*e, "Select a PNG image", "image/png");
    const platform::gallery::Pick p = co_await scelta;
    platform::log::write("Permission result: " +
                         std::string(platform::gallery::permission_name(p.permission)));
    if (p.permission != platform::gallery::Permission::granted || !p.path) co_return;
    platform::log::write("Image path: " + p.path->string());
    platform::png::Decoded d = platform::gallery::load_image(*p.path, maxSize);
    if (!d.ok()) {
        platform::log::write("Couldn't load texture from " + p.path->string());
        co_return;
    }
    anteprima(d.picture);
    if (avatar != nullptr) {
        avatar->picture = d.picture;
        CanvasExtensions::SizeToParent(*avatar, 0);
    }
    // The crop works from a duplicate because the preview and avatar go on showing d.picture
    // itself.
    platform::PictureRef tondo =
        CanvasExtensions::RoundCrop(CanvasExtensions::duplicateTexture(d.picture));
    if (tondo == nullptr) co_return;
    platform::log::write("crop: " + std::to_string(tondo->width) + "x" +
                         std::to_string(tondo->height));
    save_picked_image(std::move(tondo));
}

void nameplayerpanel_script::anteprima(const platform::PictureRef& foto) {
    platform::Engine* e = engine();
    // The width divides the height below, so a zero or negative one has to end here.
    if (e == nullptr || foto == nullptr || foto->width <= 0) return;
    platform::SceneObject& q = e->scene().root().create_child("anteprima_foto");
    const platform::Vec2 schermo = e->screen_size();
    const float lato = std::min(schermo.x, schermo.y) * 0.5f;
    q.rect().set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The width is fixed and the height follows the photo's proportions: on a 1080x1920 screen
    // lato is 540, so an 800x600 photo shows at 540x405 and a 600x800 one at 540x720.
    q.rect().size_delta = {
        lato, lato * static_cast<float>(foto->height) / static_cast<float>(foto->width)};
    auto& img = q.add_component<platform::Image>();
    img.picture = foto;
    img.raycast_target = false;
    // The object may be gone before the delay ends, so the callback keeps a handle, which then
    // yields null, and not a reference to q.
    platform::ObjectHandle h = &q;
    call_after("anteprima_foto", durata_anteprima, [h] {
        if (platform::SceneObject* o = h.get()) platform::destroy(*o);
    });
}
