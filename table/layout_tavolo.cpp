// The table after a rotation or a window resize: the regions take the boxes
// of the screen's orientation, and the hands, the discard row and the meld
// areas are spaced again for their new widths.
#include <string>

#include "platform/engine.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "table/game_manager.h"

void GameManager::cambia_orientamento_device() {
    start_routine(aggiorna_spazio_griglie());
    for (SceneObject* area : {giocate_sud_nord, giocate_est_ovest}) {
        if (area == nullptr) continue;
        for (const auto& lista : area->children())
            start_routine(dicembre_riduci_lista_cour(*lista));
    }
}

namespace {
using platform::SceneObject;
using platform::Vec2;

void box(SceneObject* o, Vec2 min, Vec2 max) {
    if (o != nullptr) o->rect().set_anchors(min, max);
}
void angolo_alto(SceneObject* o, Vec2 max) {
    if (o != nullptr) o->rect().anchor_max = max;
}

// Melds side by side across the area; from four on they overlap and keep a
// margin at the right for the area's own taps.
void spazia_area_giocate(SceneObject* area, float& spazio_griglia) {
    if (area == nullptr || area->child_count() == 0) return;
    const SceneObject& prima = *area->child(0);
    if (prima.child_count() == 0) return;
    const float w = prima.child(0)->rect().size().x;
    const float n = static_cast<float>(area->child_count());
    const float W = area->rect().size().x;
    spazio_griglia = n >= 4 ? (W - 50 - w * n) / (n - 1) : (W - w * n) / n;
    if (auto* fila = area->get_component<platform::RowLayout>()) fila->spacing = spazio_griglia;
}
}  // namespace

platform::Routine GameManager::aggiorna_spazio_griglie() {
    co_await platform::wait_seconds(0.5);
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
    SceneObject* striscia =
        carte_mano_giocatore_tavolo != nullptr ? carte_mano_giocatore_tavolo->parent() : nullptr;
    box(carte_mano_nord_tavolo, {0.15f, 0.9f}, {0.85f, 1});
    if (orizzontale) {
        angolo_alto(striscia, {1, 0.14f});
        box(giocate_sud_nord, {0, 0.3f}, {0.5f, 0.95f});
        box(giocate_est_ovest, {0.5f, 0.3f}, {1, 0.95f});
        box(deck_tavolo, {0, 0.05f}, {0.15f, 0.3f});
        angolo_alto(carte_in_terra_tavolo, {0.85f, 0.3f});
        angolo_alto(btn_presa_scarti_terra, {0.85f, 0.3f});
        if (panel_warning != nullptr && panel_warning->parent() != nullptr)
            panel_warning->parent()->rect().anchor_min = {0, 0};
    } else {
        angolo_alto(striscia, {1, 0.12f});
        box(giocate_sud_nord, {0, 0.37f}, {0.5f, 0.9f});
        box(giocate_est_ovest, {0.5f, 0.37f}, {1, 0.9f});
        box(deck_tavolo, {0, 0.15f}, {0.15f, 0.33f});
        angolo_alto(carte_in_terra_tavolo, {0.85f, 0.33f});
        angolo_alto(btn_presa_scarti_terra, {0.85f, 0.33f});
    }

    if (carte_in_terra_tavolo != nullptr && carte_in_terra_tavolo->child_count() > 0) {
        const float w = carte_in_terra_tavolo->child(0)->rect().size().x;
        const float n = static_cast<float>(carte_in_terra_tavolo->child_count());
        const float W = carte_in_terra_tavolo->rect().size().x;
        if (auto* fila = carte_in_terra_tavolo->get_component<platform::RowLayout>())
            fila->spacing = w * n - W > 0 ? (W - w * n) / n : spazio_orizzontale_carte_giocatore;
    }
    spazia_area_giocate(giocate_sud_nord, spazio_griglia);
    spazia_area_giocate(giocate_est_ovest, spazio_griglia);
}
