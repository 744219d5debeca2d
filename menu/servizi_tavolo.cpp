/*
 * Hands the menu's functions to the table through the callback slots of menu_del_tavolo(). Most
 * slots forward straight to a menu function, while the settings panel is built and wired here.
 * Running collega_tavolo again assigns the same functions to the same slots, so a repeated menu
 * start does no harm.
 */
#include "menu/servizi_tavolo.h"

#include <string>

#include "menu/avatar_creator_script.h"
#include "menu/canvas_extensions.h"
#include "menu/ia_review.h"
#include "menu/network_manager.h"
#include "menu/nomi_avversari.h"
#include "menu/panelsetting_script.h"
#include "menu/pannello_impostazioni.h"
#include "menu/pubblicita.h"
#include "menu/servizi_piattaforma.h"
#include "menu/servizio_push.h"
#include "platform/object.h"
#include "platform/review.h"
#include "table/risorse_tavolo.h"
#include "table/servizi_menu.h"

namespace menu {
namespace {

void prepara_pannello_impostazioni(platform::SceneObject& pannello,
                                   platform::SceneObject& controllore) {
    const menu::pannello_impostazioni p =
        menu::costruisci_pannello_impostazioni(pannello, pannello, /*con_lingua=*/false);
    // The backgrounds and the controller are set before collega, which comes last and receives the
    // controls just built.
    auto& s = pannello.add_component<panelsetting_script>();
    s.sfondi_legnosi = carica_risorse_tavolo().sfondi_legnosi;
    s.game_manager_obj = &controllore;
    s.collega(p);
}

}  // namespace

void collega_tavolo() {
    servizi_menu& t = menu_del_tavolo();
    // The handles are constant data: the table reads them also after the
    // menu that built its list is gone.
    t.array_bot = [] { return nomi_avversari::handle(); };
    // Writes a static, so no manager has to be alive and the choice is still there when the next
    // menu starts.
    t.openscorepanel = [](int pannello) { NetworkManager::openscorepanel = pannello; };
    // Looked up at the time of the call, so an id fixed after this wiring is found as well.
    t.getuserID = [] { return servizio_push::getuserID(); };
    t.pannello_impostazioni = &prepara_pannello_impostazioni;
    t.restituisci_avatar_a_caso = &avatar_creator_script::restituisci_avatar_a_caso;
    t.SizeToParent = [](platform::Image& immagine, float margine) {
        return CanvasExtensions::SizeToParent(immagine, margine);
    };
    // A table started without a menu has no review component: it asks the
    // store itself.
    t.review_now_funt = [] {
        // Tested at each call and not while the slot is filled, because the component may come or
        // go in between.
        if (ia_review::instance != nullptr) {
            ia_review::instance->review_now_funt();
        } else {
            platform::review::review_now_funt();
        }
    };
    t.distruggi_banner = &gestore_pubblicita::distruggi_banner;
    t.pause_in_app_messages = &servizio_push::pause_in_app_messages;
    t.condividi_schermata = &prepara_condivisione_tavolo;
}

}  // namespace menu
