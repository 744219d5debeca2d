// Sorting the local hand by suit (then value) or by value (then suit), by
// the table's sort button or after every change of the hand.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/log.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"

namespace {
bool stessa_carta(const carta& record, const selectable_vek& s) {
    return record.valore == s.value && record.seme == s.suit;
}
}  // namespace

platform::Routine GameManager::reorder_carte_prova() {
    co_await platform::wait_seconds(0.001);
    SceneObject& mano = scena.carte_mano_giocatore_tavolo;

    // Built afresh at every sort: records of cards that have left the hand
    // would take ranks that no card fills.
    in_corso.lista_riordino.clear();
    for (const auto& c : mano.children())
        if (const selectable_vek* s = identita(*c))
            in_corso.lista_riordino.emplace_back(s->value, s->suit, "");

    const bool per_seme = in_corso.ordine_carte_sequenza;
    std::stable_sort(in_corso.lista_riordino.begin(), in_corso.lista_riordino.end(),
                     [per_seme](const carta& a, const carta& b) {
                         if (per_seme) {
                             if (a.seme != b.seme) return a.seme < b.seme;
                             return a.valore < b.valore;
                         }
                         if (a.valore != b.valore) return a.valore < b.valore;
                         return a.seme < b.seme;
                     });

    // Each record's rank is the place of its card; the places before it are
    // already settled, so moving a card there never disturbs them.
    for (std::size_t rango = 0; rango < in_corso.lista_riordino.size(); ++rango) {
        std::vector<SceneObject*> uguali;
        for (const auto& c : mano.children()) {
            const selectable_vek* s = identita(*c);
            if (s != nullptr && stessa_carta(in_corso.lista_riordino[rango], *s))
                uguali.push_back(c.get());
        }
        for (SceneObject* c : uguali) c->set_sibling_index(rango);
    }
}

void GameManager::reorder_carte_prova_funct() {
    start_routine(reorder_carte_prova());
}

void GameManager::risistema_ordine_carte() {
    platform::log::write(std::string("risistema_ordine_carte ordine sequenza: ") +
                         (in_corso.ordine_carte_sequenza ? "True" : "False"));
    in_corso.ordine_carte_sequenza = !in_corso.ordine_carte_sequenza;
    start_routine(reorder_carte_prova());
}
