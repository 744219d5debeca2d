// The opponents' pictures at the table.
#include "platform/log.h"
#include "table/game_manager.h"

void GameManager::ReadPNG_NORD(const std::string& user_sql_Id) {
    platform::log::write("ReadPNG_NORD: " + user_sql_Id);
}
