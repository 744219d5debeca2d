/*
 * Blocks from the seat request to the received deck. lancia_da_tavolo posts the request, polls the
 * table lists until one record shows the table full, copies that record into the shared
 * common::consegna and then obtains the deck. Every request goes through posta_e_aspetta, which
 * pumps the HTTP client itself. Failures come back as text, and the order matters: seat, full
 * table, fields, deck.
 */
#include "tests/e2e/lancio_lobby.h"

#include <chrono>
#include <thread>
#include <vector>

#include "common/consegna_partita.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "table/timer_game_script.h"

namespace e2e {
namespace {

// With vuoti set, empty pieces stay and positions keep their meaning: "a,,b" gives three pieces,
// against two without it. An empty string gives one empty piece or none.
std::vector<std::string> dividi(const std::string& s, char sep, bool vuoti) {
    std::vector<std::string> out;
    std::size_t inizio = 0;
    for (;;) {
        const std::size_t fine = s.find(sep, inizio);
        std::string p = s.substr(inizio, fine == std::string::npos ? fine : fine - inizio);
        if (vuoti || !p.empty()) out.push_back(std::move(p));
        if (fine == std::string::npos) return out;
        inizio = fine + 1;
    }
}

void dormi(double secondi) {
    std::this_thread::sleep_for(std::chrono::duration<double>(secondi));
}

}  // namespace

risposta_bloccante posta_e_aspetta(const std::string& script,
                                   const std::vector<std::pair<std::string, std::string>>& campi) {
    platform::Form form;
    for (const auto& [n, v] : campi) form.push_back({n, v});
    platform::Pending<platform::HttpReply> r = server_gioco::posta_modulo(script, form);
    // The loop has to call poll() itself to drive the client, and it sets no time limit of its
    // own: it ends when the reply is ready.
    while (!r.ready()) {
        platform::http::poll();
        dormi(0.002);
    }
    const platform::HttpReply& h = r.value();
    return {h.ok(), h.status, h.body, h.message};
}

// An error before the full record is found leaves common::consegna untouched; a deck error returns
// after the seats, names and target have been written.
std::string lancia_da_tavolo(const tavolo_lobby& t) {
    const std::string id = server_gioco::id_giocatore().value_or("");
    const bool quattro = t.posti == 4;
    const std::string siedi = quattro ? "seduta_al_tavolo_notifications4players.php"
                                      : "seduta_al_tavolo_notifications4.php";
    const std::string lista =
        quattro ? "getallnotifications4players.php" : "getallnotifications4.php";

    risposta_bloccante r;
    // Only a failed request is repeated, up to 20 times with 0.2 s between tries. A reply that
    // arrives with a refusal ends the loop and is reported below.
    for (int i = 0; i < 20; ++i) {
        r = posta_e_aspetta(siedi, {{"author", id},
                                    {"sedia", "sedia" + std::to_string(t.posto)},
                                    {"tavolo", t.nome},
                                    {"punteggio_obbiettivo", std::to_string(t.obiettivo)},
                                    {"variante", std::to_string(t.variante)}});
        if (r.ok) break;
        dormi(0.2);
    }
    // "already_seated" counts as success, which covers a repeated request whose first try did
    // reach the server.
    if (!r.ok || (r.testo != "seated" && r.testo != "already_seated"))
        return "sit: " + r.testo + r.errore;

    // The table's record once every seat is taken.
    std::vector<std::string> record;
    const auto scadenza = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(t.attesa_massima));
    while (record.empty()) {
        // Checked once per round, so a round already begun may run past the deadline.
        if (std::chrono::steady_clock::now() > scadenza) return "the table did not fill up";
        // The table's room is not known here, so the three rooms for its size are searched.
        for (int stanza : quattro ? std::vector<int>{3, 4, 5} : std::vector<int>{0, 1, 2}) {
            r = posta_e_aspetta(lista, {{"author", id}, {"stanza", std::to_string(stanza)}});
            if (!r.ok) continue;
            for (const std::string& rec : dividi(r.testo, '#', false)) {
                // Empty fields are kept because the record is read by position: field 1 is the
                // name and the seats start at field 2.
                std::vector<std::string> f = dividi(rec, ',', true);
                if (f.size() < static_cast<std::size_t>(quattro ? 18 : 12) || f[1] != t.nome)
                    continue;
                bool pieno = true;
                // A free seat carries its placeholder, "sedia1" in field 2 or "sedia2" in field 3;
                // the table is full when no seat still does.
                for (int k = 0; k < t.posti; ++k)
                    pieno = pieno && f[2 + k] != "sedia" + std::to_string(k + 1);
                if (pieno) record = f;
            }
        }
        if (record.empty()) dormi(0.1);
    }

    common::consegna_partita& c = common::consegna;
    c.contro_computer = false;
    c.numero_di_giocatori_totali = t.posti;
    c.posizione_al_tavolo = t.posto;
    c.password_game = t.nome;
    timer_game_script::max_time = t.tempo_turno;
    const std::size_t o = quattro ? 16 : 10;
    // Target and variant come from the record, not from t, whose values may differ from those of a
    // table already in use.
    c.punteggio_finale_obbiettivo = std::stoi(record[o]);
    if (record[o + 1] == "1") c.burracoreale = false;
    if (record[o + 1] == "2") c.burracoreale = true;
    std::string* ids[] = {&c.enemy_user_player1_id, &c.enemy_user_player2_id,
                          &c.enemy_user_player3_id, &c.enemy_user_player4_id};
    std::string* nomi[] = {&c.player1name, &c.player2name, &c.player3name, &c.player4name};
    std::string* punti[] = {&c.player1_punti_classifica, &c.player2_punti_classifica,
                            &c.player3_punti_classifica, &c.player4_punti_classifica};
    // Ids, names and points are consecutive blocks of t.posti fields from field 2. With two seats
    // the points start at 6, with four at 10.
    for (int k = 0; k < t.posti; ++k) {
        *ids[k] = record[2 + k];
        if (quattro) *nomi[k] = record[2 + t.posti + k];
        *punti[k] = record[2 + 2 * t.posti + k];
    }
    if (!quattro) {
        // Index of the opponent's seat: for seat 1 it is 1, so the name is field 5 and the id
        // field 3.
        const int altro = t.posto == 1 ? 1 : 0;
        c.enemyname = record[4 + altro];
        c.enemy_user_id = record[2 + altro];
    }

    std::vector<std::pair<std::string, std::string>> campi{{"password_game", t.nome}};
    if (t.posto == 1) {
        campi.push_back({"action", "1"});
        if (quattro) campi.push_back({"players", "4"});
        r = posta_e_aspetta("generate_deck.php", campi);
        c.giocatore_attivo = 1;
    } else {
        campi.push_back({"numero_giocatori", quattro ? "4" : "2"});
        // The deck exists only once seat 1 has had it generated, so an empty reply is tried again
        // after half a second.
        for (int i = 0; i < 5; ++i) {
            r = posta_e_aspetta("scarica_mazzo.php", campi);
            if (r.ok && !r.testo.empty()) break;
            dormi(0.5);
        }
        c.giocatore_attivo = 3;
    }
    if (!r.ok) return "deck: " + r.errore;
    c.deck_string = r.testo;
    platform::log::write("lancio: posizione " + std::to_string(t.posto) + " di " +
                         std::to_string(t.posti));
    return {};
}

}  // namespace e2e
