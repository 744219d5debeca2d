#pragma once
// The state of one hand at the table: what every hand starts afresh. The
// first hand of a match and every later one reset it the same way, with
// `= {}` (GameManager::azzera_smazzata).
#include <string>
#include <vector>

#include "common/carta.h"

struct stato_smazzata {
    // The hand is over: settled, and the next one not begun.
    bool smazzata_terminata = false;
    // While set, an opponent poll reads its reply but replays nothing.
    bool controlla_carte_avversario4_bloccato = false;

    // The draws of the other seats. 2 players: nord's draw has begun, and
    // its cards have landed. 4 players: the same for the seat to move.
    bool pescato_carta = false;
    bool carta_pescata_da_nord = false;
    bool pescato_carta_generico = false;
    bool carta_effettivamente_pescata_da_generico = false;

    // Online: the local discard is on its way to the server, whose
    // acceptance passes the turn; until then no other play starts.
    bool scarto_in_attesa_del_server = false;

    // A side has laid a burraco that counts for closing: 2 players sud or
    // nord, 4 players the sud-nord pair (also from the partner's melds
    // rebuilt online).
    bool burraco_sud_fatto = false;
    bool burraco_sud_nord_fatto = false;
    bool burraco_nord_fatto = false;

    // The hand models: the local hand's and the computer's cards as
    // records. They change when a move begins, so they lead the animation.
    std::vector<carta> ottobre22_carte_mano_giocatore;
    std::vector<carta> ottobre22_carte_mano_computer;

    // The local hand's sort: by suit, then value (true), or by value, then
    // suit; and the records of the last sort.
    bool ordine_carte_sequenza = true;
    std::vector<carta> lista_riordino;

    // The meld strings the opponent polls replayed last (2 players; 4
    // players the own side's and the other side's).
    std::string liste_precedente;
    std::string liste_precedente_4giocatori_sud_nord;
    std::string liste_precedente_4giocatori_est_ovest;
};
