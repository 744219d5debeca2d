// A refused group flies up to the own meld area and falls back into the
// hand, lowered, so the player sees that the meld was tried and refused.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "rules/game_manager/gruppo_carte.h"
#include "table/dragable.h"
#include "table/game_manager.h"

platform::Routine GameManager::ottobre22_rimbalzo_carte_sul_gioco_sud_nord_cour(
    platform::ObjectHandle carta_tr) {
    platform::log::write("ottobre22_rimbalzo_carte_sul_gioco_sud_nord_cour");
    scena.suono_rimbalzo.play();
    platform::Vec2 bersaglio = scena.giocate_sud_nord.rect().world_position();
    bersaglio.y += 0.5f * scena.giocate_sud_nord.rect().size().y;

    if (SceneObject* r = carta_tr.get()) {
        r->set_parent(*scena.giocate_sud_nord.parent(), true);
        ripristiniamo_dimensione_carta_scala_unitaria(*r);
    }
    co_await vola_carta(
        carta_tr, [bersaglio] { return bersaglio; }, 5, 0.001);

    SceneObject* r = carta_tr.get();
    if (r == nullptr) co_return;
    sistema_scala_carte_mano_giocatore(*r);
    for (SceneObject* c : gruppo_carte::carte_del_gruppo(*r)) {
        c->set_parent(scena.carte_mano_giocatore_tavolo, true);
        if (dragable* d = c->get_component<dragable>()) d->cliccked = false;
    }
    if (autoreorder) reorder_carte_prova_funct();
    rimoduliamo_spazio_carte_giocatore();
    platform::log::write("ottobre22_carte_mano_giocatore count: " +
                         std::to_string(in_corso.ottobre22_carte_mano_giocatore.size()));
}
