// The table's layout by number of players, applied at every deal.
#include "platform/engine.h"
#include "table/game_manager.h"

namespace {
void mostra(platform::SceneObject& o, bool visibile) {
    o.set_active(visibile);
}
void ancora(platform::SceneObject& o, platform::Vec2 min, platform::Vec2 max) {
    o.rect().set_anchors(min, max);
}
}  // namespace

void GameManager::prepara_campo() {
    // The meld areas keep the heights of the orientation the table is in:
    // a deal in landscape must not put them back on the portrait boxes.
    const platform::Vec2 schermo = engine() != nullptr ? engine()->screen_size() : platform::Vec2{};
    const float basso = schermo.x > schermo.y ? 0.3f : 0.37f;
    const float alto = schermo.x > schermo.y ? 0.95f : 0.9f;
    if (numero_di_giocatori_totali == 2) {
        mostra(scena.carte_mano_ovest_tavolo, false);
        mostra(scena.carte_mano_est_tavolo, false);
        mostra(scena.panel_giocatore_ovest, false);
        mostra(scena.panel_giocatore_est, false);
        mostra(scena.fumetto_est_prefab_frame, false);
        mostra(scena.fumetto_ovest_prefab_frame, false);
        ancora(scena.giocate_sud_nord, {0, basso}, {0.5f, alto});
        ancora(scena.giocate_est_ovest, {0.5f, basso}, {1, alto});
    } else if (numero_di_giocatori_totali == 4) {
        mostra(scena.panel_giocatore_ovest, true);
        mostra(scena.panel_giocatore_est, true);
        mostra(scena.carte_mano_ovest_tavolo, true);
        mostra(scena.carte_mano_est_tavolo, true);
        mostra(scena.fumetto_est_prefab_frame, true);
        mostra(scena.fumetto_ovest_prefab_frame, false);
        ancora(scena.giocate_sud_nord, {0.03f, basso}, {0.5f, alto});
        ancora(scena.giocate_est_ovest, {0.5f, basso}, {0.97f, alto});
    }
    allinea_fondi_giocate();
}
