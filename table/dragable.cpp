#include "table/dragable.h"

#include <string>

#include "common/consegna_partita.h"
#include "platform/log.h"
#include "platform/object.h"

namespace {
// In the hand area's own units, whatever the screen size.
constexpr float alzata = 40;
}  // namespace

bool dragable::in_mano() const {
    const platform::SceneObject* area = object().parent();
    return object().tag() == "Card" && area != nullptr &&
           area->name() == "carte_mano_giocatore_tavolo";
}

// Only a hand card can be dragged: a press on a card anywhere else (the
// stock, the pile, a meld) is left to the objects under it.
unsigned dragable::gestures() const {
    return platform::gesture_tap | (in_mano() ? platform::gesture_drag : 0u);
}

void dragable::on_tap(const platform::PointerInfo&) {
    if (!in_mano()) return;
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

void dragable::on_drag_begin(const platform::PointerInfo& p) {
    presa_ = false;
    // Where the card lay before the pointer moved it.
    partenza_ = object().rect().world_position() - (p.position - p.press_position);
    platform::log::write("trascino " + object().name());
}

void dragable::on_drag_end(const platform::PointerInfo&) {
    // A drop that played the card flies it from where it was let go; any
    // other drop puts it back in its place, raised or not as it was.
    if (presa_ || !in_mano()) return;
    object().rect().set_world_position(partenza_);
}
