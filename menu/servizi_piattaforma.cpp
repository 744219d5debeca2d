/*
 * Connects the menu scene to advertising, the store review, sharing and the entrance animations.
 * The phrases are registered in a first step, because the rules news and its list look their texts
 * up by key while the scene is being wired. The wiring step then creates the service objects,
 * renames the panels' boxes and adds the rules news and the suits to what the scene builder has
 * made. The table's share button has a function of its own, which needs neither the manager nor
 * the menu scene. Panels and buttons that are not there are skipped, so the rest is still wired.
 */
#include "menu/servizi_piattaforma.h"

#include "menu/animazione_entrata.h"
#include "menu/elementi_menu.h"
#include "menu/ia_review.h"
#include "menu/impostazioni_app.h"
#include "menu/native_share_script.h"
#include "menu/network_manager.h"
#include "menu/pubblicita.h"
#include "menu/risorse_menu.h"
#include "menu/scroll.h"
#include "menu/testo_news_script.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace menu {
namespace {

using platform::SceneObject;

void al_tocco(SceneObject* o, std::function<void()> fn) {
    // Callers pass the result of find_child straight in, so a missing button arrives here as null
    // and is left without a listener.
    if (o == nullptr) return;
    if (auto* b = o->get_component<platform::Button>()) b->add_listener(std::move(fn));
}

// The panels whose boxes slide in when they open.
void nomina_riquadro(SceneObject* pannello, const char* nome) {
    if (pannello == nullptr) return;
    // From here on the box answers to `nome` and no longer to "riquadro"; notizie_delle_regole
    // relies on the new name.
    if (SceneObject* box = pannello->find_child("riquadro")) box->set_name(nome);
}

// The suits' picture for the screen's orientation.
class semi_per_orientamento : public platform::Component {
  public:
    // Set from outside once the component has been added; applica copies one of the two into the
    // Image on the same object.
    platform::PictureRef verticale, orizzontale;

  protected:
    void on_start() override { applica(); }
    void on_screen_size_changed(platform::Vec2) override { applica(); }

  private:
    // Asks the engine for the orientation instead of using the new size, so the start and a resize
    // share one path. Without an Image or an engine the current picture stays.
    void applica() {
        auto* img = get_component<platform::Image>();
        if (img == nullptr || engine() == nullptr) return;
        img->picture =
            engine()->orientation() == platform::Orientation::landscape ? orizzontale : verticale;
    }
};

// Faint suits over the felt, behind everything else: they fade in as the
// menu shows ("Background_1") and drift slowly down.
void semi_sul_panno(platform::Scene& scene) {
    const risorse_menu& r = carica_risorse_menu();
    SceneObject& semi = scene.root().create_child("Background_1");
    semi.rect().stretch_to_parent();
    // One place after the felt: a felt at index 2 puts the suits at 3, over it and under what
    // follows. The index counts among the felt's siblings, so it fits while the felt is a child of
    // the root too. With no felt the suits keep the place create_child gave them.
    if (const SceneObject* panno = scene.find("background1"))
        semi.set_sibling_index(static_cast<std::size_t>(panno->sibling_index()) + 1);
    auto& img = semi.add_component<platform::Image>();
    // The picture spans the whole screen, and as a raycast target it could take taps meant for
    // other objects.
    img.raycast_target = false;
    auto& o = semi.add_component<semi_per_orientamento>();
    o.verticale = r.immagine("semi_verticale");
    o.orizzontale = r.immagine("semi_orizzontale");
    semi.add_component<scroll>();
}

// The rules panel's news: a line on the game's two variants whose link
// opens their list in its place.
void notizie_delle_regole(SceneObject* pannello) {
    // Needs nomina_riquadro to have renamed the rules box first; before that this search finds no
    // box under the new name and the news is left out without a message.
    SceneObject* box = pannello != nullptr ? pannello->find_child("PanelRules") : nullptr;
    if (box == nullptr) return;
    // The anchors put this at 0.58 to 0.72 of the box's height, clear of the news below it, which
    // ends at 0.57.
    if (SceneObject* in_arrivo = box->find_child("in_arrivo"))
        in_arrivo->rect().set_anchors({0.08f, 0.58f}, {0.92f, 0.72f});
    SceneObject& notizie = box->create_child("notizie");
    notizie.rect().set_anchors({0.04f, 0.3f}, {0.96f, 0.57f});
    notizie.rect().size_delta = {0, 0};
    platform::Text& testo =
        ui::testo(notizie, "testo_new", {0, 0}, {1, 1}, "", 38, ui::TextAlign::middle_center);
    testo.rich_text = true;       // the game's own phrase: its links' colour
    testo.raycast_target = true;  // its links take taps
    platform::Text& elenco = ui::etichetta(notizie, "testo_elenco", {0, 0}, {1, 1},
                                           "regole_varianti", 32, ui::TextAlign::middle_center);
    elenco.raycast_target = false;
    auto& news = notizie.add_component<testo_news_script>();
    news.testo_new = &testo;
    news.testo_elenco = &elenco.object();
    news.chiave = "regole_notizie";
    // The key was still empty when the component was added, so an on_enabled that ran by then set
    // no text. The news is therefore loaded by hand here, and the list hidden by hand below.
    news.imposta_notizie(platform::localisation().text(news.chiave));
    elenco.object().set_active(false);
}

}  // namespace

