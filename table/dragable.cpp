#include "table/dragable.h"

#include <string>

#include "common/consegna_partita.h"
#include "platform/log.h"
#include "platform/object.h"

namespace {
// In the hand area's own units, whatever the screen size.
constexpr float alzata = 40;
}  // namespace

void dragable::on_tap(const platform::PointerInfo&) {
    if (object().tag() != "Card") return;
    const platform::SceneObject* area = object().parent();
    if (area == nullptr || area->name() != "carte_mano_giocatore_tavolo") return;
    if (cliccked) {
        cliccked = false;
        abbassa_carta();
    } else {
        cliccked = true;
        alza_carta();
    }
    // The seat to move, GameManager::giocatore_attivo.
    const int giocatore_attivo = common::consegna.giocatore_attivo;
    if (giocatore_attivo != 1)
        platform::log::write("GameManager.giocatore_attivo: " + std::to_string(giocatore_attivo));
}

void dragable::alza_carta() {
    platform::log::write("alza_carta");
    const platform::Vec2 p = object().rect().local_position();
    object().rect().set_local_position({p.x, p.y + alzata});
}

void dragable::abbassa_carta() {
    platform::log::write("abbassa_carta");
    const platform::Vec2 p = object().rect().local_position();
    object().rect().set_local_position({p.x, p.y - alzata});
}
