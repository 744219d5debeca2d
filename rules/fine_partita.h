#pragma once
// The end of a match: the match-end rule, the first mover of the next hand,
// when the review prompt is asked, the settings-store keys of the statistics
// and the score post's opponent name. The table writes the statistics
// (rules/game_manager/statistiche_partita.h).
#include <string>
#include <string_view>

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

// Whether the store's review prompt is asked after the n-th settled hand.
bool chiedi_recensione(int numero_partite_giocato);

// The opponent name the score post carries: "4g" for a lost match with no
// opponent name.
std::string nome_avversario_post(esito_partita esito, std::string_view enemyname);

}  // namespace rules
