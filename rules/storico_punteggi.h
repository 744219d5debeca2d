#pragma once
// The local score history kept in the settings store under "Scores": one
// record per finished match, newest first. Each record is ";" followed by its
// fields joined by ",": the own side's total, the other side's total, the
// date "dd/MM/yyyy HH:mm", then the opponent's name (2 players) or the names
// of nord, est and ovest (4 players).
//
// Names are free text, so a field is written with '%', ',' and ';' as "%25",
// "%2C" and "%3B" (nothing else changes) and read back decoded. Only those
// three escapes are decoded, so the histories written before, with names as
// plain text, still read as they were.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace rules {

struct nomi_al_tavolo;

inline constexpr std::string_view chiave_storico = "Scores";

// "dd/MM/yyyy HH:mm", the date of a history record.
std::string data_storico(const platform::LocalDateTime& t);
// "dd/MM/yyyy HH:mm:ss", the date the score post carries.
std::string data_punteggio(const platform::LocalDateTime& t);

std::string codifica_campo(std::string_view campo);
std::string decodifica_campo(std::string_view campo);

// The names a record carries: enemyname with 2 players; the texts of the
// nord, est and ovest name labels, in that order, with 4 players.
std::vector<std::string> nomi_del_record(int numero_di_giocatori_totali,
                                         const nomi_al_tavolo& nomi);

// One record, leading ";" included, ready to be put in front of the history.
std::string local_history_record(int punti_giocatore_sud, int punti_giocatore_nord,
                                 std::string_view data, const std::vector<std::string>& nomi);

// The records of a history, newest first, each as its decoded fields. Empty
// records (the text before the first ";") are skipped.
std::vector<std::vector<std::string>> leggi_storico(std::string_view scores);

}  // namespace rules
