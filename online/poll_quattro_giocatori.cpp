// The opponent poll of a 4-player match: while ovest, nord (the partner) or
// est is to move, this device asks for that table position's moves and
// replays them on its seat, one step per poll as with two players: the draw,
// the melds of the mover's side, the discard; then every seat's chat line.
#include <string>

#include "common/stringa_combinazioni.h"
#include "online/risposta_avversario.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "table/game_manager.h"

namespace {

// Strips blanks from both ends and keeps those inside the text. A text made only of blanks comes
// back empty: the first loop removes it all and substr(0) is valid on an empty string. For
// instance "\t1 \n" becomes "1".
std::string senza_spazi(std::string s) {
    const auto spazio = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && spazio(s.back())) s.pop_back();
    std::size_t i = 0;
    while (i < s.size() && spazio(s[i])) ++i;
    return s.substr(i);
}

}  // namespace

void GameManager::controlla_carte_avversario4() {
    // The log line prints smazzata_terminata alone, so "false" there means that
    // partita_puo_iniziare stopped the poll.
    if (!partita_puo_iniziare || in_corso.smazzata_terminata) {
        platform::log::write(std::string("partita_puo_iniziare o smazzata_terminata:") +
                             (in_corso.smazzata_terminata ? "true" : "false"));
        return;
    }
    // The flag serves a single request: with two in flight, the first reply would lower it while
    // the second was still due.
    if (partita_online.poll_in_attesa) {
        platform::log::write("controlla_carte_avversario4: risposta precedente in attesa");
        return;
    }
    start_routine(controlla_carte_avversario4_cour());
}

