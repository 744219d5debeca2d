// Stand-ins for the online synchronisation until it lands: nothing reaches
// the game server. A discard notice is taken as accepted in the next frame,
// which is when the real one would pass the turn at the earliest.
#include <string>

#include "platform/log.h"
#include "table/game_manager.h"

namespace {
platform::Routine accetta_scarto(GameManager& gm, std::string codice) {
    co_await platform::next_frame();
    if (!GameManager::is_gameover && !gm.in_corso.smazzata_terminata && codice.size() >= 4)
        gm.cambia_turno_giocatore();
}
}  // namespace

void GameManager::notifica_gioco_al_server(SceneObject* scarto, int pozzetto_preso) {
    if (contro_computer) return;
    const std::string codice =
        scarto == nullptr
            ? ""
            : (pozzetto_preso == 1 && scarto->name() == "nulla" ? "1" : scarto->name());
    platform::log::write("notifica_gioco_al_server: " + codice);
    if (scarto != nullptr) start_routine(accetta_scarto(*this, codice));
}

platform::Routine GameManager::notifica_presa_mazzo_o_scarti_al_server_cour(int da_notificare) {
    platform::log::write("notifica_presa_mazzo_o_scarti_al_server_cour: " +
                         std::to_string(da_notificare));
    co_return;
}

void GameManager::controlla_carte_avversario() {}

void GameManager::controlla_carte_avversario4() {}

platform::Routine GameManager::game_over(std::string password) {
    platform::log::write("game_over: " + password);
    co_return;
}

platform::Routine GameManager::alza_dal_tavolo_se_seduto_cour() {
    platform::log::write("alza_dal_tavolo_se_seduto_cour");
    co_return;
}

platform::Routine GameManager::esci_gioco(std::string messaggio) {
    platform::log::write("esci_gioco: " + messaggio);
    co_return;
}
