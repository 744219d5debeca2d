// The play area: meld areas, hand areas, stock, discard row, pots and the
// dealer-choice square. Anchor boxes are fractions of the screen (the play
// area covers it) and start as the portrait layout; the table re-lays them
// when the screen turns.
#include "platform/clip_rect.h"
#include "platform/layout.h"
#include "table/dropzone.h"
#include "table/game_manager.h"
#include "table/level1_parti.h"

namespace level1 {
namespace {

const Color trasparente{1, 1, 1, 0.0f};
const Color evidenza{1, 0.85f, 0.2f, 0.25f};  // turn highlight of a hand area

SceneObject& area_mano(SceneObject& campo, std::string name, Vec2 min, Vec2 max, bool riga) {
    SceneObject& o = riquadro(campo, std::move(name), min, max);
    // The image is the seat's turn highlight; the turn code switches it on.
    sfondo(o, evidenza).set_enabled(false);
    if (riga) {
        auto& l = o.add_component<platform::RowLayout>();
        l.spacing = -60;
        l.child_alignment = platform::ChildAlignment::middle_center;
    } else {
        auto& l = o.add_component<platform::ColumnLayout>();
        l.spacing = -100;
        l.padding.top = 20;
        l.child_alignment = platform::ChildAlignment::upper_center;
    }
    return o;
}

SceneObject& area_giocate(SceneObject& campo, std::string name, Vec2 min, Vec2 max) {
    SceneObject& o = riquadro(campo, std::move(name), min, max);
    // Clear: the side's ground below it shows through (fondo_giocate).
    sfondo(o, {1, 1, 1, 0.0f});
    // The own area's button lays a new meld; both take the same shape.
    o.add_component<platform::Button>();
    auto& fila = o.add_component<platform::RowLayout>();
    fila.spacing = 10;
    fila.padding = {10, 10, 10, 10};
    fila.child_alignment = platform::ChildAlignment::upper_left;
    // A side's melds show inside its own area only: a burraco's sideways
    // marker, or the last meld of a full row, is cut at the area's edge
    // instead of reaching into the other side's.
    o.add_component<platform::ClipRect>();
    return o;
}

// The ground of a side's meld area, drawn under it and kept on its box by
// the layout: the side's own tint, a frame in the side's colour and the
// side's name along its lower edge, so the two sides tell apart at a glance.
// The name keeps to the corner by the middle of the table: in landscape the
// stock's card reaches up over the own area's lower left corner.
platform::Text& fondo_giocate(SceneObject& campo, std::string name, Vec2 min, Vec2 max, Color tinta,
                              Color cornice, platform::TextAlign lato_nome) {
    SceneObject& f = riquadro(campo, std::move(name), min, max);
    sfondo(f, tinta).raycast_target = false;
    platform::Text& nome =
        testo(f, "nome_lato", {0.04f, 0.005f}, {0.96f, 0.06f}, "", 34, lato_nome, cornice);
    nome.bold = true;
    bordo(f, cornice, 5);
    return nome;
}

}  // namespace

campo_tavolo costruisci_campo(SceneObject& tavolo, SceneObject& campo, SceneObject& controllore) {
    // Warm gold for the own side, cool blue for the other.
    platform::Text& nome_sud_nord = fondo_giocate(
        campo, "fondo_giocate_sud_nord", {0, 0.37f}, {0.5f, 0.9f}, {1, 0.93f, 0.7f, 0.16f},
        {0.98f, 0.84f, 0.35f, 0.9f}, platform::TextAlign::middle_right);
    platform::Text& nome_est_ovest = fondo_giocate(
        campo, "fondo_giocate_est_ovest", {0.5f, 0.37f}, {1, 0.9f}, {0.65f, 0.8f, 1, 0.16f},
        {0.62f, 0.82f, 1, 0.9f}, platform::TextAlign::middle_left);
    SceneObject& giocate_sud_nord =
        area_giocate(campo, "giocate_sud_nord", {0, 0.37f}, {0.5f, 0.9f});
    auto& zona_giocate = giocate_sud_nord.add_component<dropzone>();
    giocate_sud_nord.get_component<platform::Button>()->add_listener(
        [&zona_giocate] { zona_giocate.btn_giocate_sud_nord_cliccked(); });
    SceneObject& giocate_est_ovest =
        area_giocate(campo, "giocate_est_ovest", {0.5f, 0.37f}, {1, 0.9f});

    SceneObject& carte_mano_nord_tavolo =
        area_mano(campo, "carte_mano_nord_tavolo", {0.15f, 0.9f}, {0.85f, 1}, true);
    // Nord's cards are taller than the area: they stand on its lower edge
    // and run off the top of the screen, so they never reach over the melds.
    carte_mano_nord_tavolo.get_component<platform::RowLayout>()->child_alignment =
        platform::ChildAlignment::lower_center;
    SceneObject& carte_mano_ovest_tavolo =
        area_mano(campo, "carte_mano_ovest_tavolo", {0, 0.4f}, {0.04f, 0.88f}, false);
    SceneObject& carte_mano_est_tavolo =
        area_mano(campo, "carte_mano_est_tavolo", {0.96f, 0.4f}, {1, 0.88f}, false);

    // The stock holds only its cards (the last child is the top card), so
    // its button is a sibling drawn over it; the layout keeps the button on
    // the stock's card in both orientations.
    SceneObject& deck_tavolo = riquadro(campo, "deck_tavolo", {0, 0.15f}, {0.15f, 0.33f});
    SceneObject& btn_deck = riquadro(campo, "btn_deck_tavolo", {0, 0.15f}, {0.15f, 0.33f});
    sfondo(btn_deck, trasparente);
    btn_deck.add_component<platform::Button>().add_listener(
        al_controllore(controllore, &GameManager::pesca_carta_dal_mazzo));
    // The stock count with its label, above the stock.
    SceneObject& conto = riquadro(campo, "conto_mazzo", {0, 0.33f}, {0.15f, 0.36f});
    etichetta(conto, "etichetta_mazzo", {0.04f, 0}, {0.6f, 1}, "tavolo_mazzo", 20,
              platform::TextAlign::middle_left, stile::crema);
    platform::Text& numero_di_carte_mazzo =
        testo(conto, "numero_di_carte_mazzo", {0.6f, 0}, {0.96f, 1}, "", 30,
              platform::TextAlign::middle_right);
    numero_di_carte_mazzo.bold = true;

    // The pots lie between the stock and the discard row: the row fills
    // from its left and, once its cards overlap, runs past its right end,
    // so nothing may lie there. The layout moves both for landscape.
    SceneObject& pozzetto1 = riquadro(campo, "pozzetto1_tavolo", {0.185f, 0.155f}, {0.47f, 0.325f});
    SceneObject& pozzetto2 = riquadro(campo, "pozzetto2_tavolo", {0.185f, 0.155f}, {0.47f, 0.325f});
    SceneObject& spia = riquadro(campo, "pozzetto_preso_spia", {0.24f, 0.325f}, {0.415f, 0.335f});
    sfondo(spia, {0.95f, 0.75f, 0.1f, 1});
    spia.set_active(false);

    SceneObject& scarti = riquadro(campo, "carte_in_terra_tavolo", {0.48f, 0.15f}, {0.85f, 0.33f});
    sfondo(scarti, {0, 0, 0, 0.08f});
    scarti.add_component<platform::Button>();
    auto& fila = scarti.add_component<platform::RowLayout>();
    fila.spacing = -40;
    fila.child_alignment = platform::ChildAlignment::upper_left;

    SceneObject& presa = riquadro(campo, "btn_presa_scarti_terra", {0.48f, 0.15f}, {0.85f, 0.33f});
    sfondo(presa, trasparente);
    presa.add_component<platform::Button>().add_listener(
        al_controllore(controllore, &GameManager::pesca_carta_da_scarti));
    presa.set_active(false);

    SceneObject& quadretto =
        riquadro(campo, "quadretto_centrale_scelta_mazziere", {0.4f, 0.55f}, {0.6f, 0.7f});

    SceneObject& striscia = riquadro(campo, "striscia_carte_giocatore", {0, 0}, {1, 0.12f});
    sfondo(striscia, {0, 0, 0, 0.18f}).raycast_target = false;
    SceneObject& mano = area_mano(striscia, "carte_mano_giocatore_tavolo", {0, 0}, {1, 1}, true);
    // The hand cards are far taller than the strip: they hang from its top
    // edge and run off the bottom of the screen, so the stock and the pile
    // above stay clear. The row starts at the left so that the overlapped
    // cards keep their corner index on screen; only the last card runs on.
    auto& fila_mano = *mano.get_component<platform::RowLayout>();
    fila_mano.child_alignment = platform::ChildAlignment::upper_left;
    // Room above the cards for the raise of a selected card (the same 40
    // units as dragable's), so a raised card stays inside the strip and never
    // reaches over the button bar, the stock or the pile.
    fila_mano.padding.top = 40;
    mano.set_tag("carte_mano_giocatore");
    mano.add_component<dropzone>();

    return {.tavolo_verde = tavolo,
            .fondo_giocate_sud_nord = *nome_sud_nord.object().parent(),
            .fondo_giocate_est_ovest = *nome_est_ovest.object().parent(),
            .nome_giocate_sud_nord = nome_sud_nord,
            .nome_giocate_est_ovest = nome_est_ovest,
            .giocate_sud_nord = giocate_sud_nord,
            .giocate_est_ovest = giocate_est_ovest,
            .carte_mano_giocatore_tavolo = mano,
            .carte_mano_nord_tavolo = carte_mano_nord_tavolo,
            .carte_mano_est_tavolo = carte_mano_est_tavolo,
            .carte_mano_ovest_tavolo = carte_mano_ovest_tavolo,
            .deck_tavolo = deck_tavolo,
            .btn_deck_tavolo = btn_deck,
            .numero_di_carte_mazzo = numero_di_carte_mazzo,
            .carte_in_terra_tavolo = scarti,
            .btn_presa_scarti_terra = presa,
            .pozzetto1_tavolo = pozzetto1,
            .pozzetto2_tavolo = pozzetto2,
            .pozzetto_preso_spia = spia,
            .conto_mazzo = conto,
            .quadretto_centrale_scelta_mazziere = &quadretto};
}

}  // namespace level1
