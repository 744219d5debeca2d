#pragma once
// The launch of an online match from a lobby table, as the lobby does it:
// the player sits at the table, waits until every seat is taken, then seat 1
// asks the server for the first hand's deck and the other seats download it;
// the match hand-over fields are written as the lobby writes them. Blocking:
// the game program runs it before its first frame.
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct tavolo_lobby {
    std::string nome;            // the table's name, the match password
    int posti = 2;               // 2 or 4
    int posto = 1;               // the local player's seat, 1 to posti
    int obiettivo = 505;         // the target score, for a table still empty
    int variante = 1;            // 1 classic, 2 reale
    int tempo_turno = 15;        // seconds per turn
    double attesa_massima = 60;  // real seconds to wait for the other players
};

// The error, empty when the hand-over is written and the table may load.
std::string lancia_da_tavolo(const tavolo_lobby& t);

// Waits in real time for a reply, driving the HTTP client.
struct risposta_bloccante {
    bool ok = false;
    int status = 0;
    std::string testo;
    std::string errore;
};
risposta_bloccante posta_e_aspetta(const std::string& script,
                                   const std::vector<std::pair<std::string, std::string>>& campi);

}  // namespace e2e
