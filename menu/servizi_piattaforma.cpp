#include "menu/servizi_piattaforma.h"

#include "menu/animazione_entrata.h"
#include "menu/elementi_menu.h"
#include "menu/ia_review.h"
#include "menu/impostazioni_app.h"
#include "menu/native_share_script.h"
#include "menu/network_manager.h"
#include "menu/pubblicita.h"
#include "menu/risorse_menu.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace menu {
namespace {

using platform::SceneObject;

void al_tocco(SceneObject* o, std::function<void()> fn) {
    if (o == nullptr) return;
    if (auto* b = o->get_component<platform::Button>()) b->add_listener(std::move(fn));
}

// The panels whose boxes slide in when they open.
void nomina_riquadro(SceneObject* pannello, const char* nome) {
    if (pannello == nullptr) return;
    if (SceneObject* box = pannello->find_child("riquadro")) box->set_name(nome);
}

}  // namespace

void prepara_servizi_piattaforma(platform::Localisation& l) {
    registra_animazioni_entrata();
    l.add_phrase("menu_valuta",
                 {.it = "Valutaci", .en = "Rate us", .es = "Valóranos", .pt = "Avalie-nos"});
    l.add_phrase("menu_condividi",
                 {.it = "Condividi", .en = "Share", .es = "Compartir", .pt = "Compartilhar"});
}

void collega_servizi_piattaforma(platform::Scene& scene, NetworkManager& nm) {
    // One initialiser for the process: a copy would initialise the service
    // again at every return to the menu.
    if (scene.find_component<inizializza_pubblicita>(/*include_inactive=*/true) == nullptr) {
        // Its key set before it is created, when it initialises the service.
        SceneObject& iniziale = scene.create("inizializza_pubblicita");
        iniziale.set_active(false);
        iniziale.add_component<inizializza_pubblicita>().app_key =
            impostazioni_app::chiave_pubblicita();
        iniziale.set_active(true);
    }
    scene.create("gestore_pubblicita").add_component<gestore_pubblicita>();
    // The review component keeps the first of its copies.
    scene.create("ia_review").add_component<ia_review>();
    ia_review::server_path = nm.server_path;

    nm.body = impostazioni_app::pagina_store();
    if (nm.MainMenupanel != nullptr) {
        NetworkManager* m = &nm;
        al_tocco(nm.MainMenupanel->find_child("rate_me"), [m] { m->rate_me(); });
        al_tocco(nm.MainMenupanel->find_child("shareme"), [m] { m->OnAndroidTextSharingClick(); });
    }

    // Named after their entrances, which the panels' builders leave to us.
    nomina_riquadro(nm.panelsetting, "PanelSetting");
    nomina_riquadro(nm.HSpanel, "PanelHS");
    nomina_riquadro(nm.panelrules, "PanelRules");
    nomina_riquadro(nm.Privacy_panel, "PanelPrivacytext");
}

void prepara_condivisione_tavolo(SceneObject& share_btn, SceneObject* back_btn, SceneObject& root) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& oggetto = root.create_child("native_share");
    oggetto.rect().stretch_to_parent();
    auto& script = oggetto.add_component<native_share_script>();
    script.share_btn = &share_btn;
    script.back_btn = back_btn;
    script.carmalto_image = r.immagine("titolo_italia");
    script.karmalto_image = r.immagine("titolo_estero");
    // The title over the top of the table, above what the screenshot shows.
    platform::Image& titolo = ui::figura(oggetto, "immagine_carte", {0.05f, 0.86f}, {0.95f, 0.985f},
                                         script.karmalto_image);
    titolo.raycast_target = false;
    titolo.object().set_active(false);
    script.immagine_carte = &titolo;
    native_share_script* s = &script;
    al_tocco(&share_btn, [s] { s->takescreenshot_share(); });
}

}  // namespace menu
