// The private messages' panels of the menu scene: the conversation and the
// composer, and the main menu's messages button with its badge.
#include "lobby/Image_script_message.h"
#include "lobby/Messages_Btn_script.h"
#include "lobby/chatpanel_script_scene_zero.h"
#include "lobby/content_messages_script.h"
#include "lobby/figure_social.h"
#include "lobby/scena_social.h"
#include "lobby/scena_social_parti.h"
#include "menu/elementi_menu.h"
#include "menu/risorse_menu.h"
#include "menu/scena_menu_parti.h"
#include "platform/button.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/scroll_list.h"
#include "platform/text.h"
#include "platform/text_entry.h"

namespace social {
namespace {

using platform::SceneObject;
using platform::TextAlign;
using platform::Vec2;
namespace ui = menu::ui;

// The object must carry a Button, since the component is used without a null check; the callers
// here pass what ui::pulsante returns.
void al_tocco(SceneObject& o, std::function<void()> fn) {
    o.get_component<platform::Button>()->add_listener(std::move(fn));
}

// Builds the row template that the conversation list receives as its prefab. The row hangs from
// the top edge of its parent, 24 narrower than it and 96 high, and the container inside takes the
// left 80% of that width. Both texts are children of the container, so they follow it if it is
// moved or resized.
std::shared_ptr<const SceneObject> bolla() {
    std::unique_ptr<SceneObject> b = SceneObject::make("bolla");
    b->rect().set_anchors({0, 1}, {1, 1});
    b->rect().pivot = {0.5f, 1};
    b->rect().size_delta = {-24, 96};
    SceneObject& c = ui::riquadro(*b, "container", {0, 0}, {0.8f, 1});
    platform::Image& img = c.add_component<platform::Image>();
    img.picture = figura_fumetto(320, 96);
    // The bubble is only drawn: it must not catch the pointer in front of the list behind it.
    img.raycast_target = false;
    platform::Text& m =
        ui::testo(c, "_message", {0, 0}, {1, 1}, "", 34, TextAlign::middle_left, ui::inchiostro);
    // Keeps the text off the bubble's edge: its box is 40 narrower and 24 lower than the
    // container, and longer lines wrap inside it.
    m.object().rect().size_delta = {-40, -24};
    m.wrap = true;
    ui::testo(c, "_target", {0, 0}, {1, 0.2f}, "", 20, TextAlign::lower_right, ui::inchiostro);
    auto& s = b->add_component<Image_script_message>();
    // Both sides start from the same picture, so a different bubble for one side means replacing
    // only that reference.
    s.on_left_side = img.picture;
    s.on_right_side = img.picture;
    return b;
}

}  // namespace

// Builds the conversation first and the composer second, because the composer's component needs
// the conversation panel and its warning. The one reference in the other direction, chat_panel,
// can only be set once the composer exists.
pannelli_messaggi costruisci_messaggi(SceneObject& root) {
    registra_frasi_social();
    // ---- The conversation ----
    SceneObject& p = menu::pannello_a_tutto_schermo(root, "Message_panel", {0.04f, 0.05f},
                                                    {0.96f, 0.95f}, {0.14f, 0.03f}, {0.86f, 0.97f});
    p.set_tag("Messages");
    SceneObject& box = menu::riquadro_di(p);
    ui::cornice(box);
    SceneObject& cornice = cornice_foto(box, "cornice_avatar", {0.04f, 0.875f}, {0.16f, 0.975f});
    platform::Text& nome = ui::testo(box, "label_name", {0.19f, 0.88f}, {0.96f, 0.97f}, "", 46,
                                     TextAlign::middle_left);
    nome.bold = true;
    // The rows are 10 apart here instead of the default 12. The list ends at 0.15 of the box's
    // height, which leaves room below for the warning line and the buttons.
    lista_in_riquadro l = lista_di_righe(box, "lista_messaggi", {0.04f, 0.15f}, {0.96f, 0.86f}, 10);
    auto& vista = l.content.add_component<content_messages_script>();
    vista.MessagesPanel = &p;
    vista.prefab = bolla();
    vista.contentPanel = &l.content;
    vista.label_name = &nome;
    vista.scroll_rect = l.lista.get_component<platform::ScrollList>();
    vista.avatar = cornice.find_child("avatar");
    vista.anonymous_user = figura_anonimo();
    // Fills the narrow strip between the list (from 0.15 up) and the buttons (up to 0.11). It
    // belongs to the conversation's box, but the composer's component receives it too, so it must
    // stay in place as long as the composer does.
    platform::Text& non_consegnato = ui::etichetta(box, "warning_non_consegnato", {0.04f, 0.115f},
                                                   {0.96f, 0.15f}, "messaggio_non_consegnato", 28);
    non_consegnato.color = ui::oro;
    non_consegnato.object().set_active(false);

    // The listeners run long after this function has returned, so they keep a copy of the
    // component's pointer and not a reference to a local.
    content_messages_script* v = &vista;
    al_tocco(ui::pulsante(box, "cancell_button", {0.04f, 0.025f}, {0.31f, 0.11f},
                          "punteggi_cancella", false, 36),
             [v] { v->cancell_button_clicked(); });
    al_tocco(ui::pulsante(box, "write_button", {0.355f, 0.025f}, {0.645f, 0.11f}, "messaggi_scrivi",
                          true, 36),
             [v] { v->write_button_clicked(); });
    al_tocco(
        ui::pulsante(box, "chiudi", {0.69f, 0.025f}, {0.96f, 0.11f}, "amici_chiudi", false, 36),
        [v] { v->messages_Panel_disappear(); });

    // ---- The composer ----
    SceneObject& c = menu::pannello_a_tutto_schermo(root, "Chat_panel", {0.04f, 0.36f},
                                                    {0.96f, 0.7f}, {0.2f, 0.3f}, {0.8f, 0.8f});
    c.set_tag("chatpanel");
    SceneObject& cbox = menu::riquadro_di(c);
    ui::cornice(cbox);
    ui::etichetta(cbox, "titolo", {0.05f, 0.76f}, {0.95f, 0.95f}, "messaggi_nuovo", 44).bold = true;
    SceneObject& campo = platform::make_text_entry(cbox, "inputfield", {0, 0}, 36);
    // The entry is made with size zero and then stretched: with both offsets at 0 it fills exactly
    // the box between its anchors.
    campo.rect().set_anchors({0.05f, 0.42f}, {0.95f, 0.7f});
    campo.rect().size_delta = {0, 0};
    campo.rect().anchored_position = {0, 0};
    auto* entry = campo.get_component<platform::TextEntry>();
    // The push store takes a payload of a few KB: a message stays well under.
    entry->max_length = 500;
    segnaposto_localizzato(campo, "messaggi_segnaposto");
    auto& composer = c.add_component<chatpanel_script_scene_zero>();
    composer.inputfield = entry;
    composer.MessagePanels = &p;
    composer.warning_non_consegnato = &non_consegnato.object();
    platform::Text& inviato =
        ui::etichetta(cbox, "warning", {0.05f, 0.3f}, {0.95f, 0.42f}, "messaggio_inviato", 30);
    inviato.color = ui::oro;
    inviato.object().set_active(false);
    composer.warning = &inviato.object();
    // Closes the circle between the two panels: the conversation reaches the composer through this
    // pointer, and the composer reaches the conversation through MessagePanels.
    vista.chat_panel = &c;

    chatpanel_script_scene_zero* k = &composer;
    // Submitting the entry and tapping the send button end in the same send_button call. The
    // submitted string is ignored here, so the component has to work from its inputfield.
    entry->add_submit_listener([k](const std::string&) { k->send_button(); });
    al_tocco(ui::pulsante(cbox, "send_button", {0.52f, 0.06f}, {0.95f, 0.26f}, "messaggi_invia",
                          true, 38),
             [k] { k->send_button(); });
    al_tocco(
        ui::pulsante(cbox, "chiudi", {0.05f, 0.06f}, {0.48f, 0.26f}, "amici_chiudi", false, 38),
        [k] {
            k->chatPanel_disappear();
            k->messages_panel_appear();
        });

    // Both stay active so that the rows find them by their tags; hidden by
    // their scale.
    for (SceneObject* o : {&p, &c}) {
        // Whoever shows one of these panels must give it a scale again; set_active(true) alone
        // changes nothing, as both are already active.
        o->rect().local_scale = {0, 0};
        o->set_active(true);
    }
    return {p, c};
}

void collega_pulsante_messaggi(SceneObject& pulsante) {
    const risorse_menu& r = carica_risorse_menu();
    // The badge sits on the button's upper right and rises 2% of the button's height above it
    // (1.02).
    SceneObject& badge = ui::figura(pulsante, "notification_badge_tot_msg", {0.62f, 0.72f},
                                    {0.92f, 1.02f}, r.immagine("badge"))
                             .object();
    // Without this the badge would take the taps meant for the button under it.
    badge.get_component<platform::Image>()->raycast_target = false;
    ui::testo(badge, "numero", {0, 0}, {1, 1}, "0", 30).bold = true;
    badge.set_active(false);
    // Added last, when the hidden badge and its number are already in the tree under the button.
    pulsante.add_component<Messages_Btn_script>();
}

}  // namespace social
