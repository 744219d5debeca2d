#pragma once
// The hand in play as the pure pot rules read it: the controller's pot
// state, burraco flags and hand models, and the other seats' card counts.
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

namespace pozzetto_scena {

// The hands are viewed, not copied: the answer is good while the controller's
// hand models stay as they are.
inline rules::situazione_pozzetto situazione_di(const GameManager& gm) {
    rules::situazione_pozzetto s;
    s.numero_di_giocatori_totali = GameManager::numero_di_giocatori_totali;
    s.contro_computer = GameManager::contro_computer;
    s.pozzetti = gm.pozzetti;
    s.burraco_sud_fatto = gm.in_corso.burraco_sud_fatto;
    s.burraco_sud_nord_fatto = gm.in_corso.burraco_sud_nord_fatto;
    s.burraco_nord_fatto = gm.in_corso.burraco_nord_fatto;
    s.ottobre22_carte_mano_giocatore = gm.in_corso.ottobre22_carte_mano_giocatore;
    s.ottobre22_carte_mano_computer = gm.in_corso.ottobre22_carte_mano_computer;
    auto conta = [](const platform::SceneObject& a) { return static_cast<int>(a.child_count()); };
    s.carte_mano_ovest = conta(gm.scena.carte_mano_ovest_tavolo);
    s.carte_mano_nord = conta(gm.scena.carte_mano_nord_tavolo);
    s.carte_mano_est = conta(gm.scena.carte_mano_est_tavolo);
    return s;
}

}  // namespace pozzetto_scena
