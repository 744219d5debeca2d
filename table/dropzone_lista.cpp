#include "table/dropzone_lista.h"

#include "platform/log.h"
#include "platform/scene.h"
#include "table/dragable.h"
#include "table/game_manager.h"

void dropzone_lista::on_created() {
    trova_game();
}

void dropzone_lista::trova_game() {
    if (game != nullptr) return;
    if (platform::SceneObject* c = scene()->find_with_tag("GameController"))
        game = c->get_component<GameManager>();
}

void dropzone_lista::gestisci_carte_nella_lista_btn_cliccked() {
    platform::log::write("gestisci_carte_nella_lista_btn_cliccked");
    trova_game();
    if (game != nullptr) game->ottobre22_gestisci_aggiunta_carte_in_lista_btn(object());
}

void dropzone_lista::on_drop(platform::SceneObject& dragged, const platform::PointerInfo&) {
    platform::log::write("on drop dropzon list");
    trova_game();
    if (game == nullptr || object().name() != "panel_lista(Clone)") return;
    // A drop is a play like the tap on the meld, so it passes the same
    // checks; only the laying itself does not test them again.
    if (!game->carta_aggiungibile_a_lista(dragged, object())) return;
    if (dragable* d = dragged.get_component<dragable>()) {
        d->presa_dal_gioco();
        d->cliccked = false;
    }
    game->ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord(dragged, &object());
}
