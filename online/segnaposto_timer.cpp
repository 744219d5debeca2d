// Stand-ins for the online steps the turn timer calls, until the online
// synchronisation lands: the automatic move of an idle player and the
// reports of a time-out and of the match end.
#include <string>

#include "platform/log.h"
#include "table/game_manager.h"

void GameManager::mossa_automatica() {
    platform::log::write("mossa_automatica");
}

void GameManager::time_out_fu() {
    platform::log::write("time_out_fu");
}

void GameManager::game_over_funct(const std::string& password) {
    start_routine(game_over(password));
}
