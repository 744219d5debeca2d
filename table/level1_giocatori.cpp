// The seats around the table: player panels with avatars, names and card
// counts, the score lines, the turn timer, the clock, the button bar, the
// speech-bubble frames and the opponents' info panels.
#include <utility>

#include "platform/layout.h"
#include "table/animazione_fumetto.h"
#include "table/game_manager.h"
#include "table/level1_parti.h"
#include "table/timer_game_script.h"

namespace level1 {
namespace {

using platform::TextAlign;
// Black at 35 % opacity, the shared ground of the seat panels and of the score bar's blocks; the
// table shows through it.
const Color pannello{0, 0, 0, 0.35f};

// The seat's picture fills a frame; the picture fitting routine sizes it
// inside that frame.
platform::Image& avatar(SceneObject& panel, std::string frame_name, std::string name, Vec2 min,
                        Vec2 max, const platform::PictureRef& predefinito) {
    // The button sits on the frame, not on the picture. costruisci_giocatori gets from the
    // returned image to that button through the image object's parent, so the picture must stay a
    // direct child of the frame.
    SceneObject& cornice = riquadro(panel, std::move(frame_name), min, max);
    sfondo(cornice, {1, 1, 1, 0.15f});
    cornice.add_component<platform::Button>();
    SceneObject& o = riquadro(cornice, std::move(name), {0, 0}, {1, 1});
    auto& img = sfondo(o, {1, 1, 1, 1});
    img.picture = predefinito;
    img.keep_aspect = true;
    // The picture fills the whole frame and is drawn over it; if it took raycasts itself, it would
    // catch the taps meant for the frame's button.
    img.raycast_target = false;
    return img;
}

// A small card's back beside a count of cards.
void icona_carte(SceneObject& panel, std::string name, Vec2 min, Vec2 max,
                 const platform::PictureRef& retro) {
    SceneObject& o = riquadro(panel, std::move(name), min, max);
    auto& img = sfondo(o, {1, 1, 1, 1});
    img.picture = retro;
    img.keep_aspect = true;
    // The icon is decoration and must not catch a tap.
    img.raycast_target = false;
}

// Builds an opponent's info panel as an empty form: name above points in the left 70 %, badge in
// the rest. The texts start empty and the badge has no picture, so whoever shows the panel has to
// fill them as well as activate it.
SceneObject& pannello_info(SceneObject& campo, std::string name, Vec2 min, Vec2 max) {
    SceneObject& p = riquadro(campo, std::move(name), min, max);
    sfondo(p, {0.05f, 0.05f, 0.1f, 0.85f});
    testo(p, "nome", {0.05f, 0.55f}, {0.7f, 0.95f}, "", 30, TextAlign::middle_left);
    testo(p, "punti", {0.05f, 0.05f}, {0.7f, 0.45f}, "", 28, TextAlign::middle_left);
    SceneObject& badge = riquadro(p, "badge", {0.72f, 0.05f}, {0.98f, 0.95f});
    sfondo(badge, {1, 1, 1, 1}).keep_aspect = true;
    p.set_active(false);
    return p;
}

SceneObject& cornice_fumetto(SceneObject& campo, std::string name, Vec2 min, Vec2 max) {
    SceneObject& f = riquadro(campo, std::move(name), min, max);
    // With the column count fixed at one, several children of the frame stack downwards instead of
    // standing side by side.
    auto& griglia = f.add_component<platform::GridLayout>();
    griglia.constraint = platform::GridLayout::Constraint::fixed_columns;
    griglia.constraint_count = 1;
    f.add_component<animazione_fumetto>();
    return f;
}

}  // namespace

// Needs the result of costruisci_campo, because the button bar is hung on the strip that holds the
// local hand. The order of building matters too: later siblings are drawn over earlier ones, so
// the bubble frames and info panels made near the end appear in front of the seats and the score
// bar.
giocatori_tavolo costruisci_giocatori(const campo_tavolo& c, SceneObject& campo,
                                      SceneObject& controllore, const risorse_tavolo& r) {
    // Nord. Child 2 is the other side's score in a 2-player match.
    SceneObject& nord = riquadro(campo, "panel_giocatore_nord", {0, 0.9f}, {0.15f, 1});
    sfondo(nord, pannello).raycast_target = false;
    platform::Image& avatar_nord = avatar(nord, "cornice_avatar_nord", "avatar_nord",
                                          {0.05f, 0.35f}, {0.95f, 0.97f}, r.avatar_predefinito);
    // Sized for a 12-letter name across the panel on a 720-wide portrait
    // screen, where the panel is narrowest.
    platform::Text& nome_avatar_nord =
        testo(nord, "nome_avatar_nord", {0, 0.18f}, {1, 0.35f}, "", 16, TextAlign::middle_center);
    // The avatar's frame and the name are built first, as children 0 and 1, which makes this text
    // child 2. Anything new in the panel has to be added after it, or the index would point at
    // another object.
    testo(nord, "punti_nord", {0.3f, 0}, {0.64f, 0.18f}, "", 24, TextAlign::middle_left).bold =
        true;
    platform::Text& nr_carte_avversario =
        testo(nord, "nr_carte_avversario", {0.75f, 0}, {1, 0.18f}, "0", 24, TextAlign::middle_left);
    // The points and the cards in hand carry a label and a card's back.
    etichetta(nord, "etichetta_punti_nord", {0.03f, 0}, {0.3f, 0.18f}, "tavolo_punti", 13,
              TextAlign::middle_left, stile::crema);
    // The panel's lowest 18 % is shared from left to right by label (to 0.3), points (to 0.64),
    // this icon (to 0.74) and the count. On a 720-wide screen the panel is 0.15 × 720 = 108 wide,
    // so the points get about 0.34 × 108 = 37; widening one of them takes room from its neighbour.
    icona_carte(nord, "icona_carte_nord", {0.65f, 0.02f}, {0.74f, 0.16f}, r.retro_blue);

    // The west and east panels are built without looking at the number of players. They mirror
    // each other at the screen's sides, 0 to 0.12 and 0.88 to 1.
    SceneObject& ovest = riquadro(campo, "panel_giocatore_ovest", {0, 0.62f}, {0.12f, 0.74f});
    sfondo(ovest, pannello).raycast_target = false;
    platform::Image& avatar_ovest = avatar(ovest, "cornice_avatar_ovest", "avatar_ovest",
                                           {0.05f, 0.35f}, {0.95f, 0.97f}, r.avatar_predefinito);
    platform::Text& nome_avatar_ovest =
        testo(ovest, "nome_avatar_ovest", {0, 0.17f}, {1, 0.35f}, "", 20);
    platform::Text& nr_carte_avversario_ovest = testo(ovest, "nr_carte_avversario_ovest", {0.5f, 0},
                                                      {1, 0.17f}, "0", 20, TextAlign::middle_left);
    icona_carte(ovest, "icona_carte_ovest", {0.3f, 0.01f}, {0.48f, 0.16f}, r.retro_blue);

    SceneObject& est = riquadro(campo, "panel_giocatore_est", {0.88f, 0.62f}, {1, 0.74f});
    sfondo(est, pannello).raycast_target = false;
    platform::Image& avatar_est = avatar(est, "cornice_avatar_est", "avatar_est", {0.05f, 0.35f},
                                         {0.95f, 0.97f}, r.avatar_predefinito);
    platform::Text& nome_avatar_est = testo(est, "nome_avatar_est", {0, 0.17f}, {1, 0.35f}, "", 20);
    platform::Text& nr_carte_avversario_est = testo(est, "nr_carte_avversario_est", {0.5f, 0},
                                                    {1, 0.17f}, "0", 20, TextAlign::middle_left);
    icona_carte(est, "icona_carte_est", {0.3f, 0.01f}, {0.48f, 0.16f}, r.retro_blue);

    // The bar between the discard row and the melds: own panel, the other
    // side's score block (4 players), the turn timer and the target.
    SceneObject& barra = riquadro(campo, "barra_punteggi", {0, 0.33f}, {1, 0.37f});
    // The blocks of the bar follow one another without gaps, at 0.15, 0.45, 0.68 and 0.84. The
    // first 15 % stays empty because the stock's count, conto_mazzo, lies there at the same height
    // (0.33 to 0.36 of the screen).
    SceneObject& sud = riquadro(barra, "panel_giocatore", {0.15f, 0}, {0.45f, 1});
    sfondo(sud, pannello).raycast_target = false;
    // The frame takes the left fifth of the panel and the points start at 0.22, just clear of it.
    platform::Image& avatar_giocatore = avatar(sud, "cornice_avatar_giocatore", "avatar_giocatore",
                                               {0, 0}, {0.2f, 1}, r.avatar_predefinito);
    platform::Text& punti_giocatore =
        testo(sud, "punti_giocatore", {0.22f, 0}, {1, 1}, "", 28, TextAlign::middle_left);
    SceneObject& blocco = riquadro(barra, "blocco_punti_avversario", {0.45f, 0}, {0.68f, 1});
    sfondo(blocco, pannello).raycast_target = false;
    SceneObject& riga = riquadro(blocco, "riga_punti_avversario", {0, 0}, {1, 1});
    platform::Text& punti_avversario =
        testo(riga, "punti_avversario", {0.04f, 0}, {1, 1}, "", 28, TextAlign::middle_left);

    SceneObject& timer = riquadro(barra, "timer", {0.68f, 0}, {0.84f, 1});
    // The digits are a component of the timer object itself, not of a child, and the script is
    // given their address below. If the Text is ever replaced, textMesh has to be set again.
    auto& cifre = timer.add_component<platform::Text>();
    cifre.font_size = 34;
    cifre.bold = true;
    cifre.alignment = TextAlign::middle_center;
    cifre.color = {1, 1, 1, 1};
    cifre.raycast_target = false;
    auto& orologio = timer.add_component<timer_game_script>();
    orologio.textMesh = &cifre;
    // The target: the number with its label above it.
    SceneObject& obiettivo = riquadro(barra, "obiettivo", {0.84f, 0}, {1, 1});
    sfondo(obiettivo, pannello).raycast_target = false;
    // The label's box and the number's overlap by 4 % of the bar's height, as room is short: on a
    // screen 1280 high the bar is 0.04 × 1280, about 51, and the number's box 0.62 × 51, about 32,
    // for a font size of 28.
    etichetta(obiettivo, "etichetta_obiettivo", {0, 0.58f}, {1, 1}, "tavolo_obiettivo", 18,
              TextAlign::middle_center, stile::crema);
    // Empty here; GameManager::on_start writes the target score into it.
    platform::Text& punti_fine = testo(obiettivo, "punti_fine", {0, 0}, {1, 0.62f}, "", 28);
    punti_fine.bold = true;

    // Uses the top right corner, which is free because nord's hand area ends at 0.85 of the width.
    platform::Text& data_centro_info =
        testo(campo, "data_centro_info", {0.85f, 0.95f}, {1, 1}, "", 30);

    // The button bar belongs to the local hand's strip, drawn under the hand
    // cards so that a raised card stays whole in front of it. It starts in
    // the band between the strip and the stock (portrait); the screen layout
    // moves it for landscape.
    SceneObject& striscia = *c.carte_mano_giocatore_tavolo.parent();
    // Anchors above 1 place the bar outside its parent, on top of it. In portrait the strip is
    // 0.12 of the screen high, so the bar runs from 0.12 to 0.12 × 1.25 = 0.15, exactly where the
    // stock's box begins. With the landscape strip of 0.14 the same anchors would reach 0.175 and
    // cover part of the stock, whose box then starts at 0.05.
    SceneObject& pulsanti = riquadro(striscia, "barra_pulsanti", {0, 1}, {1, 1.25f});
    // The hand area is already a child of the strip, made by costruisci_campo. Without this call
    // the bar, added later, would be drawn over the cards.
    pulsanti.set_as_first_sibling();
    // The first four buttons are 0.19 wide with gaps of 0.01; the last one runs to the bar's right
    // edge.
    SceneObject& abbandona_btn =
        pulsante_frase(pulsanti, "abbandona_btn", {0, 0.05f}, {0.19f, 0.95f}, "tavolo_abbandona",
                       {0.55f, 0.12f, 0.08f, 0.95f});
    SceneObject& button_msg =
        pulsante_frase(pulsanti, "Button_msg", {0.2f, 0.05f}, {0.39f, 0.95f}, "tavolo_chat");
    pulsante_frase(pulsanti, "button_riordina", {0.4f, 0.05f}, {0.59f, 0.95f}, "tavolo_ordina")
        .get_component<platform::Button>()
        ->add_listener(al_controllore(controllore, &GameManager::risistema_ordine_carte));
    // Handed back to the caller without a listener from here; GameManager::on_start switches it
    // off.
    SceneObject& native_share_btn = pulsante_frase(pulsanti, "native_share_btn", {0.6f, 0.05f},
                                                   {0.79f, 0.95f}, "tavolo_condividi");
    // The gear is passed as the text to show, whereas the other buttons of the bar pass the name
    // of a phrase.
    pulsante(pulsanti, "button_setting", {0.8f, 0.05f}, {1, 0.95f}, "⚙")
        .get_component<platform::Button>()
        ->add_listener(al_controllore(controllore, &GameManager::apri_setting));
    button_msg.get_component<platform::Button>()->add_listener(
        al_controllore(controllore, &GameManager::write_button_clicked));
    abbandona_btn.get_component<platform::Button>()->add_listener(
        al_controllore(controllore, &GameManager::btn_abbandona_gioco_rosso_cliccked));
    // A tap on an opponent's picture shows that player's info panel.
    auto al_tocco = [&controllore](platform::Image& img, void (GameManager::*metodo)()) {
        // Relies on avatar() having put the Button on the picture's parent: get_component gives
        // null when the component is absent, and the result is used unchecked. The lambda captures
        // by reference, which is fine as it is called just below and does not outlive this
        // function.
        img.object().parent()->get_component<platform::Button>()->add_listener(
            al_controllore(controllore, metodo));
    };
    // The local player's frame has a Button as well, from avatar(), but no listener is added to it
    // here.
    al_tocco(avatar_nord, &GameManager::player_nord_info_on);
    al_tocco(avatar_est, &GameManager::player_est_info_on);
    al_tocco(avatar_ovest, &GameManager::player_ovest_info_on);

    // The frames lie beside the seats they belong to: this one just above the score bar, which
    // ends at 0.37, nord's under the nord panel, and the side ones starting or ending at 0.12 and
    // 0.88, where the side panels stop.
    SceneObject& fumetto_giocatore =
        cornice_fumetto(campo, "fumetto_giocatore_prefab_frame", {0.2f, 0.38f}, {0.6f, 0.46f});
    SceneObject& fumetto_nord =
        cornice_fumetto(campo, "fumetto_nord_prefab_frame", {0.2f, 0.8f}, {0.6f, 0.88f});
    SceneObject& fumetto_ovest =
        cornice_fumetto(campo, "fumetto_ovest_prefab_frame", {0.12f, 0.64f}, {0.47f, 0.72f});
    fumetto_ovest.set_active(false);
    SceneObject& fumetto_est =
        cornice_fumetto(campo, "fumetto_est_prefab_frame", {0.53f, 0.64f}, {0.88f, 0.72f});

    // This panel's box overlaps nord's bubble frame (0.2 to 0.6 across, 0.8 to 0.88 up). Being
    // built later, it is drawn in front of the bubble when shown.
    SceneObject& info_nord =
        pannello_info(campo, "Panel_avversario_nord", {0.15f, 0.8f}, {0.55f, 0.9f});
    SceneObject& info_ovest =
        pannello_info(campo, "panel_info_player_ovest", {0.12f, 0.5f}, {0.52f, 0.6f});
    SceneObject& info_est =
        pannello_info(campo, "panel_info_player_est", {0.48f, 0.5f}, {0.88f, 0.6f});

    // Its band crosses both meld areas, so it starts switched off and the table stays clear.
    platform::Text& debug_text = testo(campo, "debug_text", {0, 0.46f}, {1, 0.5f}, "", 16);
    debug_text.object().set_active(false);

    // Designated initialisers must follow the order in which giocatori_tavolo declares its fields,
    // so a new field takes the same place here as there. The sort and settings buttons are left
    // out: their listeners are already attached above.
    return {.panel_giocatore = sud,
            .panel_giocatore_nord = nord,
            .panel_giocatore_ovest = ovest,
            .panel_giocatore_est = est,
            .avatar_giocatore = avatar_giocatore,
            .avatar_nord = avatar_nord,
            .avatar_ovest = avatar_ovest,
            .avatar_est = avatar_est,
            .nome_avatar_nord = nome_avatar_nord,
            .nome_avatar_ovest = nome_avatar_ovest,
            .nome_avatar_est = nome_avatar_est,
            .nr_carte_avversario = nr_carte_avversario,
            .nr_carte_avversario_ovest = nr_carte_avversario_ovest,
            .nr_carte_avversario_est = nr_carte_avversario_est,
            .punti_giocatore = punti_giocatore,
            .punti_avversario = punti_avversario,
            .punti_fine = punti_fine,
            .timer = timer,
            .data_centro_info = data_centro_info,
            .abbandona_btn = abbandona_btn,
            .button_msg = button_msg,
            .native_share_btn = native_share_btn,
            .fumetto_giocatore_prefab_frame = fumetto_giocatore,
            .fumetto_nord_prefab_frame = fumetto_nord,
            .fumetto_ovest_prefab_frame = fumetto_ovest,
            .fumetto_est_prefab_frame = fumetto_est,
            .panel_info_player_nord = info_nord,
            .panel_info_player_ovest = info_ovest,
            .panel_info_player_est = info_est,
            .debug_text = debug_text};
}

}  // namespace level1
