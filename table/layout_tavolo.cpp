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
    // The scene's own pieces first, so that the hands are spaced in their
    // new areas; again below, once the regions have their boxes.
    {
        const Vec2 schermo = engine()->screen_size();
        disponi_scena(schermo.x > schermo.y);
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
    disponi_scena(orizzontale);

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
