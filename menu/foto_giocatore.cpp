/*
 * The slow steps are coroutines: the picker's answer, the server's reply and the frames between
 * reading and showing are awaited, so PickImage and uploadPNG return without waiting for them. A
 * pick passes from dopo_la_scelta to the preview and avatar, then as a disc to save_picked_image,
 * which encodes it, writes file_foto and hands the same bytes to uploadPNG. The file is what joins
 * picking to showing: the disc reaches avatar when ReadMyPNG next runs. PlayerID decides only
 * whether an upload starts; saving works without it.
 */
#include "menu/foto_giocatore.h"

#include <algorithm>
#include <memory>

#include "menu/canvas_extensions.h"
#include "online/server_gioco.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/gallery.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"

namespace {
using platform::files::Folder;
constexpr double durata_anteprima = 5;
}  // namespace

bool foto_giocatore::esiste_foto() {
    return platform::files::exists(Folder::data, file_foto);
}

void foto_giocatore::on_created() {
    PlayerID = server_gioco::id_giocatore();
}

void foto_giocatore::on_enabled() {
    start_routine(ReadMyPNG());
}

void foto_giocatore::PickImage(int maxSize) {
    start_routine(dopo_la_scelta(maxSize));
}

// Takes maxSize by value, so it stays valid in the coroutine after PickImage has returned. A
// refused permission, a missing path, a failed load or a failed crop each end it before anything
// is saved.
platform::Routine foto_giocatore::dopo_la_scelta(int maxSize) {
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
    // The whole picture now; the disc is what the panel shows next time.
    if (avatar != nullptr) {
        // The picture is set before the fitting, so that SizeToParent sees the new proportions and
        // not those of the previous photo.
        avatar->picture = d.picture;
        CanvasExtensions::SizeToParent(*avatar, 0);
    }
    platform::PictureRef tondo =
        CanvasExtensions::RoundCrop(CanvasExtensions::duplicateTexture(d.picture));
    if (tondo == nullptr) co_return;
    platform::log::write("crop: " + std::to_string(tondo->width) + "x" +
                         std::to_string(tondo->height));
    save_picked_image(std::move(tondo));
}

void foto_giocatore::anteprima(const platform::PictureRef& foto) {
    platform::Engine* e = engine();
    if (e == nullptr || foto == nullptr || foto->width <= 0) return;
    platform::SceneObject& q = e->scene().root().create_child("anteprima_foto");
    const platform::Vec2 schermo = e->screen_size();
    const float lato = std::min(schermo.x, schermo.y) * 0.5f;
    q.rect().set_anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    q.rect().size_delta = {
        lato, lato * static_cast<float>(foto->height) / static_cast<float>(foto->width)};
    auto& img = q.add_component<platform::Image>();
    img.picture = foto;
    // Taps go through the preview to whatever lies under it while it is up.
    img.raycast_target = false;
    platform::ObjectHandle h = &q;
    call_after("anteprima_foto", durata_anteprima, [h] {
        if (platform::SceneObject* o = h.get()) platform::destroy(*o);
    });
}

// The order matters: the folder must exist before the write, and the upload comes last, so the
// server receives a picture only once the same bytes are stored here. An encoding or write failure
// is logged and ends the save.
void foto_giocatore::save_picked_image(platform::PictureRef tex) {
    if (tex == nullptr) return;
    if (!platform::files::exists(Folder::data, "profilo")) {
        platform::log::write("Creating subdirectory");
        platform::files::create_folder(Folder::data, "profilo");
    }
    const std::vector<std::uint8_t> bytes = platform::png::encode(*tex);
    // Drops this reference as soon as the bytes exist; when the caller moved its own in, as
    // dopo_la_scelta does, the pixels need not stay in memory during the write.
    tex.reset();
    if (bytes.empty()) {
        platform::log::write("photo not saved: the picture could not be encoded");
        return;
    }
    const platform::files::FileStatus scritto =
        platform::files::write_bytes(Folder::data, file_foto, bytes);
    if (scritto != platform::files::FileStatus::ok) {
        platform::log::write("photo not saved: " +
                             std::string(platform::files::status_name(scritto)));
        return;
    }
    uploadPNG(bytes);
}

void foto_giocatore::uploadPNG(const std::vector<std::uint8_t>& bytes) {
    // An empty id counts as none, since the uploaded file is named after it.
    if (!PlayerID || PlayerID->empty()) return;
    start_routine(UploadPNG(bytes, *PlayerID));
}

// Both parameters are by value because the coroutine outlives the call: the bytes that
// save_picked_image passes on are a local of its own, gone before the reply arrives.
platform::Routine foto_giocatore::UploadPNG(std::vector<std::uint8_t> bytes, std::string playerID) {
    const std::int64_t fotogrammi = engine() != nullptr ? engine()->clock().frame() : 0;
    // With the id "42" the file part is named "42.png", so the name alone tells the server whose
    // photo it is.
    const std::vector<platform::MultipartPart> parti = {
        platform::MultipartPart::text("frameCount", std::to_string(fotogrammi)),
        platform::MultipartPart::file("upload", playerID + ".png", "image/png", bytes)};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_multipart("upload_file.php", parti);
    const platform::HttpReply risposta = co_await richiesta;
    if (risposta.ok()) {
        platform::log::write("response: " + risposta.text());
    } else {
        platform::log::write(risposta.message);
    }
}

// Spreads the work over frames: if it starts in frame N, the file is decoded in N, shown in N+1
// and fitted in N+2. Without a file only the second wait happens, and a picture already in avatar
// is still fitted. A file that fails to decode leaves the previous picture in place.
platform::Routine foto_giocatore::ReadMyPNG() {
    if (esiste_foto()) {
        const platform::files::BytesRead letto =
            platform::files::read_bytes(Folder::data, file_foto);
        platform::png::Decoded d = platform::png::decode(letto.bytes, file_foto);
        co_await platform::next_frame();
        if (d.ok()) {
            if (avatar != nullptr) avatar->picture = d.picture;
        } else {
            platform::log::write("photo not read: " + d.message);
        }
    } else {
        platform::log::write("no imag in datapath");
    }
    co_await platform::next_frame();
    if (avatar != nullptr && avatar->picture != nullptr) CanvasExtensions::SizeToParent(*avatar, 0);
}
