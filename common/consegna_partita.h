#pragma once
// The match hand-over: what the launching scene (the menu, the lobby) writes
// before it loads the table, and the table reads during the whole match. It
// lives below both scenes so that neither has to see the other; the table
// controller keeps the fields' names as its statics (GameManager::enemyname
// is consegna.enemyname). A field that a launch does not write keeps the
// previous match's value.
#include <string>

namespace common {

struct consegna_partita {
    int numero_di_giocatori_totali = 0;  // 2 or 4
    bool contro_computer = true;
    // The local player's table position 1-4 online; the player at position
    // p sits at sud, p+1 at ovest, p+2 at nord, p+3 at est.
    int posizione_al_tavolo = 0;
    std::string password_game;
    std::string enemyname;
    std::string enemy_user_id;
    // By table position 1-4 (4 players).
    std::string enemy_user_player1_id, enemy_user_player2_id, enemy_user_player3_id,
        enemy_user_player4_id;
    std::string player1name, player2name, player3name, player4name;
    std::string player1_punti_classifica, player2_punti_classifica, player3_punti_classifica,
        player4_punti_classifica;
    int punteggio_finale_obbiettivo = 0;
    bool burracoreale = false;  // the "reale" variant: 104 cards, no jokers
    std::string deck_string;    // the first hand's deck; each later hand's is derived from it
    // The seat to move (1 sud, 2 ovest, 3 nord, 4 est): the first mover at
    // the launch, then the turn change moves it on.
    int giocatore_attivo = 0;
    std::string playername;
    std::string playerNamePrefKey = "PlayerName";  // settings-store key of playername
    std::string server_path;
    bool UseHScore = false, UseVoices = false, autoreorder = false;
};

// The process's one hand-over. A process reset puts it back to the defaults.
extern consegna_partita consegna;

}  // namespace common
