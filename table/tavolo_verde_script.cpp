#include "table/tavolo_verde_script.h"

#include "platform/log.h"
#include "table/game_manager.h"

// A window that opens in landscape never changes size, and the scene is
// built with the portrait boxes.
void tavolo_verde_script::on_start() {
    if (game == nullptr) return;
    if (GameManager* gm = game->get_component<GameManager>()) gm->cambia_orientamento_device();
}

void tavolo_verde_script::on_rect_size_changed() {
    platform::log::write("tavolo_verde_script: cambiata dimensione del tavolo");
    if (game == nullptr) return;
    if (GameManager* gm = game->get_component<GameManager>()) gm->cambia_orientamento_device();
}
