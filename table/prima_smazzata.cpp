// The first hand and the seating of the players.
#include "platform/log.h"
#include "table/game_manager.h"

void GameManager::inizio_prima_smazzata() {
    platform::log::write("inizio_prima_smazzata");
}
