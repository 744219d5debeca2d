// The score panel (local history and online results) and the high-score
// panel of the menu scene.
#include "lobby/Content_score_multip_script.h"
#include "lobby/Content_score_script.h"
#include "lobby/Image_HS_script.h"
#include "lobby/Image_score_script.h"
#include "lobby/content_hs_script.h"
#include "lobby/figure_social.h"
#include "lobby/scena_social.h"
#include "lobby/scena_social_parti.h"
#include "menu/elementi_menu.h"
#include "menu/scena_menu_parti.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/text.h"

namespace social {
namespace {

using platform::SceneObject;
using platform::TextAlign;
using platform::Vec2;
namespace ui = menu::ui;

// The boxes inside a row are fractions of this height but the font sizes are fixed, so a lower row
// can cut its texts. In a score row the points' box runs from 0.08 to 0.52, which is 66 of 150 for
// text of size 50.
constexpr float altezza_riga_punteggio = 150;
constexpr float altezza_riga_record = 130;

// Builds the template for one result, used by both the local and the online list. The row carries
// two sets of names for the same strip, one name or two names a side, and the marks for winner and
// waiting, which start hidden.
std::shared_ptr<const SceneObject> riga_punteggio() {
    std::unique_ptr<SceneObject> r = riga_vuota("riga_punteggio", altezza_riga_punteggio);
    SceneObject& t = *r;
    ui::testo(t, "dateText", {0.3f, 0.74f}, {0.7f, 0.96f}, "", 24, TextAlign::middle_center,
              {1, 1, 1, 0.7f});
    // The own side at the left, the other side at the right.
    ui::testo(t, "_myname", {0.04f, 0.52f}, {0.44f, 0.76f}, "", 30, TextAlign::middle_left);
    ui::testo(t, "_enemyname", {0.56f, 0.52f}, {0.96f, 0.76f}, "", 30, TextAlign::middle_right);
    // The four single names share the strip of the two above: _sudname and _nordname split the
    // left part (0.04 to 0.24 to 0.44), _estname and _ovestname the right one. Whoever shows them
    // must hide _myname and _enemyname, or the texts overlap.
    ui::testo(t, "_sudname", {0.04f, 0.52f}, {0.24f, 0.76f}, "", 26, TextAlign::middle_left);
    ui::testo(t, "_nordname", {0.24f, 0.52f}, {0.44f, 0.76f}, "", 26, TextAlign::middle_left);
    ui::testo(t, "_estname", {0.56f, 0.52f}, {0.76f, 0.76f}, "", 26, TextAlign::middle_right);
    ui::testo(t, "_ovestname", {0.76f, 0.52f}, {0.96f, 0.76f}, "", 26, TextAlign::middle_right);
    for (const char* nome : {"_sudname", "_nordname", "_estname", "_ovestname"})
        t.find_child(nome)->set_active(false);
    ui::testo(t, "_punti_sud", {0.12f, 0.08f}, {0.42f, 0.52f}, "", 50, TextAlign::middle_left,
              ui::oro)
        .bold = true;
    // These points stand at the right, under _enemyname, although _nordname stands at the left:
    // for the points the name marks the other side, not a seat's place in the row.
    ui::testo(t, "_punti_nord", {0.58f, 0.08f}, {0.88f, 0.52f}, "", 50, TextAlign::middle_right,
              ui::oro)
        .bold = true;
    ui::testo(t, "trattino", {0.45f, 0.08f}, {0.55f, 0.52f}, "-", 44).bold = true;
    // Makes a mark that is hidden at first and lets the pointer through, so a row shows none until
    // its component switches one on.
    auto segno = [&t](const char* nome, Vec2 min, Vec2 max, platform::PictureRef p) {
        platform::Image& img = ui::figura(t, nome, min, max, std::move(p));
        img.raycast_target = false;
        img.object().set_active(false);
    };
    segno("myscoreLabel", {0.03f, 0.1f}, {0.11f, 0.5f}, figura_vincitore());
    segno("enemyscorelabel", {0.89f, 0.1f}, {0.97f, 0.5f}, figura_vincitore());
    // The hourglasses stand on either side of the dash. Their boxes overlap the points' boxes a
    // little (0.36 to 0.42 at the left), which works because the points are aligned to the outer
    // edges and grow inwards.
    segno("clessidra_sud_nord", {0.36f, 0.12f}, {0.44f, 0.48f}, figura_clessidra());
    segno("clessidra_est_ovest", {0.56f, 0.12f}, {0.64f, 0.48f}, figura_clessidra());
    t.add_component<Image_score_script>();
    return r;
}

// Builds the template for one line of the high-score table, in columns from left to right:
// position, photo, animal, name above date, and score. The columns are fixed fractions, so a
// hidden photo leaves its place empty and the names stay aligned between rows.
std::shared_ptr<const SceneObject> riga_record() {
    std::unique_ptr<SceneObject> r = riga_vuota("riga_record", altezza_riga_record);
    SceneObject& t = *r;
    ui::testo(t, "_index", {0.01f, 0.1f}, {0.1f, 0.9f}, "", 40, TextAlign::middle_center, ui::oro)
        .bold = true;
    cornice_foto(t, "cornice_avatar", {0.1f, 0.1f}, {0.2f, 0.9f});
    // Starts without a picture; the place is reserved for the one set on the copied row.
    platform::Image& animale = ui::figura(t, "animale_img", {0.21f, 0.2f}, {0.29f, 0.8f}, nullptr);
    animale.raycast_target = false;
    ui::testo(t, "mynameLabel", {0.31f, 0.45f}, {0.7f, 0.92f}, "", 34, TextAlign::middle_left)
        .bold = true;
    ui::testo(t, "dateText", {0.31f, 0.08f}, {0.7f, 0.45f}, "", 24, TextAlign::middle_left,
              {1, 1, 1, 0.7f});
    ui::testo(t, "scoreText", {0.7f, 0.1f}, {0.97f, 0.9f}, "", 46, TextAlign::middle_right, ui::oro)
        .bold = true;
    t.add_component<Image_HS_script>();
    return r;
}

// A gold tab over a list, green while the other tab is chosen.
class schede_punteggi : public platform::Component {
  public:
    // None of these pointers is owned, and they are used without null checks. All six must be set
    // before the panel is first shown, because showing it runs mostra().
    SceneObject* lista_locale = nullptr;
    SceneObject* lista_online = nullptr;
    SceneObject* scheda_locale = nullptr;
    SceneObject* scheda_online = nullptr;
    Content_score_script* locale = nullptr;
    Content_score_multip_script* online = nullptr;

