#pragma once
// What the online synchronisation keeps for a whole match beside the hand's
// state: the chat memories of the polls, the notices' queue, the error kinds
// already reported, the replies the table could not follow and the pause
// handler's times. The hand's own online flags (the draws replayed, the poll
// block, the discard waiting for the server) live in stato_smazzata.
#include <memory>
#include <set>
#include <string>

struct stato_online {
    // The chat field last handled, and the last line shown from each table
    // position's part (2 players: nord's alone).
    std::string previous_message;
    std::string messaggio_nord_previous, messaggio_sud_previous, messaggio_ovest_previous,
        messaggio_est_previous;

    // A poll's request is on its way: the next tick waits for it.
    bool poll_in_attesa = false;

    // The move notices go out one at a time, in the order they were made,
    // so that the server never sees a discard before the draw of its turn.
    // A notice waits for its ticket; the count outlives the controller, so a
    // notice that ends with the scene frees its place safely.
    struct coda_notifiche {
        int emessi = 0;
        int serviti = 0;
        std::set<int> lasciati;  // places given back before their turn came
    };
    std::shared_ptr<coda_notifiche> coda = std::make_shared<coda_notifiche>();

    // The error reports already sent in this match, by their azione.
    std::set<std::string> errori_segnalati;

    // Consecutive polls whose reply the table could not follow (a card to
    // replay that is not there, a meld string the table cannot have), and
    // the reason of the last one. A few in a row end the match.
    int repliche_non_seguibili = 0;
    std::string ultima_replica_non_seguibile;

    // The score post answered that the score entered the high-score table:
    // the way out then opens the high scores.
    bool record = false;

    // The pause handler: real time at the last pause, length of the last one.
    float lastInterval = 0;
    float tempo_da_recuperare = 0;
};