platform::Routine GameManager::controlla_carte_avversario4_cour() {
    // These three values name the turn the question is about. They are copied before the wait
    // because the members can change while the routine is suspended, and the check after the reply
    // needs the old ones.
    const int seat = giocatore_attivo;
    const int mover = player_di_mano;
    const int mano = smazzata;
    platform::log::write("controlla_carte_avversario4_cour giocatore_attivo: " +
                         std::to_string(seat));
    // Seat 1 is the local player, whose moves are not polled. The null test also guards the
    // dereference just below.
    if (seat == 1 || area_di(seat) == nullptr) {
        platform::log::write("giocatore_attivo_generico: " + std::to_string(seat));
        co_return;
    }
    SceneObject& mano_seat = *area_di(seat);
    const std::string myid = server_gioco::id_giocatore().value_or("");
    const platform::Form campi{{"password_game", password_game},
                               {"myid", myid},
                               {"giocatore_di_mano", std::to_string(mover)},
                               {"numero_giocatori", "4"}};
    // Raised before the request and lowered right after the wait, ahead of the first exit, so a
    // failed or outdated reply cannot shut out later polls.
    partita_online.poll_in_attesa = true;
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("controlla_gioco_avversario.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    partita_online.poll_in_attesa = false;
    if (!risposta.ok()) {
        platform::log::write("errore nel controlla_gioco_avversario " + risposta.message);
        co_return;
    }
    platform::log::write("mossa avversario totale 4g: " + risposta.text() +
                         " giocat attivo: " + std::to_string(seat));
    // The reply tells of the seat that was to move when it was asked for.
    if (mano != smazzata || seat != giocatore_attivo || mover != player_di_mano) {
        platform::log::write("risposta per un giocatore non piu' di mano: " + std::to_string(seat));
        co_return;
    }
    const online::risposta_avversario r = online::leggi_risposta_quattro_giocatori(risposta.text());
    if (r.tipo != online::tipo_risposta::mosse) co_return;

    if (in_corso.smazzata_terminata) {
        platform::log::write("couroutine bloccata perchè smazzata_terminata");
        co_return;
    }
    // Raised by a replayed discard or by a meld rebuild. Leaving here skips the chat too, but
    // previous_message keeps its old value, so a later poll can still show the line.
    if (in_corso.controlla_carte_avversario4_bloccato) {
        platform::log::write("couroutine bloccata da controlla_carte_avversario4_bloccato");
        co_return;
    }
    if (pozzetti.pozzetto_in_movimento) {
        platform::log::write("couroutine bloccata da pozzetto_in_movimento");
        co_return;
    }

    // The draw.
    platform::log::write("mazzo_scarti:" + r.pesca + " e pescato_carta_generico: " +
                         (in_corso.pescato_carta_generico ? "true" : "false"));
    if (!r.pesca.empty()) {
        if ((r.pesca == "1" || r.pesca == "2") && !in_corso.pescato_carta_generico) {
            // Raised before the replay waits: a later reply that still carries the same "1" (deck)
            // or "2" (cards on the table) must not draw a second time in this turn.
            in_corso.pescato_carta_generico = true;
            rinnova_tempo_remoto();
            if (r.pesca == "2")
                platform::log::write("giocatore: " + std::to_string(seat) + " raccoglie da terra ");
            co_await replica_pesca(seat, r.pesca == "1" ? 1 : 2);
            // Collecting the pile waits once per card, so the hand or the seat may have changed
            // since the check after the reply.
            if (mano != smazzata || seat != giocatore_attivo) co_return;
        }
        rimoduliamo_spazio_carte_seat(seat);
    }

    // The melds of the mover's side.
    if (r.combinazioni.empty()) {
        platform::log::write("ottobre22lista nessuna novità 4 giocatori");
    } else if (r.combinazioni == "timeout") {
        gameover(3);
        cancel("controlla_carte_avversario4");
        co_return;
    } else if (!in_corso.carta_effettivamente_pescata_da_generico) {
        // The melds may use a card just drawn, and the rebuild looks for its cards in the mover's
        // hand. The text is not yet recorded as replayed, so a later poll takes it up again.
        platform::log::write("ottobre22 est o ovest non ha ancora finito di pescare");
        co_return;
    } else {
        const bool compagno = seat == 3;
        // The memory belongs to a side, not to a seat: seats 2 and 4 share one string, so est's
        // melds are compared with what ovest left. It is a reference, so the assignment below
        // updates in_corso itself.
        std::string& precedente = compagno ? in_corso.liste_precedente_4giocatori_sud_nord
                                           : in_corso.liste_precedente_4giocatori_est_ovest;
        if (r.combinazioni != precedente) {
            const std::vector<std::string> liste = common::dividi_combinazioni(r.combinazioni);
            const std::size_t sul_tavolo =
                (compagno ? scena.giocate_sud_nord : scena.giocate_est_ovest).child_count();
            if (!common::leggi_stringa_combinazioni(r.combinazioni)) {
                replica_non_seguibile("stringa delle combinazioni non valida: " + r.combinazioni);
                co_return;
            }
            // Melds are added or extended, never taken away. With 3 panels on the table, a text of
            // 2 melds is refused; the text last replayed sets the same lower limit.
            if (liste.size() < sul_tavolo ||
                liste.size() < common::dividi_combinazioni(precedente).size()) {
                replica_non_seguibile("meno combinazioni di quelle sul tavolo: " + r.combinazioni);
                co_return;
            }
            replica_seguita();
            rinnova_tempo_remoto();
            // Copied before the reference is overwritten, or the rebuild would compare the new
            // text with itself and find nothing to move.
            const std::string vecchia = precedente;
            precedente = r.combinazioni;
            auto callback = [this](SceneObject& lista) {
                callback_carte_arrivate_su_giochi(lista);
            };
            if (compagno)
                start_routine(ottobre22_integriamo_o_instanziamo_lista_sud_nord_4_giocatori(
                    liste, vecchia, callback));
            else
                start_routine(ottobre22_integriamo_o_instanziamo_lista_est_ovest_4_giocatori(
                    liste, vecchia, callback));
        }
    }
    // A rebuild that moves cards holds the poll until it has finished; one
    // that moved none has already finished.
    if (in_corso.controlla_carte_avversario4_bloccato) {
        platform::log::write(
            "couroutine bloccata da controlla_carte_avversario4_bloccato dicembre 2022");
        co_return;
    }

    // The discard.
    const std::string scarto = senza_spazi(r.scarto);
    if (!scarto.empty() && scarto != "1" && in_corso.carta_effettivamente_pescata_da_generico &&
        seat == giocatore_attivo) {
        if (replica_scarto(seat, scarto)) {
            replica_seguita();
            // The chat of this reply stays unread and unrecorded, since the discard is this poll's
            // step.
            co_return;
        }
        platform::log::write("non trovata tra le carte di " + mano_seat.name() +
                             "  la carta da scartare:" + scarto);
        // True comes back once the count of such replies reaches 3 and the match is ended. On the
        // first and second the poll goes on to the chat.
        if (replica_non_seguibile("carta da scartare non trovata: " + scarto)) co_return;
    }

    // The chat lines, by table position.
    if (r.chat != partita_online.previous_message) {
        if (const auto righe = online::righe_chat_quattro_giocatori(r.chat)) {
            struct parte {
                int indice;
                const std::string* posto;
                std::string* memoria;
            };
            stato_online& o = partita_online;
            // Part 2 first; the memories keep the names they have always had.
            const parte parti[] = {{1, &player2_position, &o.messaggio_nord_previous},
                                   {0, &player1_position, &o.messaggio_sud_previous},
                                   {2, &player3_position, &o.messaggio_ovest_previous},
                                   {3, &player4_position, &o.messaggio_est_previous}};
            for (const parte& p : parti) {
                const std::string& riga = (*righe)[static_cast<std::size_t>(p.indice)];
                // The chat text holds all four seats' lines, so one new line makes the whole text
                // differ. The memory of each seat keeps the three unchanged lines from being shown
                // again.
                if (riga.empty() || riga == *p.memoria) continue;
                mostra_riga_chat(riga, *p.posto);
                *p.memoria = riga;
            }
        }
        // Recorded even when the text could not be split into four lines, so the same text is not
        // tried again at the next poll.
        partita_online.previous_message = r.chat;
    }
    platform::log::write("mossa del giocatore: " + std::to_string(seat) + " è: " + r.combinazioni);
}
