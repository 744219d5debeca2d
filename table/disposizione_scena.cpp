// Where the scene's own pieces go in each orientation, beside the regions
// the screen layout places: the local hand inside its strip and the button
// bar, the stock's button on the stock's card, the pots between the stock
// and the discard row, the score bar, and the grounds under the meld areas.
#include <algorithm>
#include <utility>

#include "platform/engine.h"
#include "platform/layout.h"
#include "table/game_manager.h"

namespace {

using platform::SceneObject;
using platform::Vec2;

void box(SceneObject& o, Vec2 min, Vec2 max) {
    o.rect().set_anchors(min, max);
}

// How far the stock's top card lies right of and above the bottom one: the
// deal stacks 107 cards 0.15 units apart.
constexpr float margine_pila_mazzo = 17;

// Share of the strip's width that the button bar takes in landscape.
constexpr float quota_barra = 0.18f;

// The local hand's strip: in portrait the button bar sits in the band just
// above it, five slots in a row (the share button's slot stays free while it
// is hidden); in landscape there is no such band (the stock reaches down into
// the strip), so the bar takes the strip's right end as two rows of three and
// the hand area runs from the stock's right edge, leaving the stock's card in
// view, to one hand card short of the bar, which is how far the last
// overlapped card runs past the area.
void sistema_striscia(SceneObject& mano, SceneObject& barra, float carta_mano, float da,
                      bool orizzontale) {
    platform::RectTransform& m = mano.rect();
    if (orizzontale) {
        barra.rect().set_anchors({1 - quota_barra, 0}, {1, 1});
        m.set_anchors({da, 0}, {1 - quota_barra, 1});
        m.size_delta = {-carta_mano, 0};
    } else {
        barra.rect().set_anchors({0, 1}, {1, 1.25f});
        m.set_anchors({0, 0}, {1, 1});
        m.size_delta = {0, 0};
    }
    // The area's left edge stays on its anchor.
    m.anchored_position = {m.pivot.x * m.size_delta.x, 0};

    // Landscape slots by child: abandon, chat, sort on top; share and
    // settings below, settings in the corner.
    constexpr int colonna[] = {0, 1, 2, 1, 2};
    constexpr int riga[] = {0, 0, 0, 1, 1};
    const std::size_t n = std::min<std::size_t>(barra.child_count(), 5);
    for (std::size_t i = 0; i < n; ++i) {
        platform::RectTransform& r = barra.child(i)->rect();
        const float k = static_cast<float>(i);
        if (orizzontale) {
            const float x = static_cast<float>(colonna[i]) / 3;
            const float y = riga[i] == 0 ? 0.5f : 0;
            r.set_anchors({x + 0.02f, y + 0.05f}, {x + 1.0f / 3 - 0.02f, y + 0.45f});
        } else {
            r.set_anchors({0.2f * k, 0.05f}, {0.2f * k + (i + 1 == n ? 0.2f : 0.19f), 0.95f});
        }
    }
}

// The stock's button covers the stock's box and its top card, which is
// centred on the box and may be larger than it; its lower-left corner keeps
// the 30 units of slack to the left.
void sistema_pulsante_mazzo(SceneObject& pulsante, const SceneObject& mazzo, Vec2 carta) {
    platform::RectTransform& r = pulsante.rect();
    r.set_anchors(mazzo.rect().anchor_min, mazzo.rect().anchor_max);
    const Vec2 scatola = mazzo.rect().size();
    const Vec2 oltre{std::max(0.0f, (carta.x - scatola.x) / 2),
                     std::max(0.0f, (carta.y - scatola.y) / 2)};
    const Vec2 basso_sinistra{-std::max(30.0f, oltre.x), -oltre.y};
    const Vec2 alto_destra{oltre.x + margine_pila_mazzo, oltre.y + margine_pila_mazzo};
    r.size_delta = alto_destra - basso_sinistra;
    r.anchored_position = basso_sinistra + r.size_delta * r.pivot;
}

// The score bar: a row across the table in portrait; in landscape, where the
// meld areas reach down to the discard row, a block in the free corner right
// of the row, three bands: the own panel, the other side's (4 players), the
// timer beside the target.
void sistema_barra(SceneObject& barra, bool orizzontale) {
    SceneObject* sud = barra.find_child("panel_giocatore");
    SceneObject* blocco = barra.find_child("blocco_punti_avversario");
    SceneObject* timer = barra.find_child("timer");
    SceneObject* obiettivo = barra.find_child("obiettivo");
    if (sud == nullptr || blocco == nullptr || timer == nullptr || obiettivo == nullptr) return;
    if (orizzontale) {
        box(barra, {0.86f, 0.145f}, {0.995f, 0.295f});
        box(*sud, {0, 0.68f}, {1, 1});
        box(*blocco, {0, 0.35f}, {1, 0.66f});
        box(*timer, {0, 0}, {0.45f, 0.32f});
        box(*obiettivo, {0.5f, 0}, {1, 0.32f});
    } else {
        box(barra, {0, 0.33f}, {1, 0.37f});
        box(*sud, {0.15f, 0}, {0.45f, 1});
        box(*blocco, {0.45f, 0}, {0.68f, 1});
        box(*timer, {0.68f, 0}, {0.84f, 1});
        box(*obiettivo, {0.84f, 0}, {1, 1});
    }
}

}  // namespace

