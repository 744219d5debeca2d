// The profile photo as the profile panel uses it: the file in the data
// folder, its upload to the game server and its reload each time the panel
// shows.
#include <memory>

#include "menu/canvas_extensions.h"
#include "menu/nameplayerpanel_script.h"
#include "online/server_gioco.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/png.h"

namespace {
using platform::files::Folder;
}

bool nameplayerpanel_script::esiste_foto() {
    return platform::files::exists(Folder::data, percorso_foto);
}

// Copies the Picture into a new shared object, so changes to the result do not reach the texture
// passed in. Null gives null.
platform::PictureRef nameplayerpanel_script::duplicateTexture(const platform::PictureRef& texture) {
    if (texture == nullptr) return nullptr;
    return std::make_shared<platform::Picture>(*texture);
}

// Takes its own reference to the picture so that it can let it go early. A null picture changes
// nothing, neither the file nor the server's copy.
void nameplayerpanel_script::save_picked_image(platform::PictureRef tex) {
    if (tex == nullptr) return;
    if (!platform::files::exists(Folder::data, "profilo")) {
        platform::log::write("Creating subdirectory");
        platform::files::create_folder(Folder::data, "profilo");
    }
    std::vector<std::uint8_t> bytes = platform::png::encode(*tex);
    // From here on only the encoded bytes are needed, so the decoded pixels can be freed before
    // the file and network work.
    tex.reset();
    // An empty result is how encode reports failure here; stopping now keeps the existing photo
    // file from being overwritten with nothing.
    if (bytes.empty()) {
        platform::log::write("photo not saved: the picture could not be encoded");
        return;
    }
    const platform::files::FileStatus scritto =
        platform::files::write_bytes(Folder::data, percorso_foto, bytes);
    if (scritto != platform::files::FileStatus::ok)
        platform::log::write("photo not saved: " +
                             std::string(platform::files::status_name(scritto)));
    uploadPNG(bytes);
}

void nameplayerpanel_script::uploadPNG(const std::vector<std::uint8_t>& bytes) {
    // The id becomes the name of the uploaded file, so without one there is nothing to send it
    // under.
    if (!PlayerID) return;
    start_routine(UploadPNG(bytes, *PlayerID));
}

// The bytes and the id are copied into the coroutine, which is still waiting for the reply after
// uploadPNG and its caller have returned.
platform::Routine nameplayerpanel_script::UploadPNG(std::vector<std::uint8_t> bytes,
                                                    std::string playerID) {
    // The frame number falls back to 0 when the component has no engine, so the form keeps the
    // same two parts either way.
    const std::int64_t frames = engine() != nullptr ? engine()->clock().frame() : 0;
    const std::vector<platform::MultipartPart> parti = {
        platform::MultipartPart::text("frameCount", std::to_string(frames)),
        platform::MultipartPart::file("upload", playerID + ".png", "image/png", bytes)};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_multipart("upload_file.php", parti);
    // The reply is only logged: a failed upload is not tried again here and does not touch the
    // local file.
    const platform::HttpReply risposta = co_await richiesta;
    if (risposta.ok()) {
        platform::log::write("response: " + risposta.text());
    } else {
        platform::log::write(risposta.message);
    }
}

// Decoding, showing and fitting fall in successive frames, which keeps the whole load out of the
// frame in which the panel opens.
platform::Routine nameplayerpanel_script::ReadMyPNG() {
    if (esiste_foto()) {
        const auto path = platform::files::resolve(Folder::data, percorso_foto);
        platform::png::Decoded d = platform::png::load_file(*path);
        co_await platform::next_frame();
        // The two tests are split so that a missing avatar is passed over silently while a picture
        // that failed to decode is logged, whether or not avatar is set.
        if (d.ok() && avatar != nullptr) {
            avatar->picture = d.picture;
        } else if (!d.ok()) {
            platform::log::write("photo not read: " + d.message);
        }
    } else {
        platform::log::write("no imag in datapath");
    }
    // Reached on both paths, so a picture that avatar already held is fitted to its parent even
    // when there is no photo file.
    co_await platform::next_frame();
    if (avatar != nullptr && avatar->picture != nullptr) CanvasExtensions::SizeToParent(*avatar, 0);
}
