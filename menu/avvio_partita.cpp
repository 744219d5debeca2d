/*
 * Starts a match against the computer by making one long-lived manager the current instance, then
 * copying the stored switches into the game before singlePlayer runs.
 */
#include "menu/avvio_partita.h"

#include "menu/network_manager.h"
#include "menu/servizi_tavolo.h"
#include "platform/settings_store.h"
#include "table/game_manager.h"

namespace menu {
namespace {

// The settings the menu applies before any launch: on unless turned off.
bool impostazione(const char* key) {
    platform::SettingsStore& s = platform::settings();
    return !s.has_key(key) || s.get_int(key, 1) != 0;
}

NetworkManager& manager_del_menu() {
    // Built on first use and kept until the process ends, so the pointer stored in
    // NetworkManager::instance stays valid between matches.
    static NetworkManager manager;
    return manager;
}

}  // namespace

void avvia_partita_contro_computer() {
    NetworkManager& m = manager_del_menu();
    NetworkManager::instance = &m;
    collega_tavolo();
    GameManager::autoreorder = impostazione("ToggleValueautoreorder");
    GameManager::UseVoices = impostazione("ToggleValueVoices");
    m.UseScore = impostazione("ToggleValueScore");
    m.singlePlayer("");
}

}  // namespace menu