    // Shows one list, hides the other and remembers the choice for cancella(). With mostra(true)
    // the online list is active and its tab opaque, while the local list is inactive and its tab
    // drops to an alpha of 0.45.
    void mostra(bool in_linea) {
        online_ = in_linea;
        lista_locale->set_active(!in_linea);
        lista_online->set_active(in_linea);
        colora(*scheda_locale, !in_linea);
        colora(*scheda_online, in_linea);
    }
    // Clears only the list whose tab is chosen; the other keeps its results.
    void cancella() {
        if (online_) {
            online->delete_score();
        } else {
            locale->delete_score();
        }
    }

  protected:
    // Each time the panel shows it starts again on the local tab, so a clear right after opening
    // acts on the local history, whatever was chosen before.
    void on_enabled() override { mostra(false); }

  private:
    // The chosen tab is marked by opacity alone, so its picture and its listener stay the same. A
    // tab without an Image is left as it is.
    static void colora(SceneObject& scheda, bool scelta) {
        if (auto* img = scheda.get_component<platform::Image>())
            img->color = scelta ? platform::Color{1, 1, 1, 1} : platform::Color{1, 1, 1, 0.45f};
    }
    bool online_ = false;
};

}  // namespace

SceneObject& costruisci_record(SceneObject& root) {
    registra_frasi_social();
    SceneObject& p = menu::pannello_a_tutto_schermo(root, "HSpanel", {0.04f, 0.05f}, {0.96f, 0.95f},
                                                    {0.14f, 0.03f}, {0.86f, 0.97f});
    SceneObject& box = menu::riquadro_di(p);
    ui::cornice(box);
    ui::etichetta(box, "titolo", {0.05f, 0.9f}, {0.95f, 0.98f}, "titolo_record", 52).bold = true;
    lista_in_riquadro lista = lista_di_righe(box, "lista_record", {0.04f, 0.13f}, {0.96f, 0.89f});
    auto& hs = lista.content.add_component<content_hs_script>();
    hs.prefab = riga_record();
    hs.contentPanel = &lista.content;
    // Makes the component load at each showing of the panel, so the table is not fixed at the
    // moment the scene is built.
    hs.carica_quando_mostrato = true;
    // Lies across the middle of the list, between 0.45 and 0.55 of the box's height, and stays
    // hidden until it is needed.
    platform::Text& attesa =
        ui::etichetta(box, "wait_banner", {0.1f, 0.45f}, {0.9f, 0.55f}, "attendere", 40);
    attesa.object().set_active(false);
    hs.wait_banner = &attesa.object();

    SceneObject& indietro =
        ui::pulsante(box, "chiudi", {0.3f, 0.025f}, {0.7f, 0.11f}, "menu_indietro", false, 40);
    // p is itself a reference, so the capture refers to the panel object and stays valid after
    // this function returns. The listener must not outlive the panel.
    indietro.get_component<platform::Button>()->add_listener([&p] {
        p.set_active(false);
        torna_al_menu(p);
    });
    return p;
}

// The high-score panel has to be built first and must outlive this one, because the history's
// component keeps a pointer to it for the high-score button.
SceneObject& costruisci_punteggi(SceneObject& root, SceneObject& pannello_record) {
    registra_frasi_social();
    SceneObject& p = menu::pannello_a_tutto_schermo(root, "scorepanel", {0.04f, 0.05f},
                                                    {0.96f, 0.95f}, {0.14f, 0.03f}, {0.86f, 0.97f});
    SceneObject& box = menu::riquadro_di(p);
    ui::cornice(box);
    ui::etichetta(box, "titolo", {0.05f, 0.9f}, {0.95f, 0.98f}, "titolo_punteggi", 52).bold = true;

    SceneObject& scheda_locale = ui::pulsante(box, "scheda_locale", {0.04f, 0.815f},
                                              {0.495f, 0.89f}, "punteggi_locali", true, 32);
    SceneObject& scheda_online = ui::pulsante(box, "scheda_online", {0.505f, 0.815f},
                                              {0.96f, 0.89f}, "punteggi_online", true, 32);

    // Both lists fill the same box, so at most one may be active at a time; schede_punteggi keeps
    // to that through mostra().
    lista_in_riquadro locale = lista_di_righe(box, "lista_locale", {0.04f, 0.13f}, {0.96f, 0.8f});
    auto& storico = locale.content.add_component<Content_score_script>();
    storico.prefab = riga_punteggio();
    storico.contentPanel = &locale.content;
    storico.Panel_hs_score = &pannello_record;

    lista_in_riquadro online = lista_di_righe(box, "lista_online", {0.04f, 0.13f}, {0.96f, 0.8f});
    auto& risultati = online.content.add_component<Content_score_multip_script>();
    // The two lists share one template, so a change to riga_punteggio shows in both. This line
    // must come after storico.prefab is set.
    risultati.prefab = storico.prefab;
    risultati.contentPanel = &online.content;
    online.lista.set_active(false);

    // Sits on the panel itself and not on a list, so that its on_enabled follows the showing of
    // the whole panel and is not set off by a change of tab.
    auto& schede = p.add_component<schede_punteggi>();
    schede.lista_locale = &locale.lista;
    schede.lista_online = &online.lista;
    schede.scheda_locale = &scheda_locale;
    schede.scheda_online = &scheda_online;
    schede.locale = &storico;
    schede.online = &risultati;
    schede_punteggi* s = &schede;
    scheda_locale.get_component<platform::Button>()->add_listener([s] { s->mostra(false); });
    scheda_online.get_component<platform::Button>()->add_listener([s] { s->mostra(true); });

    SceneObject& cancella = ui::pulsante(box, "delete_score", {0.04f, 0.025f}, {0.33f, 0.11f},
                                         "punteggi_cancella", false, 36);
    // Goes through the tabs' component and not straight to a list, because only that component
    // knows which one is shown.
    cancella.get_component<platform::Button>()->add_listener([s] { s->cancella(); });
    SceneObject& record =
        ui::pulsante(box, "hs_btn", {0.355f, 0.025f}, {0.645f, 0.11f}, "punteggi_record", true, 36);
    Content_score_script* st = &storico;
    record.get_component<platform::Button>()->add_listener([st] { st->on_hs_btn_click(); });
    SceneObject& indietro =
        ui::pulsante(box, "chiudi", {0.67f, 0.025f}, {0.96f, 0.11f}, "menu_indietro", false, 36);
    indietro.get_component<platform::Button>()->add_listener([&p] {
        p.set_active(false);
        torna_al_menu(p);
    });
    return p;
}

}  // namespace social
