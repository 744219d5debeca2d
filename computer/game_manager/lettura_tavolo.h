#pragma once
// What nord's turn reads of the table: card objects as card records, and the
// melds of a meld area, each in display order.
#include <vector>

#include "common/carta.h"
#include "platform/object.h"
#include "table/game_manager.h"

namespace computer_scena {

// The card objects among the children of `area`, in child order.
inline std::vector<platform::SceneObject*> oggetti_carta(const platform::SceneObject& area) {
    std::vector<platform::SceneObject*> r;
    for (const auto& c : area.children())
        if (GameManager::identita(*c) != nullptr) r.push_back(c.get());
    return r;
}

inline std::vector<carta> carte_di(const std::vector<platform::SceneObject*>& oggetti) {
    std::vector<carta> r;
    r.reserve(oggetti.size());
    for (const platform::SceneObject* o : oggetti) r.push_back(GameManager::carta_di(*o));
    return r;
}

inline std::vector<carta> carte_di(const platform::SceneObject& area) {
    return carte_di(oggetti_carta(area));
}

struct giocate_area {
    std::vector<platform::SceneObject*> pannelli;  // the meld panels holding cards
    std::vector<std::vector<carta>> carte;         // their cards, one list per panel
};

inline giocate_area giocate_di(const platform::SceneObject& area) {
    giocate_area g;
    for (const auto& p : area.children()) {
        std::vector<carta> carte = carte_di(*p);
        if (carte.empty()) continue;
        g.pannelli.push_back(p.get());
        g.carte.push_back(std::move(carte));
    }
    return g;
}

// Nord's cards that can still be laid or discarded: its hand area less the
// group roots whose meld flight has not landed yet.
std::vector<platform::SceneObject*> mano_nord_disponibile(const GameManager& gm);

}  // namespace computer_scena
