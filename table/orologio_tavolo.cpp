// The table's clock: the local time of day, refreshed every 15 s.
#include <cstdio>

#include "platform/clock.h"
#include "platform/text.h"
#include "table/game_manager.h"

void GameManager::Updatetime() {
    const platform::LocalDateTime ora = platform::date_clock::local_now();
    char testo[8];
    std::snprintf(testo, sizeof testo, "%02d:%02d", ora.hour % 100, ora.minute % 100);
    scena.data_centro_info.set_text(testo);
}
