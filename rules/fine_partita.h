#pragma once
// The end of a match and what it leaves behind: the match-end rule, the first
// mover of the next hand, the count of settled hands behind the review
// prompt, and the statistics and history written to the settings store.
#include <string>
#include <string_view>

namespace platform {
class SettingsStore;
}

namespace rules {

inline constexpr std::string_view chiave_punti_classifica = "punti_classifica";
inline constexpr std::string_view chiave_partite_vinte = "partite_vinte";
inline constexpr std::string_view chiave_partite_perse = "partite_perse";
inline constexpr std::string_view chiave_numero_partite_giocato = "numero_partite_giocato";

enum class esito_partita { in_corso, vinta, persa };

// A side wins with more points than the other and at least the target;
// equal totals never end the match.
esito_partita verifica_se_partita_finita(int punti_giocatore_sud, int punti_giocatore_nord,
                                         int punteggio_finale_obbiettivo);

// The seat to move first in the next hand, from the local player's table
// position; any other player count or position keeps `giocatore_attivo`.
int giocatore_attivo_prossima_smazzata(int numero_di_giocatori_totali, int posizione_al_tavolo,
                                       int giocatore_attivo);

// Counts one hand settled by a close on this device ("numero_partite_giocato")
// and answers the new count.
int conta_smazzata_chiusa(platform::SettingsStore& store);
// Whether the store's review prompt is asked after the n-th settled hand.
bool chiedi_recensione(int numero_partite_giocato);

struct statistiche_registrate {
    int punti_classifica = 0;  // the new value, which the score post carries
    bool salvate = true;       // false when the store refused a write
};

// A finished match: puts `record` (see storico_punteggi.h) in front of
// "Scores", then moves "punti_classifica" by +10 or -10 and counts the match
// in "partite_vinte" or "partite_perse". A match still going changes nothing.
statistiche_registrate registra_fine_partita(platform::SettingsStore& store, esito_partita esito,
                                             std::string_view record);

// The opponent name the score post carries: "4g" for a lost match with no
// opponent name.
std::string nome_avversario_post(esito_partita esito, std::string_view enemyname);

}  // namespace rules