void prepara_servizi_piattaforma(platform::Localisation& l) {
    registra_animazioni_entrata();
    l.add_phrase("menu_valuta",
                 {.it = "Valutaci", .en = "Rate us", .es = "Valóranos", .pt = "Avalie-nos"});
    l.add_phrase("menu_condividi",
                 {.it = "Condividi", .en = "Share", .es = "Compartir", .pt = "Compartilhar"});
    // Every translation needs a link with an id that is not empty, since on_tap ignores the
    // others. The line break matters as well: in Italian the link falls on the second line, with
    // "Si gioca anche a " before it, and link_in measures from there.
    l.add_phrase("regole_notizie",
                 {.it = "Novità!\nSi gioca anche a <link=\"varianti\">Burraco reale</link>",
                  .en = "New!\nNow you can also play <link=\"varianti\">Burraco reale</link>",
                  .es = "¡Novedad!\nTambién se juega al <link=\"varianti\">Burraco reale</link>",
                  .pt = "Novidade!\nAgora também se joga <link=\"varianti\">Burraco reale</link>"});
    l.add_phrase("regole_varianti",
                 {.it = "Classico: 108 carte, jolly compresi.\nReale: 104 carte senza jolly; "
                        "chiude solo un burraco pulito.",
                  .en = "Classic: 108 cards, jokers included.\nReale: 104 cards and no jokers; "
                        "only a clean burraco closes.",
                  .es = "Clásico: 108 cartas, comodines incluidos.\nReale: 104 cartas sin "
                        "comodines; solo cierra un burraco limpio.",
                  .pt = "Clássico: 108 cartas, curingas incluídos.\nReale: 104 cartas sem "
                        "curingas; só um burraco limpo fecha."});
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
    // Made at every call, unlike the initialiser above.
    scene.create("gestore_pubblicita").add_component<gestore_pubblicita>();
    // The review component keeps the first of its copies.
    scene.create("ia_review").add_component<ia_review>();
    // A static member, so the path holds for whichever copy of the component stays.
    ia_review::server_path = nm.server_path;

    nm.body = impostazioni_app::pagina_store();
    if (nm.MainMenupanel != nullptr) {
        // The listeners keep this plain pointer, so the manager must live as long as the two
        // buttons can be tapped.
        NetworkManager* m = &nm;
        al_tocco(nm.MainMenupanel->find_child("rate_me"), [m] { m->rate_me(); });
        al_tocco(nm.MainMenupanel->find_child("shareme"), [m] { m->OnAndroidTextSharingClick(); });
    }

    // Named after their entrances, which the panels' builders leave to us.
    nomina_riquadro(nm.panelsetting, "PanelSetting");
    nomina_riquadro(nm.HSpanel, "PanelHS");
    nomina_riquadro(nm.panelrules, "PanelRules");
    nomina_riquadro(nm.Privacy_panel, "PanelPrivacytext");
    notizie_delle_regole(nm.panelrules);
    semi_sul_panno(scene);
}

// The script stores plain pointers to both buttons, so they must outlive its use of them.
// `back_btn` is handed on as it comes, null included.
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
    // The title lies across the top of the table; out of hit testing, it leaves the taps there to
    // what is underneath.
    titolo.raycast_target = false;
    titolo.object().set_active(false);
    script.immagine_carte = &titolo;
    // The button's listener holds the script by pointer, so "native_share" must not be destroyed
    // while the button can still be tapped.
    native_share_script* s = &script;
    al_tocco(&share_btn, [s] { s->takescreenshot_share(); });
}

}  // namespace menu
