// The friends' panels of the menu scene: the two player searches and the
// saved friends.
#include "lobby/Image_friend_item_script.h"
#include "lobby/content_findfriends_script.h"
#include "lobby/content_lista_amici_script.h"
#include "lobby/figure_social.h"
#include "lobby/scena_social.h"
#include "lobby/scena_social_parti.h"
#include "lobby/swipe_button_friend.h"
#include "menu/elementi_menu.h"
#include "menu/risorse_menu.h"
#include "menu/scena_menu_parti.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/localisation.h"
#include "platform/text.h"
#include "platform/text_entry.h"

namespace social {
namespace {

using platform::SceneObject;
using platform::TextAlign;
using platform::Vec2;
namespace ui = menu::ui;

constexpr float altezza_riga_amico = 150;

// Needs a Button already on `o`: the pointer is used without a test.
void al_tocco(SceneObject& o, std::function<void()> fn) {
    o.get_component<platform::Button>()->add_listener(std::move(fn));
}

// The row's menu of a long press: a ground over the whole row that keeps its
// taps from the row, and two controls.
SceneObject& menu_della_riga(SceneObject& riga, const char* nome, const char* primo,
                             const char* chiave_primo, bool primo_oro) {
    SceneObject& m = ui::riquadro(riga, nome, {0, 0}, {1, 1});
    ui::sfondo(m, {0.02f, 0.08f, 0.05f, 0.96f});
    // Gets no listener here: it is there to take the taps that land on the ground.
    m.add_component<platform::Button>();
    ui::pulsante(m, primo, {0.04f, 0.16f}, {0.64f, 0.84f}, chiave_primo, primo_oro, 34);
    ui::pulsante(m, "chiudi", {0.68f, 0.16f}, {0.96f, 0.84f}, "amici_chiudi", false, 34);
    m.set_active(false);
    return m;
}

// Builds the one template that both searches and the saved friends share, so it carries a menu for
// saving and another for deleting, both hidden. The badge and the mark must stay the first
// children added to what riga_vuota returns, or their child numbers shift.
std::shared_ptr<const SceneObject> riga_amico() {
    const risorse_menu& risorse = carica_risorse_menu();
    std::unique_ptr<SceneObject> r = riga_vuota("riga_amico", altezza_riga_amico);
    SceneObject& t = *r;
    // Child 1: the unread badge; child 2: the mark of nothing unread.
    platform::Image& badge =
        ui::figura(t, "badge_da_leggere", {0.84f, 0.2f}, {0.96f, 0.8f}, figura_contatore());
    // Pictures laid over the row give up their taps, so that these reach the Button on the row
    // object itself.
    badge.raycast_target = false;
    ui::testo(badge.object(), "nr_msg_toRead", {0, 0}, {1, 1}, "", 32).bold = true;
    badge.object().set_active(false);
    platform::Image& letto =
        ui::figura(t, "segno_letto", {0.84f, 0.2f}, {0.96f, 0.8f}, risorse.icona("messaggi"));
    letto.raycast_target = false;
    letto.color = {1, 1, 1, 0.5f};
    letto.object().set_active(false);

    cornice_foto(t, "cornice_avatar", {0.02f, 0.08f}, {0.14f, 0.92f});
    ui::testo(t, "_user", {0.17f, 0.5f}, {0.68f, 0.94f}, "", 36, TextAlign::middle_left).bold =
        true;
    ui::testo(t, "punti_txt", {0.17f, 0.06f}, {0.5f, 0.5f}, "", 30, TextAlign::middle_left,
              ui::oro);
    ui::figura(t, "animale_img", {0.68f, 0.14f}, {0.8f, 0.86f}, nullptr).raycast_target = false;
    // The badge, the mark and this icon share the right end of the row, 0.84 to 0.96 of its width.
    // Only this one starts shown; the other two wait to be activated.
    platform::Image& azione =
        ui::figura(t, "azione", {0.84f, 0.14f}, {0.96f, 0.86f}, risorse.icona("sfide"));
    azione.raycast_target = false;

    menu_della_riga(t, "local_menu", "salva", "amici_salva", true);
    menu_della_riga(t, "local_menu_amici_salvati", "elimina", "amici_elimina", false);
    t.add_component<platform::Button>();
    t.add_component<Image_friend_item_script>();
    t.add_component<swipe_button_friend>();
    return r;
}

// Holds references only: the panel and the list script belong to the scene under the root.
struct ricerca {
    SceneObject& pannello;
    content_findfriends_script& lista;
};

// The rows' parent under the scroll list's content, named as the rows need
// their list to be named.
SceneObject& contenitore_righe(SceneObject& content, const char* nome) {
    SceneObject& c = content.create_child(nome);
    // Both anchors lie on the parent's top edge, so the container takes the full width but no
    // height of its own. With the pivot at the top and fit_height on, it grows downwards as rows
    // are added.
    c.rect().set_anchors({0, 1}, {1, 1});
    c.rect().pivot = {0.5f, 1};
    c.rect().size_delta = {0, 0};
    auto& colonna = c.add_component<platform::ColumnLayout>();
    colonna.spacing = 12;
    colonna.child_alignment = platform::ChildAlignment::upper_center;
    colonna.fit_height = true;
    return c;
}

// Builds one search panel. A null `contenitore` puts the list script on the scroll list's own
// content, as for FindFriendPanel; a name puts it on a child container so named, as "Content_4p"
// for FindFriend_4_Panel.
ricerca costruisci_ricerca(SceneObject& root, const char* nome, const char* titolo,
                           const char* contenitore, std::shared_ptr<const SceneObject> riga) {
    SceneObject& p = menu::pannello_a_tutto_schermo(root, nome, {0.04f, 0.05f}, {0.96f, 0.95f},
                                                    {0.14f, 0.03f}, {0.86f, 0.97f});
    SceneObject& box = menu::riquadro_di(p);
    ui::cornice(box);
    platform::Text& t = ui::etichetta(box, "titolo", {0.05f, 0.9f}, {0.95f, 0.98f}, titolo, 52);
    t.bold = true;

    SceneObject& campo = platform::make_text_entry(box, "inputfield_search_friend", {0, 0}, 36);
    // The entry is made with no size because the anchors give it its box: it ends at 0.7 of the
    // width and the button beside it starts at 0.72.
    campo.rect().set_anchors({0.04f, 0.805f}, {0.7f, 0.875f});
    campo.rect().size_delta = {0, 0};
    campo.rect().anchored_position = {0, 0};
    auto* entry = campo.get_component<platform::TextEntry>();
    entry->max_length = 30;
    segnaposto_localizzato(campo, "amici_cerca");
    SceneObject& amici = ui::pulsante(box, "Button_lista_friends", {0.72f, 0.805f}, {0.96f, 0.875f},
                                      "amici_salvati", false, 34);
    platform::Text& avviso = ui::etichetta(box, "warning_notifica", {0.04f, 0.745f}, {0.96f, 0.8f},
                                           "amici_avviso_notifiche", 28);
    avviso.color = ui::oro;
    avviso.object().set_active(false);

    lista_in_riquadro l = lista_di_righe(box, "lista_giocatori", {0.04f, 0.13f}, {0.96f, 0.74f});
    SceneObject& righe =
        contenitore == nullptr ? l.content : contenitore_righe(l.content, contenitore);
    // The script sits on the very object that contentPanel names, so the rows' parent and the
    // script's object are one.
    auto& ff = righe.add_component<content_findfriends_script>();
    ff.prefab = std::move(riga);
    ff.contentPanel = &righe;
    ff.inputfield_search_friend = entry;
    ff.warning_notifica = &avviso.object();
    ff.Button_lista_friends = &amici;
    ff.titolo = t.object().get_component<ui::testo_localizzato>();
    // Made after the list because it lies within the list's box (0.4 to 0.5 of the height, inside
    // 0.13 to 0.74) and later siblings are drawn over earlier ones.
    platform::Text& attesa =
        ui::etichetta(box, "warning_wait", {0.1f, 0.4f}, {0.9f, 0.5f}, "attendere", 40);
    attesa.object().set_active(false);
    ff.warning_wait = &attesa.object();
    // The listeners keep this plain pointer after the function returns. That holds because entry,
    // button and script all belong to the same panel.
    content_findfriends_script* f = &ff;
    entry->add_change_listener([f](const std::string& testo) { f->GetNameUsers(testo); });

    SceneObject& esci =
        ui::pulsante(box, "chiudi", {0.3f, 0.025f}, {0.7f, 0.11f}, "menu_indietro", false, 40);
    // Leaving goes through the script instead of just hiding the panel, unlike the back button of
    // the saved friends.
    al_tocco(esci, [f] { f->on_exit_button_clicked(); });
    return {p, ff};
}

}  // namespace

// Registers the phrases before any label names a key, then builds the two searches and the saved
// friends around one shared row template.
pannelli_amici costruisci_amici(SceneObject& root) {
    registra_frasi_social();
    const std::shared_ptr<const SceneObject> riga = riga_amico();
    ricerca cerca =
        costruisci_ricerca(root, "FindFriendPanel", "titolo_cerca_amici", nullptr, riga);
    ricerca cerca4 =
        costruisci_ricerca(root, "FindFriend_4_Panel", "titolo_cerca_amici_4", "Content_4p", riga);

    SceneObject& p = menu::pannello_a_tutto_schermo(root, "Lista_amici_panel", {0.04f, 0.05f},
                                                    {0.96f, 0.95f}, {0.14f, 0.03f}, {0.86f, 0.97f});
    SceneObject& box = menu::riquadro_di(p);
    ui::cornice(box);
    ui::etichetta(box, "titolo", {0.05f, 0.9f}, {0.95f, 0.98f}, "titolo_amici", 52).bold = true;
    lista_in_riquadro l = lista_di_righe(box, "lista_amici", {0.04f, 0.13f}, {0.96f, 0.88f});
    SceneObject& righe = contenitore_righe(l.content, "Content_lista_amici");
    auto& amici = righe.add_component<content_lista_amici_script>();
    amici.prefab = riga;
    amici.contentPanel = &righe;
    content_lista_amici_script* a = &amici;
    SceneObject& tutti = ui::pulsante(box, "cancella_tutto", {0.04f, 0.025f}, {0.48f, 0.11f},
                                      "amici_elimina_tutti", false, 36);
    al_tocco(tutti, [a] { a->cancella_tutto(); });
    SceneObject& indietro =
        ui::pulsante(box, "chiudi", {0.52f, 0.025f}, {0.96f, 0.11f}, "menu_indietro", false, 36);
    // `p` refers to an object the scene owns, so the captured reference outlives this function; it
    // does not point at a local.
    al_tocco(indietro, [&p] { p.set_active(false); });

    // Wired here since the saved friends' panel did not exist yet when the searches were built.
    // Both buttons open the same panel.
    for (ricerca* r : {&cerca, &cerca4}) {
        al_tocco(*r->lista.Button_lista_friends, [&p] { p.set_active(true); });
    }
    // The saved friends lie over the searches that open them.
    p.set_as_last_sibling();
    return {cerca.pannello, cerca4.pannello, p};
}

}  // namespace social
