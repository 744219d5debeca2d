#pragma once
// The pot flags and hands of the table controller as the pure pot rules read
// them, and the way back for the flags the rules change.
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

namespace pozzetto_scena {

inline rules::stato_pozzetti pozzetti_di(const GameManager& gm) {
    return {gm.giocatore_sud_pozzetto_preso,      gm.giocatore_nord_pozzetto_preso,
            gm.giocatore_sud_nord_pozzetto_preso, gm.giocatore_est_ovest_pozzetto_preso,
            gm.pozzetto_numero_2_preso,           gm.pozzetto_in_movimento};
}

inline void scrivi_pozzetti(GameManager& gm, const rules::stato_pozzetti& p) {
    gm.giocatore_sud_pozzetto_preso = p.giocatore_sud_pozzetto_preso;
    gm.giocatore_nord_pozzetto_preso = p.giocatore_nord_pozzetto_preso;
    gm.giocatore_sud_nord_pozzetto_preso = p.giocatore_sud_nord_pozzetto_preso;
    gm.giocatore_est_ovest_pozzetto_preso = p.giocatore_est_ovest_pozzetto_preso;
    gm.pozzetto_numero_2_preso = p.pozzetto_numero_2_preso;
    gm.pozzetto_in_movimento = p.pozzetto_in_movimento;
}

// The hands are viewed, not copied: the answer is good while the controller's
// hand models stay as they are.
inline rules::situazione_pozzetto situazione_di(const GameManager& gm) {
    rules::situazione_pozzetto s;
    s.numero_di_giocatori_totali = GameManager::numero_di_giocatori_totali;
    s.contro_computer = GameManager::contro_computer;
    s.pozzetti = pozzetti_di(gm);
    s.burraco_sud_fatto = gm.burraco_sud_fatto;
    s.burraco_sud_nord_fatto = gm.burraco_sud_nord_fatto;
    s.burraco_nord_fatto = gm.burraco_nord_fatto;
    s.ottobre22_carte_mano_giocatore = gm.ottobre22_carte_mano_giocatore;
    s.ottobre22_carte_mano_computer = gm.ottobre22_carte_mano_computer;
    auto conta = [](const platform::SceneObject* a) {
        return a != nullptr ? static_cast<int>(a->child_count()) : 0;
    };
    s.carte_mano_ovest = conta(gm.carte_mano_ovest_tavolo);
    s.carte_mano_nord = conta(gm.carte_mano_nord_tavolo);
    s.carte_mano_est = conta(gm.carte_mano_est_tavolo);
    return s;
}

}  // namespace pozzetto_scena
