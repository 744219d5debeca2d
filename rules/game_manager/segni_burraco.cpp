// The burraco class of a meld: three exclusive flags on its panel, read by
// the table points, and the bottom card or cards turned sideways.
#include <string>

#include "rules/analisi_combinazioni.h"
#include "table/dropzone_lista.h"
#include "table/game_manager.h"

void GameManager::assegno_burraco_alla_lista(SceneObject& lista,
                                             const std::string& tipo_di_burraco) {
    dropzone_lista* z = lista.get_component<dropzone_lista>();
    if (z == nullptr) return;
    // Any other class, the empty one included, leaves the flags as they were.
    if (tipo_di_burraco == rules::burraco_pulito) {
        z->burraco_pulito = true;
        z->burraco_semipulito = false;
        z->burraco_sporco = false;
    } else if (tipo_di_burraco == rules::burraco_semipulito) {
        z->burraco_pulito = false;
        z->burraco_semipulito = true;
        z->burraco_sporco = false;
    } else if (tipo_di_burraco == rules::burraco_sporco) {
        z->burraco_pulito = false;
        z->burraco_semipulito = false;
        z->burraco_sporco = true;
    }
}

void GameManager::ottobre22_ruota_carte_per_burraco(SceneObject& lista,
                                                    const std::string& tipo_di_burraco) {
    const bool pulito = tipo_di_burraco == rules::burraco_pulito;
    const bool semipulito = tipo_di_burraco == rules::burraco_semipulito;
    const bool sporco = tipo_di_burraco == rules::burraco_sporco;
    if (!pulito && !semipulito && !sporco) return;

    // Old marks go first, so a meld whose class changed shows only the new one.
    for (const auto& c : lista.children()) {
        c->rect().rotation = 0;
        c->rect().pivot = {0.5f, 1};
    }
    auto segna = [](SceneObject& c) {
        c.rect().pivot = {0.5f, 0.5f};
        c.rect().rotation = 90;
    };
    const std::size_t n = lista.child_count();
    if (n == 0) return;
    if (pulito) {
        segna(*lista.child(n - 1));
        if (n >= 2) segna(*lista.child(n - 2));
    } else if (semipulito) {
        if (n >= 2) segna(*lista.child(n - 2));
    } else {
        segna(*lista.child(n - 1));
    }
}
