// The statics of GameManager and the class initialisation, which gives them
// their defaults once per process (and again at every process reset, so a
// test or a restarted app begins like a fresh one).
#include "common/mazzo.h"
#include "platform/reset.h"
#include "table/game_manager.h"

int GameManager::numero_di_giocatori_totali = 0;
bool GameManager::contro_computer = true;
int GameManager::posizione_al_tavolo = 0;
std::string GameManager::password_game;
std::string GameManager::enemyname;
std::string GameManager::enemy_user_id;
std::string GameManager::enemy_user_player1_id, GameManager::enemy_user_player2_id,
    GameManager::enemy_user_player3_id, GameManager::enemy_user_player4_id;
std::string GameManager::player1name, GameManager::player2name, GameManager::player3name,
    GameManager::player4name;
std::string GameManager::player1_punti_classifica, GameManager::player2_punti_classifica,
    GameManager::player3_punti_classifica, GameManager::player4_punti_classifica;
int GameManager::punteggio_finale_obbiettivo = 0;
bool GameManager::burracoreale = false;
std::string GameManager::deck_string;
int GameManager::giocatore_attivo = 0;
std::string GameManager::playername;
std::string GameManager::playerNamePrefKey = "PlayerName";
std::string GameManager::server_path;
bool GameManager::UseHScore = false, GameManager::UseVoices = false,
     GameManager::autoreorder = false;

bool GameManager::partita_puo_iniziare = false;
bool GameManager::giocatore_ha_pescato_o_raccolto = false;
bool GameManager::is_gameover = false;
int GameManager::carte_da_distribuire_in_mano = 0;
int GameManager::di_mano_a_caso = 0;

std::vector<std::string> GameManager::semi, GameManager::valori, GameManager::colore;

void GameManager::inizializza_classe() {
    semi.assign(common::semi.begin(), common::semi.end());
    valori.assign(common::valori.begin(), common::valori.end());
    colore.assign(common::colore.begin(), common::colore.end());

    numero_di_giocatori_totali = 0;
    contro_computer = true;
    posizione_al_tavolo = 0;
    password_game.clear();
    enemyname.clear();
    enemy_user_id.clear();
    for (std::string* s : {&enemy_user_player1_id, &enemy_user_player2_id, &enemy_user_player3_id,
                           &enemy_user_player4_id, &player1name, &player2name, &player3name,
                           &player4name, &player1_punti_classifica, &player2_punti_classifica,
                           &player3_punti_classifica, &player4_punti_classifica})
        s->clear();
    punteggio_finale_obbiettivo = 0;
    burracoreale = false;
    deck_string.clear();
    giocatore_attivo = 0;
    playername.clear();
    playerNamePrefKey = "PlayerName";
    server_path.clear();
    UseHScore = UseVoices = autoreorder = false;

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
