// The pot pick-up: the side's flags, the pot's cards stacked under the first
// one, and the start of their flight to the taker's hand.
#include <string>
#include <vector>

#include "platform/log.h"
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

void GameManager::prende_pozzetto(int numero_pozzetto, int numero_player, bool volo) {
    SceneObject* pozzetto = numero_pozzetto == 1   ? &scena.pozzetto1_tavolo
                            : numero_pozzetto == 2 ? &scena.pozzetto2_tavolo
                                                   : nullptr;
    const int nel_pozzetto = pozzetto != nullptr ? static_cast<int>(pozzetto->child_count()) : 0;
    const rules::presa_pozzetto presa = rules::prende_pozzetto(
        pozzetti, numero_di_giocatori_totali, numero_pozzetto, numero_player, nel_pozzetto);
    // A pot already taken, an empty one or a side that holds its pot: nothing
    // moves and no flag changes, so play goes on as if nothing was asked.
    if (!presa.presa) return;
    if (presa.mostra_spia) scena.pozzetto_preso_spia.set_active(true);

    std::vector<SceneObject*> carte;
    for (const auto& c : pozzetto->children()) carte.push_back(c.get());
    SceneObject& prima = *carte.front();
    for (std::size_t i = 1; i < carte.size(); ++i) carte[i]->set_parent(prima, true);
    if (presa.al_modello_mano_giocatore)
        for (SceneObject* c : carte)
            in_corso.ottobre22_carte_mano_giocatore.push_back(carta_di(*c));

    start_routine(ottobre_22_prendi_carte_da_pozzetto_cour(
        &prima, volo, numero_player, [this](int g) { callback_pozzetto_preso(g); }));
}

void GameManager::callback_pozzetto_preso(int giocatore_che_ha_preso_pozzetto) {
    if (giocatore_che_ha_preso_pozzetto == 1)
        platform::log::write(
            "ottobre22_giocatore n: " + std::to_string(giocatore_che_ha_preso_pozzetto) +
            " ha_preso_pozzetto");
}
