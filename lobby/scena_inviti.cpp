/*
 * Assembles the scene objects through which a player sees, answers and sends challenges, and links
 * them to the scripts that run them. Each panel builder works under the root it is given and fills
 * its scripts' pointers before it returns. The scene tree owns what is built there, while scripts
 * and listeners keep plain pointers into it, so they hold only as long as the scene does. The row
 * templates stand apart from the scene: a unique_ptr owns each until a list script takes it over.
 */
#include "lobby/scena_inviti.h"

#include "lobby/avviso_invito.h"
#include "lobby/confirm_play_script.h"
#include "lobby/frasi_inviti.h"
#include "lobby/inviti_inviati.h"
#include "lobby/inviti_ricevuti.h"
#include "menu/elementi_menu.h"
#include "menu/risorse_menu.h"
#include "menu/scena_menu_parti.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/scroll_list.h"
#include "platform/text.h"
#include "table/risorse_tavolo.h"

namespace lobby {
namespace {

using platform::SceneObject;
using platform::Vec2;
namespace ui = menu::ui;

// The children of a row are placed as fractions of this size: "accetta", from 0.55 to 0.76 across
// and 0.14 to 0.86 up, comes to 189 by 86.4.
constexpr Vec2 misura_riga{900, 120};

// The common base of both templates: a fixed size hung from the top centre of whatever parent it
// gets later. The caller owns it.
std::unique_ptr<SceneObject> riga(const char* nome) {
    std::unique_ptr<SceneObject> r = SceneObject::make(nome);
    r->rect().set_anchors({0.5f, 1}, {0.5f, 1});
    r->rect().pivot = {0.5f, 0.5f};
    r->rect().size_delta = misura_riga;
    ui::sfondo(*r, {1, 1, 1, 0.1f});
    return r;
}

SceneObject& bottone(SceneObject& p, const char* nome, const char* chiave, bool oro, Vec2 min,
                     Vec2 max) {
    return ui::pulsante(p, nome, min, max, chiave, oro, 32);
}

// The box of a child, given as fractions of the panel's box, in screen
// fractions for each orientation, so that children of the panel itself
// (the confirmation's texts 3 to 6) sit inside its box.
struct scatola {
    // One pair of corners for each orientation.
    Vec2 min_v, max_v, min_o, max_o;
    // Maps a point of the box to the screen, once per orientation. With the confirmation's
    // corners, {0.06, 0.05} becomes x = 0.06 + 0.88 * 0.06 = 0.1128 and y = 0.3 + 0.42 * 0.05 =
    // 0.321 in the first orientation, and {0.2888, 0.176} in the second.
    void metti(SceneObject& o, Vec2 min, Vec2 max) const {
        auto in = [](Vec2 a, Vec2 b, Vec2 f) {
            return Vec2{a.x + (b.x - a.x) * f.x, a.y + (b.y - a.y) * f.y};
        };
        menu::adatta(o, in(min_v, max_v, min), in(min_v, max_v, max), in(min_o, max_o, min),
                     in(min_o, max_o, max));
    }
};

}  // namespace

// The parts share the width without overlapping: name up to 0.42, target up to 0.54, then the two
// buttons from 0.55 and 0.77. The buttons get no listener here; the script sits on the row.
std::unique_ptr<SceneObject> modello_invito_ricevuto() {
    std::unique_ptr<SceneObject> r = riga("invito_ricevuto");
    ui::testo(*r, "nome", {0.03f, 0.1f}, {0.42f, 0.9f}, "?", 36, platform::TextAlign::middle_left)
        .bold = true;
    bottone(*r, "accetta", "invito_accetta", true, {0.55f, 0.14f}, {0.76f, 0.86f});
    bottone(*r, "rifiuta", "invito_rifiuta", false, {0.77f, 0.14f}, {0.98f, 0.86f});
    ui::testo(*r, "obiettivo", {0.42f, 0.1f}, {0.54f, 0.9f}, "", 34,
              platform::TextAlign::middle_center, ui::oro);
    r->add_component<Image_notification_item_script>();
    return r;
}

std::unique_ptr<SceneObject> modello_invito_inviato() {
    std::unique_ptr<SceneObject> r = riga("invito_inviato");
    platform::Text& stato = ui::testo(*r, "stato", {0.03f, 0.1f}, {0.62f, 0.9f}, "", 32,
                                      platform::TextAlign::middle_left);
    stato.wrap = true;
    bottone(*r, "ritira", "invito_ritira", false, {0.77f, 0.14f}, {0.98f, 0.86f});
    ui::testo(*r, "obiettivo", {0.63f, 0.1f}, {0.76f, 0.9f}, "", 34,
              platform::TextAlign::middle_center, ui::oro);
    auto& suono = r->add_component<platform::AudioSource>();
    // Each sent row has its own audio source, with the same table sound that the lobby panel uses.
    suono.clip = carica_risorse_tavolo().suono("your_turn");
    r->add_component<Image_notification_item_multip_script>();
    return r;
}

// Builds the received list above the sent one in a single box. Each list script sits on the
// "Content" object of its scroll list.
pannello_inviti costruisci_inviti(SceneObject& root) {
    registra_frasi_inviti();
    SceneObject& p = menu::pannello_a_tutto_schermo(root, "NotificationPanel", {0.03f, 0.06f},
                                                    {0.97f, 0.94f}, {0.14f, 0.03f}, {0.86f, 0.97f});
    SceneObject& box = menu::riquadro_di(p);
    ui::cornice(box);
    ui::etichetta(box, "titolo", {0.05f, 0.9f}, {0.95f, 0.98f}, "titolo_sfide", 52).bold = true;

    ui::etichetta(box, "titolo_ricevuti", {0.05f, 0.84f}, {0.95f, 0.89f}, "inviti_ricevuti", 36,
                  platform::TextAlign::middle_left, ui::oro);
    SceneObject& lista_r = platform::make_scroll_list(box, "lista_ricevuti", {0, 0}, 12);
    // The list is made with no size; these anchors and the zero size_delta then stretch it over
    // its share of the box.
    lista_r.rect().set_anchors({0.04f, 0.52f}, {0.96f, 0.84f});
    lista_r.rect().size_delta = {0, 0};
    if (auto* img = lista_r.get_component<platform::Image>()) img->color = {0, 0, 0, 0.25f};
    // make_scroll_list must provide a child of this name, as the result is dereferenced at once;
    // the background image above, by contrast, is optional.
    SceneObject& contenuto_r = *lista_r.find_child("Content");
    auto& ricevuti = contenuto_r.add_component<content_notification_script>();
    // The template moves into the script, which keeps it from here on.
    ricevuti.modello_riga = modello_invito_ricevuto();

    ui::etichetta(box, "titolo_inviati", {0.05f, 0.45f}, {0.95f, 0.5f}, "inviti_inviati", 36,
                  platform::TextAlign::middle_left, ui::oro);
    SceneObject& lista_i = platform::make_scroll_list(box, "lista_inviati", {0, 0}, 12);
    lista_i.rect().set_anchors({0.04f, 0.2f}, {0.96f, 0.45f});
    lista_i.rect().size_delta = {0, 0};
    if (auto* img = lista_i.get_component<platform::Image>()) img->color = {0, 0, 0, 0.25f};
    SceneObject& contenuto_i = *lista_i.find_child("Content");
    auto& inviati = contenuto_i.add_component<content_notification_multip_script>();
    inviati.modello_riga = modello_invito_inviato();
    platform::Text& attesa =
        ui::etichetta(box, "wait", {0.05f, 0.28f}, {0.95f, 0.36f}, "inviti_attesa", 30,
                      platform::TextAlign::middle_center, {1, 1, 1, 0.6f});
    // This text lies inside the sent list's box and is left shown, unlike the notice below, which
    // starts hidden.
    inviati.wait = &attesa.object();

    platform::Text& avviso = ui::testo(box, "avviso", {0.05f, 0.13f}, {0.95f, 0.19f}, "", 30,
                                       platform::TextAlign::middle_center, {1, 0.55f, 0.45f, 1});
    avviso.object().set_active(false);
    ricevuti.avviso = &avviso;

    SceneObject& indietro =
        bottone(box, "BackButton", "menu_indietro", false, {0.06f, 0.03f}, {0.46f, 0.11f});
    SceneObject& nuova =
        bottone(box, "AddMatchBtn", "invito_nuova_partita", true, {0.54f, 0.03f}, {0.94f, 0.11f});
    // The script gets the Button while the caller gets the object that holds it, so both act on
    // the same control.
    ricevuti.AddMatchBtn = nuova.get_component<platform::Button>();
    // Neither bottom button has a listener yet; the caller receives both objects and can attach
    // one.
    return {p, ricevuti, inviati, indietro, nuova};
}

// The order in which children are added to `p` matters, since they are known by number: box 0,
// buttons 1 and 2, details 3 to 6, label last. New decoration belongs inside the box, where it
// shifts none of them.
confirm_play_script& costruisci_conferma(SceneObject& root) {
    registra_frasi_inviti();
    // The same corners shape the panel's box and place its outer children, so the two stay aligned
    // in both orientations.
    const scatola s{{0.06f, 0.3f}, {0.94f, 0.72f}, {0.26f, 0.14f}, {0.74f, 0.86f}};
    SceneObject& p = menu::pannello_a_tutto_schermo(root, "confirmplay_panel", s.min_v, s.max_v,
                                                    s.min_o, s.max_o);
    p.set_tag("confirmplayer");
    SceneObject& box = menu::riquadro_di(p);  // child 0
    ui::cornice(box);
    ui::etichetta(box, "titolo", {0.05f, 0.84f}, {0.95f, 0.97f}, "titolo_conferma", 48).bold = true;
    ui::etichetta(box, "etichetta_eta", {0.08f, 0.56f}, {0.4f, 0.64f}, "label_eta", 30,
                  platform::TextAlign::middle_left, ui::oro);
    ui::etichetta(box, "etichetta_localita", {0.08f, 0.44f}, {0.4f, 0.52f}, "label_localita", 30,
                  platform::TextAlign::middle_left, ui::oro);

    // Child 1: the back button; child 2: the confirm button.
    SceneObject& indietro = p.create_child("chiudi");
    // Child 1 is only a frame that `s` places; the button proper fills it one level down. Child 2
    // is made the same way.
    s.metti(indietro, {0.06f, 0.05f}, {0.46f, 0.24f});
    SceneObject& b_indietro =
        ui::pulsante(indietro, "BackButton", {0, 0}, {1, 1}, "menu_indietro", false, 36);
    SceneObject& conferma = p.create_child("conferma");
    s.metti(conferma, {0.54f, 0.05f}, {0.94f, 0.24f});
    SceneObject& continua =
        ui::pulsante(conferma, "Continue_button", {0, 0}, {1, 1}, "invito_sfida", true, 36);

    // Children 3 to 6: the friend's name, age, province and country.
    const Vec2 posti[4][2] = {{{0.08f, 0.68f}, {0.92f, 0.8f}},
                              {{0.42f, 0.56f}, {0.92f, 0.64f}},
                              {{0.42f, 0.44f}, {0.66f, 0.52f}},
                              {{0.68f, 0.44f}, {0.92f, 0.52f}}};
    const char* nomi[4] = {"nome", "eta", "provincia", "paese"};
    for (int i = 0; i < 4; ++i) {
        platform::Text& t = ui::testo(
            p, nomi[i], {0, 0}, {1, 1}, "", i == 0 ? 44 : 32,
            i == 0 ? platform::TextAlign::middle_center : platform::TextAlign::middle_left);
        t.bold = i == 0;
        // Replaces the full-size box given at creation with the detail's place in the panel's box.
        s.metti(t.object(), posti[i][0], posti[i][1]);
    }

    // Last, over the details: the confirmation that the push went.
    SceneObject& etichetta = p.create_child("notification_label");
    // Spans 0.3 to 0.82 of the box, which covers the details (0.44 to 0.8) but leaves the two
    // buttons, ending at 0.24, uncovered.
    s.metti(etichetta, {0.04f, 0.3f}, {0.96f, 0.82f});
    ui::sfondo(etichetta, ui::fondo_pannello);
    ui::testo(etichetta, "testo", {0.04f, 0.04f}, {0.96f, 0.96f}, "", 36).wrap = true;
    etichetta.set_active(false);

    auto& c = p.add_component<confirm_play_script>();
    c.continue_button = &continua;
    c.notification_label = &etichetta;
    c.lettera = carica_risorse_menu().icona("messaggi");
    confirm_play_script* cp = &c;
    continua.get_component<platform::Button>()->add_listener([cp] { cp->sendmessage(); });
    b_indietro.get_component<platform::Button>()->add_listener([&p] { p.set_active(false); });
    return c;
}

// The script sits on the holder `h`, not on the strip, so hiding the strip leaves the script's own
// object active. The holder covers the root but is given no picture or button here.
void costruisci_avviso_invito(SceneObject& root, SceneObject& lobby) {
    SceneObject& h = ui::riquadro(root, "avviso_invito", {0, 0}, {1, 1});
    SceneObject& striscia = ui::riquadro(h, "striscia", {0.03f, 0.88f}, {0.97f, 0.98f});
    // Sets the strip's place for both orientations; the first pair repeats the box it was made
    // with.
    menu::adatta(striscia, {0.03f, 0.88f}, {0.97f, 0.98f}, {0.2f, 0.84f}, {0.8f, 0.98f});
    ui::cornice(striscia);
    // The whole strip is its button: its ground lets the taps through.
    if (SceneObject* f = striscia.find_child("fondo"))
        if (auto* img = f->get_component<platform::Image>()) img->raycast_target = false;
    platform::Text& t = ui::testo(striscia, "testo", {0.04f, 0.08f}, {0.96f, 0.92f}, "", 34);
    t.wrap = true;
    striscia.add_component<platform::Button>();
    striscia.set_active(false);
    auto& a = h.add_component<avviso_invito>();
    a.striscia = &striscia;
    a.testo = &t;
    // Kept as a pointer, so the lobby object must live as long as this script.
    a.lobby = &lobby;
    avviso_invito* pa = &a;
    striscia.get_component<platform::Button>()->add_listener([pa] { pa->tocco(); });
}

}  // namespace lobby
