// Stand-ins for the match reports and the score post until the online
// synchronisation lands: they only log what they would send.
#include <string>

#include "platform/log.h"
#include "table/game_manager.h"

platform::Routine GameManager::time_out_funct(std::string password, int accepted) {
    if (contro_computer) co_return;
    platform::log::write("time_out_funct: " + password + " action " + std::to_string(accepted));
}

void GameManager::gameover(int looser) {
    platform::log::write("gameover: " + std::to_string(looser));
}

platform::Routine GameManager::PostScores(std::string username, int punti_classifica,
                                          std::string date, std::string enemyname_post,
                                          int punti_nord, int punti_sud) {
    platform::log::write("posting score: " + username +
                         " partite vinte: " + std::to_string(punti_classifica));
    platform::log::write("PostScores: " + date + " " + enemyname_post + " " +
                         std::to_string(punti_nord) + " " + std::to_string(punti_sud));
    co_return;
}
