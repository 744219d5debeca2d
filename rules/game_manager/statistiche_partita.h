#pragma once
// What a match leaves in the settings store: the count of settled hands
// behind the review prompt, and the statistics and score history of a
// finished match. The keys are the rules' (rules/fine_partita.h).
#include <string_view>

#include "rules/fine_partita.h"

namespace platform {
class SettingsStore;
}

namespace rules {

// Counts one hand settled by a close on this device ("numero_partite_giocato")
// and answers the new count.
int conta_smazzata_chiusa(platform::SettingsStore& store);

struct statistiche_registrate {
    int punti_classifica = 0;  // the new value, which the score post carries
    bool salvate = true;       // false when the store refused a write
};

// A finished match: puts `record` (see storico_punteggi.h) in front of
// "Scores", then moves "punti_classifica" by +10 or -10 and counts the match
// in "partite_vinte" or "partite_perse". A match still going changes nothing.
statistiche_registrate registra_fine_partita(platform::SettingsStore& store, esito_partita esito,
                                             std::string_view record);

}  // namespace rules
