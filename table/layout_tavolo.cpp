// The table after a rotation or a window resize: the regions take the boxes
// of the screen's orientation, and the hands, the discard row and the meld
// areas are spaced again for their new widths.
#include <algorithm>
#include <string>

#include "platform/engine.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "table/game_manager.h"

void GameManager::cambia_orientamento_device() {
    start_routine(aggiorna_spazio_griglie());
    for (SceneObject* area : {&scena.giocate_sud_nord, &scena.giocate_est_ovest}) {
        for (const auto& lista : area->children())
            start_routine(dicembre_riduci_lista_cour(lista.get()));
    }
}

namespace {
using platform::SceneObject;
using platform::Vec2;

void box(SceneObject& o, Vec2 min, Vec2 max) {
    o.rect().set_anchors(min, max);
}
void angolo_alto(SceneObject& o, Vec2 max) {
    o.rect().anchor_max = max;
}

// Melds side by side across the area; from four on they overlap and keep a
// margin at the right for the area's own taps.
void spazia_area_giocate(SceneObject& area, float& spazio_griglia) {
    if (area.child_count() == 0) return;
    const SceneObject& prima = *area.child(0);
    if (prima.child_count() == 0) return;
    const float w = prima.child(0)->rect().size().x;
    const float n = static_cast<float>(area.child_count());
    const float W = area.rect().size().x;
    spazio_griglia = n >= 4 ? (W - 50 - w * n) / (n - 1) : (W - w * n) / n;
    if (auto* fila = area.get_component<platform::RowLayout>()) fila->spacing = spazio_griglia;
}
// Share of the strip's width that the button bar takes in landscape.
constexpr float quota_barra = 0.18f;

// The local hand's strip: in portrait the button bar sits in the band just
// above it, five slots in a row (the share button's slot stays free while it
// is hidden); in landscape there is no such band (the stock reaches down into
// the strip), so the bar takes the strip's right end as two rows of three and
// the hand area stops short of it by one hand card, which is how far the last
// overlapped card runs past the area.
void sistema_striscia(SceneObject& mano, SceneObject& barra, float carta_mano, bool orizzontale) {
    platform::RectTransform& m = mano.rect();
    if (orizzontale) {
        barra.rect().set_anchors({1 - quota_barra, 0}, {1, 1});
        m.set_anchors({0, 0}, {1 - quota_barra, 1});
        m.size_delta = {-carta_mano, 0};
    } else {
        barra.rect().set_anchors({0, 1}, {1, 1.25f});
        m.set_anchors({0, 0}, {1, 1});
        m.size_delta = {0, 0};
    }
    // The area's left edge stays on the strip's.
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
// The meld areas reach up over nord's hand in landscape; their melds start
// below it, so nord's cards never hide the top cards of a meld.
void sotto_nord(SceneObject& area, const SceneObject& nord) {
    auto* fila = area.get_component<platform::RowLayout>();
    if (fila == nullptr) return;
    const float sopra = area.rect().world_corners()[2].y - nord.rect().world_corners()[0].y;
    fila->padding.top = 10 + std::max(sopra, 0.0f);
}
}  // namespace

platform::Routine GameManager::aggiorna_spazio_griglie() {
    co_await platform::wait_seconds(0.5);
    {
        const Vec2 schermo = engine()->screen_size();
        sistema_striscia(scena.carte_mano_giocatore_tavolo, *scena.abbandona_btn.parent(),
                         card_width * scala_carta_giocatore_x, schermo.x > schermo.y);
    }
    rimoduliamo_spazio_carte_giocatore();
    rimoduliamo_spazio_carte_nord();
    if (numero_di_giocatori_totali == 4) {
        rimoduliamo_spazio_carte_est();
        rimoduliamo_spazio_carte_ovest();
    }

    const Vec2 schermo = engine()->screen_size();
    const bool orizzontale = schermo.x > schermo.y;
    platform::log::write(std::string("aggiorna_spazio_griglie: ") +
                         (orizzontale ? "landscape" : "portrait"));
    SceneObject& striscia = *scena.carte_mano_giocatore_tavolo.parent();
    box(scena.carte_mano_nord_tavolo, {0.15f, 0.9f}, {0.85f, 1});
    if (orizzontale) {
        angolo_alto(striscia, {1, 0.14f});
        box(scena.giocate_sud_nord, {0, 0.3f}, {0.5f, 0.95f});
        box(scena.giocate_est_ovest, {0.5f, 0.3f}, {1, 0.95f});
        box(scena.deck_tavolo, {0, 0.05f}, {0.15f, 0.3f});
        angolo_alto(scena.carte_in_terra_tavolo, {0.85f, 0.3f});
        angolo_alto(scena.btn_presa_scarti_terra, {0.85f, 0.3f});
        scena.panel_warning.parent()->rect().anchor_min = {0, 0};
    } else {
        angolo_alto(striscia, {1, 0.12f});
        box(scena.giocate_sud_nord, {0, 0.37f}, {0.5f, 0.9f});
        box(scena.giocate_est_ovest, {0.5f, 0.37f}, {1, 0.9f});
        box(scena.deck_tavolo, {0, 0.15f}, {0.15f, 0.33f});
        angolo_alto(scena.carte_in_terra_tavolo, {0.85f, 0.33f});
        angolo_alto(scena.btn_presa_scarti_terra, {0.85f, 0.33f});
    }

    if (scena.carte_in_terra_tavolo.child_count() > 0) {
        const float w = scena.carte_in_terra_tavolo.child(0)->rect().size().x;
        const float n = static_cast<float>(scena.carte_in_terra_tavolo.child_count());
        const float W = scena.carte_in_terra_tavolo.rect().size().x;
        if (auto* fila = scena.carte_in_terra_tavolo.get_component<platform::RowLayout>())
            fila->spacing = w * n - W > 0 ? (W - w * n) / n : spazio_orizzontale_carte_giocatore;
    }
    sotto_nord(scena.giocate_sud_nord, scena.carte_mano_nord_tavolo);
    sotto_nord(scena.giocate_est_ovest, scena.carte_mano_nord_tavolo);
    spazia_area_giocate(scena.giocate_sud_nord, spazio_griglia);
    spazia_area_giocate(scena.giocate_est_ovest, spazio_griglia);
}
