#pragma once
// The records of the online results and of the high-score table.
//
// Online results (the reply of getscore_multi.php and the settings key
// "Scores_multi"): records joined by ",", fields by ";": [0] the match,
// [1] the opponent's score, [2] the opponent's name, [3] the own score,
// [4] the date, [5] the state (3: a finished match with its scores). Only
// records of state 3 are kept, the most recently kept first.
//
// High scores (the reply of displayscore.php): records joined by ";",
// fields by ","; [0] name, [1] score, [2] date, [3] player id ("-" for a
// name that no registered player has).
#include <string>
#include <string_view>
#include <vector>

namespace social {

inline constexpr std::string_view chiave_risultati = "Scores_multi";

struct esito_risultati {
    // The records to keep, joined as they are stored.
    std::string memorizzati;
    // The reply held a record that was not stored before it arrived.
    bool need_update = false;
    // How many records went in front of the stored ones.
    int aggiunti = 0;
};

// Merges one reply into the stored records: each reply record that is not
// stored yet (as whole text) goes in front when its state is 3, so among the
// new records of one reply the last stands first. A record that the reply
// repeats is stored once.
esito_risultati unisci_risultati(std::string_view memorizzati, std::string_view risposta);

// The stored records, each as its fields.
std::vector<std::vector<std::string>> leggi_risultati(std::string_view memorizzati);

struct record_hs {
    std::string nome, punteggio, data;
    // Empty when the record names no player whose picture can be asked for.
    std::string id_giocatore;
    int posizione = 0;  // from 1
};

// The records of a high-score reply in their order; a record without a name,
// a score and a date is left out and takes no place in the ranking.
std::vector<record_hs> leggi_record(std::string_view risposta);

}  // namespace social
