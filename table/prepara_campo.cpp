// The table's layout by number of players, applied at every deal.
#include "table/game_manager.h"

namespace {
void mostra(platform::SceneObject* o, bool visibile) {
    if (o != nullptr) o->set_active(visibile);
}
void ancora(platform::SceneObject* o, platform::Vec2 min, platform::Vec2 max) {
    if (o != nullptr) o->rect().set_anchors(min, max);
}
}  // namespace

void GameManager::prepara_campo() {
    if (numero_di_giocatori_totali == 2) {
        mostra(carte_mano_ovest_tavolo, false);
        mostra(carte_mano_est_tavolo, false);
        mostra(panel_giocatore_ovest, false);
        mostra(panel_giocatore_est, false);
        mostra(fumetto_est_prefab_frame, false);
        mostra(fumetto_ovest_prefab_frame, false);
        ancora(giocate_sud_nord, {0, 0.37f}, {0.5f, 0.9f});
        ancora(giocate_est_ovest, {0.5f, 0.37f}, {1, 0.9f});
    } else if (numero_di_giocatori_totali == 4) {
        mostra(panel_giocatore_ovest, true);
        mostra(panel_giocatore_est, true);
        mostra(carte_mano_ovest_tavolo, true);
        mostra(carte_mano_est_tavolo, true);
        mostra(fumetto_est_prefab_frame, true);
        mostra(fumetto_ovest_prefab_frame, false);
        ancora(giocate_sud_nord, {0.03f, 0.37f}, {0.5f, 0.9f});
        ancora(giocate_est_ovest, {0.5f, 0.37f}, {0.97f, 0.9f});
    }
}
