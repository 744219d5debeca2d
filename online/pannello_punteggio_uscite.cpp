// The ways out of a match through the score panel, and the interstitial
// shown at a match end.
#include "platform/ads.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "table/game_manager.h"
#include "table/servizi_menu.h"

namespace {
// The controller's object goes at once, so none of its routines outlives
// the table; the menu loads at the end of this frame.
void lascia_il_tavolo(GameManager& gm, bool con_resa) {
    platform::Engine* engine = gm.engine();
    platform::destroy(gm.object());
    menu_del_tavolo().openscorepanel(1);
    if (con_resa) gm.gameover(1);
    menu_del_tavolo().pause_in_app_messages(false);
    if (engine != nullptr) engine->load_scene("menu_scene");
}
}  // namespace

void GameManager::esci_gioco_da_punteggiPanel() {
    platform::log::write("esci_gioco_da_punteggiPanel");
    lascia_il_tavolo(*this, true);
}

void GameManager::indietro_gioco_da_punteggiPanel() {
    lascia_il_tavolo(*this, false);
}

void GameManager::mostro_interstitial() {
    if (platform::ads::interstitial_loaded())
        platform::ads::show_interstitial();
    else
        platform::log::write("interstitial non caricato");
}
