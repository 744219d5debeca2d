#pragma once
// The pot flags of a hand; all false at the deal.

namespace rules {

struct stato_pozzetti {
    bool giocatore_sud_pozzetto_preso = false;        // 2 players: sud
    bool giocatore_nord_pozzetto_preso = false;       // 2 players: nord
    bool giocatore_sud_nord_pozzetto_preso = false;   // 4 players: the sud-nord pair
    bool giocatore_est_ovest_pozzetto_preso = false;  // 4 players: the est-ovest pair
    bool pozzetto_numero_2_preso = false;             // pot 2 was the last pot taken
    bool pozzetto_in_movimento = false;               // a pot is flying to a hand
};

}  // namespace rules
