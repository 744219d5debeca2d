/*
 * Builds the lobby panel and the table templates for its list. Controls are placed twice through
 * menu::adatta, once per orientation, while the parts of a table are placed as fractions of the
 * table's fixed size. costruisci_lobby registers the phrases first, because some are read as plain
 * text during the build. It then makes the controls, hands pointers to them to
 * multiplayerPanel_script, and last attaches the listeners that need that script. The scene owns
 * the controls, and the script keeps the two templates.
 */
#include "lobby/scena_lobby.h"

#include "lobby/figure_lobby.h"
#include "lobby/multiplayerPanel_script.h"
#include "lobby/tavolo_script.h"
#include "menu/elementi_menu.h"
#include "menu/network_manager.h"
#include "menu/risorse_menu.h"
#include "menu/scena_menu_parti.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/localisation.h"
#include "platform/scroll_list.h"
#include "platform/text.h"
#include "table/risorse_tavolo.h"

namespace lobby {
namespace {

using platform::SceneObject;
using platform::Vec2;
namespace ui = menu::ui;

// Table objects keep their own size in the list; the screen's scale of them
// (about their centre) is made up for by the list's gaps.
constexpr Vec2 misura_2{760, 250};
// As wide as the 2-seat table, but taller, to hold two rows of seats with their labels.
constexpr Vec2 misura_4{760, 460};
constexpr float spazio_lista = 14;

platform::Text& testo(SceneObject& p, const char* nome, Vec2 min, Vec2 max, float size,
                      platform::Color c = ui::crema) {
    return ui::testo(p, nome, min, max, "", size, platform::TextAlign::middle_center, c);
}

// Makes one seat with its labels. Their negative heights hang them below the chair: for a seat 120
// high, the name lies 2.4 to 36 units under it and the points 36 to 67.2. Whoever places a seat
// must leave that room free.
void posto(SceneObject& tavolo, int k, Vec2 min, Vec2 max, bool attivo) {
    SceneObject& s = ui::riquadro(tavolo, "sedia" + std::to_string(k), min, max);
    auto& img = s.add_component<platform::Image>();
    img.picture = figura_sedia();
    img.keep_aspect = true;
    s.add_component<platform::Button>();
    testo(s, "punti", {-0.25f, -0.56f}, {1.25f, -0.3f}, 26, ui::oro);
    testo(s, "nome", {-0.35f, -0.3f}, {1.35f, -0.02f}, 30).bold = true;
    s.set_active(attivo);
}

}  // namespace

// Any `posti` other than 4 gives the 2-seat table. The caller owns the result, which is not yet in
// a scene.
std::unique_ptr<SceneObject> modello_tavolo(int posti) {
    const bool quattro = posti == 4;
    const Vec2 misura = quattro ? misura_4 : misura_2;
    std::unique_ptr<SceneObject> t = SceneObject::make(quattro ? "tavolo4" : "tavolo2");
    t->rect().set_anchors({0.5f, 1}, {0.5f, 1});
    t->rect().pivot = {0.5f, 0.5f};
    t->rect().size_delta = misura;
    // The cloth is asked for at half the table's measures: 380 by 125 for two seats, 380 by 230
    // for four.
    t->add_component<platform::Image>().picture =
        figura_panno(static_cast<int>(misura.x / 2), static_cast<int>(misura.y / 2));

    if (quattro) {
        // Anchors are fractions, so a square seat needs a different one on each side: 120 units
        // are about 0.158 of the width and 0.261 of the height. The lower seats start at 0.2, 92
        // units up, which leaves room for labels reaching 67.2 below them.
        const float w = 120 / misura.x, h = 120 / misura.y;
        // Round the table in seat order: partners 1 and 3, 2 and 4 sit
        // across from each other.
        posto(*t, 1, {0.04f, 0.66f}, {0.04f + w, 0.66f + h}, true);
        posto(*t, 2, {0.96f - w, 0.66f}, {0.96f, 0.66f + h}, true);
        posto(*t, 3, {0.96f - w, 0.2f}, {0.96f, 0.2f + h}, true);
        posto(*t, 4, {0.04f, 0.2f}, {0.04f + w, 0.2f + h}, true);
    } else {
        // Here a seat is 150 units, 0.6 of the height, and runs from 0.34 to 0.94. The 85 units
        // below it just hold the labels, which need 0.56 * 150 = 84, so a larger seat or a lower
        // start would push them off the table.
        const float w = 150 / misura.x, h = 150 / misura.y;
        posto(*t, 1, {0.04f, 0.34f}, {0.04f + w, 0.34f + h}, true);
        posto(*t, 2, {0.96f - w, 0.34f}, {0.96f, 0.34f + h}, true);
        // Seats 3 and 4 of a 2-seat table are never shown.
        posto(*t, 3, {0, 0}, {0, 0}, false);
        // Made although hidden, so that both kinds of table have the same children in the same
        // order.
        posto(*t, 4, {0, 0}, {0, 0}, false);
    }
    SceneObject& centro =
        ui::riquadro(*t, "centro", quattro ? Vec2{0.24f, 0.1f} : Vec2{0.27f, 0.1f},
                     quattro ? Vec2{0.76f, 0.9f} : Vec2{0.73f, 0.9f});
    // Only a tint: it must not take taps, and neither must the plate over it.
    ui::sfondo(centro, {0, 0, 0, 0.12f}).raycast_target = false;

    SceneObject& targa =
        ui::riquadro(*t, "targa", quattro ? Vec2{0.36f, 0.36f} : Vec2{0.34f, 0.26f},
                     quattro ? Vec2{0.64f, 0.64f} : Vec2{0.66f, 0.74f});
    auto& img_targa = targa.add_component<platform::Image>();
    img_targa.picture = figura_targa(210, 120);
    img_targa.raycast_target = false;
    testo(targa, "obiettivo", {0.05f, 0.42f}, {0.95f, 0.95f}, 44, ui::inchiostro).bold = true;
    testo(targa, "variante1", {0.05f, 0.06f}, {0.5f, 0.44f}, 26, {0.05f, 0.35f, 0.45f, 1});
    testo(targa, "variante2", {0.5f, 0.06f}, {0.95f, 0.44f}, 26, {0.05f, 0.35f, 0.45f, 1});

    // Made after the seats and the plate because it covers the middle of the table when shown.
    SceneObject& info = ui::riquadro(*t, "panel_info_player", {0.22f, 0.06f}, {0.78f, 0.94f});
    info.add_component<platform::Image>().picture = figura_cartello(224, 110);
    testo(info, "testo", {0.1f, 0.68f}, {0.86f, 0.89f}, 32).wrap = true;
    testo(info, "punti", {0.1f, 0.4f}, {0.86f, 0.62f}, 28, ui::oro);
    // Starts without a picture; the template only reserves its place.
    auto& icona = ui::figura(info, "badge", {0.35f, 0.06f}, {0.65f, 0.38f}, nullptr);
    icona.raycast_target = false;
    info.set_active(false);

    // The script is the one part whose type depends on the number of seats; it is added when all
    // the children exist.
    if (quattro) {
        t->add_component<tavolo4players_script>();
    } else {
        t->add_component<tavolo_script>();
    }
    return t;
}

namespace {

// Only the group is placed per orientation. Inside it the label takes the upper 45 percent and the
// dropdown the lower 55, so the two move together.
platform::Dropdown& scelta(SceneObject& box, const char* nome, const char* etichetta, Vec2 min_v,
                           Vec2 max_v, Vec2 min_o, Vec2 max_o,
                           const std::vector<std::string>& opzioni) {
    SceneObject& gruppo = box.create_child(std::string(nome) + "_gruppo");
    menu::adatta(gruppo, min_v, max_v, min_o, max_o);
    ui::etichetta(gruppo, "etichetta", {0, 0.55f}, {1, 1}, etichetta, 30,
                  platform::TextAlign::middle_left)
        .wrap = false;
    SceneObject& dd = platform::make_dropdown(gruppo, nome, {0, 0}, 32);
    dd.rect().set_anchors({0, 0}, {1, 0.55f});
    dd.rect().size_delta = {0, 0};
    auto* d = dd.get_component<platform::Dropdown>();
    d->set_options(opzioni);
    return *d;
}

SceneObject& bottone(SceneObject& box, const char* nome, const char* chiave, bool oro, Vec2 min_v,
                     Vec2 max_v, Vec2 min_o, Vec2 max_o) {
    // The full-size box given here is only provisional: menu::adatta sets the real one for each
    // orientation.
    SceneObject& b = ui::pulsante(box, nome, {0, 0}, {1, 1}, chiave, oro, 34);
    menu::adatta(b, min_v, max_v, min_o, max_o);
    return b;
}

// Expects `o` to have a Button already, as those made by bottone do.
void al_tocco(SceneObject& o, std::function<void()> fn) {
    o.get_component<platform::Button>()->add_listener(std::move(fn));
}

}  // namespace

// Returns the script, not the panel. In the first orientation the controls lie above and below the
// table list; in the second they fill the left side, up to 0.36 of the width, and the list starts
// at 0.39.
multiplayerPanel_script& costruisci_lobby(SceneObject& root) {
    multiplayerPanel_script::registra_frasi_lobby();
    platform::Localisation& loc = platform::localisation();
    SceneObject& p = menu::pannello_a_tutto_schermo(
        root, "MultiPlayerPanel", {0.02f, 0.015f}, {0.98f, 0.985f}, {0.02f, 0.03f}, {0.98f, 0.97f});
    SceneObject& box = menu::riquadro_di(p);
    ui::cornice(box);

    platform::Text& titolo = ui::etichetta(box, "titolo", {0, 0}, {1, 1}, "titolo_lobby", 52);
    titolo.bold = true;
    menu::adatta(titolo.object(), {0.05f, 0.935f}, {0.95f, 0.99f}, {0.02f, 0.9f}, {0.36f, 0.985f});
    platform::Text& nome = ui::testo(box, "inputFieldMultiPlayerP", {0, 0}, {1, 1}, "", 36,
                                     platform::TextAlign::middle_center, ui::oro);
    menu::adatta(nome.object(), {0.05f, 0.895f}, {0.95f, 0.935f}, {0.02f, 0.84f}, {0.36f, 0.9f});

    // Room numbers run on across the two dropdowns: the option at index 0 reads 1 in the first and
    // 4 in the second.
    const std::string stanza = loc.text("lobby_stanza");
    platform::Dropdown& stanze2 =
        scelta(box, "myDropdown_stanze", "lobby_tavoli_2", {0.04f, 0.8f}, {0.49f, 0.89f},
               {0.02f, 0.7f}, {0.18f, 0.83f}, {stanza + " 1", stanza + " 2", stanza + " 3"});
    platform::Dropdown& stanze4 =
        scelta(box, "myDropdown_stanze_4_players", "lobby_tavoli_4", {0.51f, 0.8f}, {0.96f, 0.89f},
               {0.2f, 0.7f}, {0.36f, 0.83f}, {stanza + " 4", stanza + " 5", stanza + " 6"});
    platform::Dropdown& obiettivo =
        scelta(box, "myDropdown_punteggio_obbiettivo", "lobby_obiettivo", {0.04f, 0.71f},
               {0.49f, 0.8f}, {0.02f, 0.56f}, {0.18f, 0.69f}, {"505", "1005"});
    // The option texts are read once, here, as plain strings, whereas the label above them is
    // given by its key.
    platform::Dropdown& variante =
        scelta(box, "myDropdown_variante_gioco", "lobby_variante", {0.51f, 0.71f}, {0.96f, 0.8f},
               {0.2f, 0.56f}, {0.36f, 0.69f},
               {loc.text("variante_classico_string"), loc.text("variante_reale_string")});
    // A room dropdown that shows a room without it being in use must let the
    // player choose that room.
    stanze2.tells_repeated_choice = true;
    stanze4.tells_repeated_choice = true;
    if (auto* img = stanze2.object().get_component<platform::Image>())
        img->color = {0.87f, 0.91f, 0.09f, 1};

    platform::Text& invito =
        ui::etichetta(box, "suggerimento", {0, 0}, {1, 1}, "lobby_scegli_posto", 30);
    invito.wrap = false;
    menu::adatta(invito.object(), {0.04f, 0.675f}, {0.96f, 0.705f}, {0.4f, 0.93f}, {0.96f, 0.975f});

    SceneObject& lista = platform::make_scroll_list(box, "lista_tavoli", {0, 0}, spazio_lista);
    menu::adatta(lista, {0.03f, 0.175f}, {0.97f, 0.67f}, {0.39f, 0.04f}, {0.97f, 0.92f});
    if (auto* img = lista.get_component<platform::Image>()) img->color = {0, 0, 0, 0.25f};
    // The tables' parent. The list must have a child of this name, since the result is
    // dereferenced at once.
    SceneObject& contenuto = *lista.find_child("Content");

    platform::Text& avviso = ui::testo(box, "avviso", {0, 0}, {1, 1}, "", 30,
                                       platform::TextAlign::middle_center, {1, 0.55f, 0.45f, 1});
    avviso.wrap = true;
    menu::adatta(avviso.object(), {0.04f, 0.135f}, {0.96f, 0.175f}, {0.02f, 0.47f}, {0.36f, 0.55f});
    // Hidden until there is something to say; the script gets the text below.
    avviso.object().set_active(false);

    SceneObject& a_caso = bottone(box, "scelgo_a_caso", "lobby_a_caso", true, {0.03f, 0.075f},
                                  {0.49f, 0.13f}, {0.02f, 0.36f}, {0.36f, 0.45f});
    SceneObject& singolo = bottone(box, "Singleplayer_btn", "lobby_computer", false,
                                   {0.51f, 0.075f}, {0.97f, 0.13f}, {0.02f, 0.26f}, {0.36f, 0.35f});
    SceneObject& indietro = bottone(box, "BackButton", "menu_indietro", false, {0.03f, 0.015f},
                                    {0.32f, 0.07f}, {0.02f, 0.04f}, {0.17f, 0.13f});
    SceneObject& nuovo = bottone(box, "crea_tavolo_btn", "lobby_nuovo_tavolo", false,
                                 {0.35f, 0.015f}, {0.65f, 0.07f}, {0.19f, 0.04f}, {0.36f, 0.13f});
    SceneObject& invita2 = bottone(box, "search_btn_2_players", "lobby_invita", true,
                                   {0.68f, 0.015f}, {0.97f, 0.07f}, {0.02f, 0.15f}, {0.36f, 0.24f});
    SceneObject& invita4 = bottone(box, "search_btn_4_players", "lobby_invita", true,
                                   {0.68f, 0.015f}, {0.97f, 0.07f}, {0.02f, 0.15f}, {0.36f, 0.24f});
    // The two invite buttons share one box in both orientations, so at most one should be shown at
    // a time; otherwise the later one covers the other.
    invita2.set_active(false);
    invita4.set_active(false);

    auto& mp = p.add_component<multiplayerPanel_script>();
    mp.inputFieldMultiPlayerP = &nome;
    mp.myDropdown_stanze = &stanze2;
    mp.myDropdown_stanze_4_players = &stanze4;
    mp.myDropdown_punteggio_obbiettivo = &obiettivo;
    mp.myDropdown_variante_gioco = &variante;
    // Both kinds are built once and handed over to the script.
    mp.tavolo_prefab = modello_tavolo(2);
    mp.tavolo_prefab_4player = modello_tavolo(4);
    mp.panel_tavoli_da_gioco_content = &contenuto;
    mp.anonymous = figura_anonimo();
    // The same picture that the seats of the templates start with.
    mp.chair = figura_sedia();
    mp.scelgo_a_caso = a_caso.get_component<platform::Button>();
    mp.search_btn_2_players = &invita2;
    mp.search_btn_4_players = &invita4;
    mp.Single_player_btn = &singolo;
    mp.crea_tavolo_btn = &nuovo;
    mp.avviso = &avviso;
    auto& suono = p.add_component<platform::AudioSource>();
    suono.clip = carica_risorse_tavolo().suono("your_turn");
    mp.ding_dong = &suono;

    // The listeners run long after this function has returned, so they capture copies of these
    // pointers and no locals.
    multiplayerPanel_script* m = &mp;
    SceneObject* o_singolo = &singolo;
    SceneObject* o_indietro = &indietro;
    // Both ways out of the lobby go through the same method, which is told by its argument which
    // button was tapped.
    al_tocco(singolo, [m, o_singolo] { m->alza_dal_tavolo_se_seduto(*o_singolo); });
    al_tocco(indietro, [m, o_indietro] { m->alza_dal_tavolo_se_seduto(*o_indietro); });
    al_tocco(a_caso, [m] { m->scelgo_utente_a_caso(); });
    al_tocco(nuovo, [] {
        // The manager is looked up at the tap, not at the build, so it may come into being later;
        // without one the tap does nothing.
        if (NetworkManager::instance != nullptr) NetworkManager::instance->crea_tavolo();
    });
    return mp;
}

}  // namespace lobby
