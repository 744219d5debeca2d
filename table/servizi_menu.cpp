/*
 * Holds the process's one servizi_menu and starts it with a callable in each entry, so the table
 * can call an entry without first testing for an empty std::function. menu_del_tavolo returns a
 * reference to that object, and a reset assigns into it, so references taken earlier see the new
 * answers.
 */
#include "table/servizi_menu.h"

#include "platform/ads.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/push.h"
#include "platform/reset.h"
#include "platform/review.h"

servizi_menu servizi_senza_menu() {
    servizi_menu s;
    s.array_bot = [] { return std::vector<std::string>{}; };
    s.openscorepanel = [](int) {};
    s.getuserID = [] { return std::optional<std::string>{}; };
    s.pannello_impostazioni = [](platform::SceneObject&, platform::SceneObject&) {};
    s.restituisci_avatar_a_caso = [] { return platform::PictureRef{}; };
    s.SizeToParent = [](platform::Image& immagine, float) {
        return immagine.object().rect().size();
    };
    s.review_now_funt = [] { platform::review::review_now_funt(); };
    s.distruggi_banner = [] { platform::ads::distruggi_banner(); };
    s.pause_in_app_messages = [](bool pausa) { platform::push::pause_in_app_messages(pausa); };
    s.condividi_schermata = [](platform::SceneObject&, platform::SceneObject*,
                               platform::SceneObject&) {};
    return s;
}

namespace {

servizi_menu servizi = servizi_senza_menu();

// Initialised only for its side effect: the hook is registered at start-up, after servizi above
// has its value.
[[maybe_unused]] const bool servizi_iniziali = [] {
    platform::register_reset_hook("servizi_menu", [] { servizi = servizi_senza_menu(); });
    return true;
}();

}  // namespace

servizi_menu& menu_del_tavolo() {
    return servizi;
}
