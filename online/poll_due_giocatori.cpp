// The opponent poll of a 2-player match: every 3 s of the opponent's turn
// this device asks controlla_gioco_avversario.php what nord has done and
// replays one step per poll on nord's side of the table: the draw, then the
// changed melds, then the discard, then nord's chat line. The replayed
// discard's landing passes the turn back to the local player.
#include <string>

#include "common/stringa_combinazioni.h"
#include "online/risposta_avversario.h"
#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "table/game_manager.h"

void GameManager::controlla_carte_avversario() {
    if (!partita_puo_iniziare) return;
    // One question at a time: a reply slower than the period would
    // otherwise be overtaken by the next one.
    if (partita_online.poll_in_attesa) {
        platform::log::write("controlla_carte_avversario: risposta precedente in attesa");
        return;
    }
    start_routine(controlla_carte_avversario_cour());
}

platform::Routine GameManager::controlla_carte_avversario_cour() {
    const int mano = smazzata;
    const std::string myid = server_gioco::id_giocatore().value_or("");
    platform::log::write(
        "controlla_carte_avversario_cour giocatore_attivo: " + std::to_string(giocatore_attivo) +
        " giocatori: " + std::to_string(numero_di_giocatori_totali) + " myid: " + myid);
    const platform::Form campi{
        {"password_game", password_game}, {"myid", myid}, {"numero_giocatori", "2"}};
    partita_online.poll_in_attesa = true;
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("controlla_gioco_avversario.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    partita_online.poll_in_attesa = false;
    if (!risposta.ok()) {
        platform::log::write("errore nel controlla_gioco_avversario " + risposta.message);
        co_return;
    }
    platform::log::write("mossa avversario tot:" + risposta.text());
    // A reply about a hand that has ended since it was asked for.
    if (mano != smazzata) co_return;

    const online::risposta_avversario r = online::leggi_risposta_due_giocatori(risposta.text());
    switch (r.tipo) {
        case online::tipo_risposta::vuota:
        case online::tipo_risposta::malformata:
            co_return;
        case online::tipo_risposta::abbandono:
            platform::log::write("abbandono del gioco");
            cancel("controlla_carte_avversario");
            start_routine(esci_gioco(frase("avversario_abbandonato_gioco")));
            start_routine(game_over(password_game));
            co_return;
        case online::tipo_risposta::mosse:
            break;
    }
    platform::log::write("mazzo_scarti:" + r.pesca);

    if (in_corso.smazzata_terminata) {
        platform::log::write("couroutine bloccata perchè smazzata_terminata");
        co_return;
    }
    if (in_corso.controlla_carte_avversario4_bloccato) {
        platform::log::write("couroutine bloccata da controlla_carte_avversario_bloccato");
        co_return;
    }
    if (pozzetti.pozzetto_in_movimento) {
        platform::log::write("couroutine bloccata da pozzetto_in_movimento");
        co_return;
    }
    if (giocatore_attivo == 1) {
        platform::log::write("couroutine bloccata da giocatore attivo 1");
        co_return;
    }

    // The draw.
    if (!r.pesca.empty()) {
        if ((r.pesca == "1" || r.pesca == "2") && !in_corso.pescato_carta) {
            in_corso.pescato_carta = true;
            rinnova_tempo_remoto();
            co_await replica_pesca(3, r.pesca == "1" ? 1 : 2);
            if (mano != smazzata) co_return;
        }
        rimoduliamo_spazio_carte_nord();
    }

    // The melds.
    if (r.combinazioni.empty()) {
        platform::log::write("nessuna nuova mossa");
    } else if (r.combinazioni == "timeout") {
        platform::log::write("l'avversario ha impiegato troppo tempo");
        gameover(3);
        cancel("controlla_carte_avversario");
        co_return;
    } else if (!in_corso.carta_pescata_da_nord) {
        platform::log::write("ottobre22 nord non ha ancora finito di pescare");
        co_return;
    } else if (r.combinazioni != in_corso.liste_precedente) {
        const std::vector<std::string> liste = common::dividi_combinazioni(r.combinazioni);
        const std::size_t sul_tavolo = scena.giocate_est_ovest.child_count();
        if (!common::leggi_stringa_combinazioni(r.combinazioni)) {
            replica_non_seguibile("stringa delle combinazioni non valida: " + r.combinazioni);
            co_return;
        }
        if (liste.size() < sul_tavolo ||
            liste.size() < common::dividi_combinazioni(in_corso.liste_precedente).size()) {
            replica_non_seguibile("meno combinazioni di quelle sul tavolo: " + r.combinazioni);
            co_return;
        }
        replica_seguita();
        rinnova_tempo_remoto();
        const std::string precedente = in_corso.liste_precedente;
        in_corso.liste_precedente = r.combinazioni;
        start_routine(ottobre22_integriamo_o_instanziamo_lista(
            liste, precedente,
            [this](SceneObject& lista) { callback_carte_arrivate_su_giochi(lista); }));
        co_return;
    } else {
        platform::log::write("ottobre22lista nessuna novità");
    }

    // The discard.
    if (online::scarto_da_replicare(r.scarto) && in_corso.carta_pescata_da_nord) {
        platform::log::write("carta_scartata_da_nord_2:" + r.scarto);
        if (replica_scarto(3, r.scarto))
            replica_seguita();
        else if (replica_non_seguibile("carta da scartare non trovata: " + r.scarto))
            co_return;
    }

    // The chat line.
    if (r.chat != partita_online.previous_message) {
        // Any line is only what the opponent typed, "abbandonogioco" too: a
        // player who leaves is told by the server's own "abbandono" reply,
        // never by a chat line that anyone could write.
        if (const auto riga = online::riga_chat_due_giocatori(r.chat)) {
            if (!riga->empty() && *riga != partita_online.messaggio_nord_previous) {
                mostra_riga_chat(*riga, "nord");
                partita_online.messaggio_nord_previous = *riga;
            }
        }
        partita_online.previous_message = r.chat;
    }
}