void GameManager::disponi_scena(bool orizzontale) {
    const Vec2 carta{card_width, card_height};
    sistema_striscia(scena.carte_mano_giocatore_tavolo, *scena.abbandona_btn.parent(),
                     card_width * scala_carta_giocatore_x, scena.deck_tavolo.rect().anchor_max.x,
                     orizzontale);
    sistema_pulsante_mazzo(scena.btn_deck_tavolo, scena.deck_tavolo, carta);
    sistema_barra(*scena.timer.parent(), orizzontale);

    // The pots between the stock's card and the row, which starts after
    // them: placed by the cards' sizes, which were fixed at start-up and do
    // not follow the screen. Crossed, the pots take a card's height both ways.
    const Vec2 schermo = engine() != nullptr ? engine()->screen_size() : Vec2{};
    if (schermo.x > 0 && schermo.y > 0) {
        const platform::RectTransform& m = scena.deck_tavolo.rect();
        const float centro_mazzo = (m.anchor_min.x + m.anchor_max.x) / 2 * schermo.x;
        const float destra_mazzo = centro_mazzo + card_width / 2 + margine_pila_mazzo;
        const float mezzo_pozzi = std::max(card_width, card_height) / 2;
        const float x = (destra_mazzo + mezzo_pozzi) / schermo.x;
        const float y = (m.anchor_min.y + m.anchor_max.y) / 2;
        const Vec2 mezzo{mezzo_pozzi / schermo.x, mezzo_pozzi / schermo.y};
        box(scena.pozzetto1_tavolo, Vec2{x, y} - mezzo, Vec2{x, y} + mezzo);
        box(scena.pozzetto2_tavolo, Vec2{x, y} - mezzo, Vec2{x, y} + mezzo);
        box(scena.pozzetto_preso_spia, {x - 0.06f, y + mezzo.y}, {x + 0.06f, y + mezzo.y + 0.008f});
        // In landscape the row reaches down to the strip's top, over which
        // its cards hang.
        const float inizio = std::min(x + mezzo.x, 0.6f);
        const Vec2 riga_min{inizio, orizzontale ? 0.14f : 0.15f};
        scena.carte_in_terra_tavolo.rect().anchor_min = riga_min;
        scena.btn_presa_scarti_terra.rect().anchor_min = riga_min;
    }

    // The stock count just above the stock's card, which is centred on its
    // box.
    const float alto = engine() != nullptr ? engine()->screen_size().y : 0;
    if (alto > 0) {
        const platform::RectTransform& m = scena.deck_tavolo.rect();
        const float centro = (m.anchor_min.y + m.anchor_max.y) / 2 * alto;
        const float sotto = std::min((centro + card_height / 2 + 4) / alto, 0.96f);
        box(scena.conto_mazzo, {m.anchor_min.x, sotto}, {m.anchor_max.x, sotto + 0.03f});
    }
    allinea_fondi_giocate();
}

void GameManager::allinea_fondi_giocate() {
    for (auto [area, fondo] : {std::pair{&scena.giocate_sud_nord, &scena.fondo_giocate_sud_nord},
                               std::pair{&scena.giocate_est_ovest, &scena.fondo_giocate_est_ovest}})
        box(*fondo, area->rect().anchor_min, area->rect().anchor_max);
}

void GameManager::nomina_lati_giocate() {
    const bool quattro = numero_di_giocatori_totali == 4;
    scena.nome_giocate_sud_nord.set_text(quattro ? frase("sud_nord") : nome_giocatore_mostrato());
    scena.nome_giocate_est_ovest.set_text(quattro ? frase("est_ovest") : enemyname);
}
