/*
 * Fetches a player's picture in a coroutine and places it on an avatar. A refused id, a failed
 * download and a failed decode each end with the substitute, if the caller gave one. All pictures,
 * substitutes included, go through metti.
 */
#include "lobby/foto_dal_server.h"

#include "lobby/testi_social.h"
#include "menu/canvas_extensions.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/png.h"

namespace social {
namespace {

// Without an Image component nothing changes, not even the frame's visibility.
void metti(platform::SceneObject& avatar, const platform::PictureRef& foto) {
    auto* img = avatar.get_component<platform::Image>();
    if (img == nullptr) return;
    if (platform::SceneObject* cornice = avatar.parent()) cornice->set_active(true);
    img->picture = foto;
    CanvasExtensions::SizeToParent(*img, 0);
}

}  // namespace

// Parameters are taken by value because the coroutine outlives the call: references could dangle
// once it is suspended.
platform::Routine mostra_foto_giocatore(platform::ObjectHandle avatar, std::string id_giocatore,
                                        std::string prefisso, platform::PictureRef se_manca) {
    if (!social::id_giocatore(id_giocatore)) {
        if (se_manca != nullptr && avatar.get() != nullptr) metti(*avatar.get(), se_manca);
        co_return;
    }
    const std::string indirizzo = "images_profile/" + id_giocatore + ".png";
    const platform::Pending<platform::HttpReply> richiesta = server_gioco::scarica(indirizzo);
    const platform::HttpReply risposta = co_await richiesta;
    // The handle is resolved only after the wait, since the avatar may have been destroyed
    // meanwhile. Nothing below suspends again, so the pointer is not carried across another wait.
    platform::SceneObject* a = avatar.get();
    if (a == nullptr) co_return;
    if (!risposta.ok()) {
        platform::log::write(prefisso + (risposta.message.empty() ? std::to_string(risposta.status)
                                                                  : risposta.message));
        if (se_manca != nullptr) metti(*a, se_manca);
        co_return;
    }
    platform::png::Decoded d = platform::png::decode(
        risposta.bytes(), "images_profile/" + id_giocatore, platform::png::server_picture_max_side);
    if (!d.ok()) {
        platform::log::write(prefisso + d.message);
        if (se_manca != nullptr) metti(*a, se_manca);
        co_return;
    }
    metti(*a, d.picture);
}

}  // namespace social
