// Two small server calls of the table: the score post into the high-score
// table (addscore.php?) and the error report of a failed move notice
// (mandare_email.php). Neither changes the course of the match.
#include <cstdio>
#include <string>

#include "online/server_gioco.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "table/game_manager.h"
#include "table/servizi_menu.h"

namespace {

// The server date format: local time as "yyyy-MM-dd HH:mm:ss".
std::string data_server() {
    const platform::LocalDateTime d = platform::date_clock::local_now();
    char testo[32];
    std::snprintf(testo, sizeof testo, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day,
                  d.hour, d.minute, d.second);
    return testo;
}

}  // namespace

platform::Routine GameManager::PostScores(std::string username, int punti_classifica,
                                          std::string date, std::optional<std::string> nemico,
                                          int punti_nord, int punti_sud) {
    platform::Form campi{
        {"name", username}, {"date", date}, {"score", std::to_string(punti_classifica)}};
    if (nemico) campi.push_back({"enemyname", *nemico});
    campi.push_back({"punti_nord", std::to_string(punti_nord)});
    campi.push_back({"punti_sud", std::to_string(punti_sud)});
    platform::log::write("posting score: " + username +
                         " partite vinte: " + std::to_string(punti_classifica));
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("addscore.php?", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write("errore PostScores: " + risposta.message);
        co_return;
    }
    platform::log::write("Inserted score value with result: " + risposta.text());
    partita_online.record = risposta.text().find("record") != std::string::npos;
    menu_del_tavolo().openscorepanel(pannello_al_ritorno());
}

void GameManager::SendEmail(const std::string& azione) {
    // A notice posted again and again fails the same way each time: the
    // server hears of each kind of failure once a match.
    if (!partita_online.errori_segnalati.insert(azione).second) return;
    start_routine(SendEmail_cour(azione));
}

platform::Routine GameManager::SendEmail_cour(std::string azione) {
    const platform::Form campi{{"author_id", server_gioco::id_giocatore().value_or("")},
                               {"numero_giocatori", std::to_string(numero_di_giocatori_totali)},
                               {"date_game", data_server()},
                               {"azione", azione}};
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("mandare_email.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (risposta.ok())
        platform::log::write("response SendEmail_cour: " + risposta.text());
    else
        platform::log::write("response error SendEmail_cour: " + risposta.message);
}
