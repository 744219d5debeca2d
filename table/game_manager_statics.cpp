// The per-match statics of GameManager and the class initialisation, which
// gives them their defaults once per process (and again at every process
// reset, so a test or a restarted app begins like a fresh one). The match
// hand-over resets itself (common/consegna_partita.cpp).
#include "common/mazzo.h"
#include "platform/reset.h"
#include "table/game_manager.h"

bool GameManager::partita_puo_iniziare = false;
bool GameManager::giocatore_ha_pescato_o_raccolto = false;
bool GameManager::is_gameover = false;
int GameManager::carte_da_distribuire_in_mano = 0;
int GameManager::di_mano_a_caso = 0;

void GameManager::inizializza_classe() {
    partita_puo_iniziare = false;
    giocatore_ha_pescato_o_raccolto = false;
    is_gameover = false;
    carte_da_distribuire_in_mano = 0;
    di_mano_a_caso = 0;
}

GameManager::codici GameManager::GenerateDeck() {
    return common::GenerateDeck(burracoreale);
}

GameManager::codici GameManager::Genera_mazzo_mischiato(const codici& deck1) {
    return common::Genera_mazzo_mischiato(deck1, contro_computer);
}

namespace {
[[maybe_unused]] const bool classe_inizializzata = [] {
    GameManager::inizializza_classe();
    platform::register_reset_hook("GameManager", &GameManager::inizializza_classe);
    return true;
}();
}  // namespace
