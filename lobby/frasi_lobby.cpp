// The lobby's own texts: its labels and buttons and the launch's warnings.
// The seat notices and the variant names are the menu's phrases.
#include "lobby/multiplayerPanel_script.h"
#include "platform/localisation.h"

// A member of the panel script that touches none of its fields: its whole effect is on the
// localisation table. The languages are named in the order it, en, es, pt, and C++ accepts
// designated initialisers only in the order the fields are declared, so a new phrase must keep
// that order.
void multiplayerPanel_script::registra_frasi_lobby() {
    platform::Localisation& l = platform::localisation();
    // The two table sizes have whole phrases of their own rather than one phrase with a number put
    // in, because the number's place changes: it leads in English and ends the phrase in the other
    // three languages.
    l.add_phrase(
        "lobby_tavoli_2",
        {.it = "Tavoli da 2", .en = "2-player tables", .es = "Mesas de 2", .pt = "Mesas de 2"});
    l.add_phrase(
        "lobby_tavoli_4",
        {.it = "Tavoli da 4", .en = "4-player tables", .es = "Mesas de 4", .pt = "Mesas de 4"});
    l.add_phrase("lobby_obiettivo",
                 {.it = "Punteggio", .en = "Target", .es = "Puntuación", .pt = "Pontuação"});
    l.add_phrase("lobby_variante",
                 {.it = "Variante", .en = "Variant", .es = "Variante", .pt = "Variante"});
    l.add_phrase("lobby_stanza", {.it = "Stanza", .en = "Room", .es = "Sala", .pt = "Sala"});
    l.add_phrase("lobby_a_caso", {.it = "Avversario a caso",
                                  .en = "Random opponent",
                                  .es = "Rival al azar",
                                  .pt = "Adversário aleatório"});
    l.add_phrase("lobby_computer", {.it = "Contro il computer",
                                    .en = "Against the computer",
                                    .es = "Contra el ordenador",
                                    .pt = "Contra o computador"});
    l.add_phrase("lobby_invita",
                 {.it = "Invita", .en = "Invite", .es = "Invitar", .pt = "Convidar"});
    l.add_phrase("lobby_nuovo_tavolo",
                 {.it = "Nuovo tavolo", .en = "New table", .es = "Nueva mesa", .pt = "Nova mesa"});
    l.add_phrase("lobby_scegli_posto", {.it = "Tocca una sedia libera per sederti",
                                        .en = "Tap a free chair to sit down",
                                        .es = "Toca una silla libre para sentarte",
                                        .pt = "Toque numa cadeira livre para se sentar"});
    // Used outside the lobby panel as well: generate_deck in the received invitations shows it
    // when lobby::mazzo_accettato refuses the deck, so a reply did come.
    l.add_phrase("mazzo_non_valido",
                 {.it = "Il mazzo ricevuto non è valido: la partita non parte",
                  .en = "The deck received is not valid: the match won't start",
                  .es = "La baraja recibida no es válida: la partida no empieza",
                  .pt = "O baralho recebido não é válido: a partida não começa"});
    // Kept apart from mazzo_non_valido: generate_deck shows this one when its three requests have
    // all failed, so there was no deck text to check.
    l.add_phrase("mazzo_non_arrivato", {.it = "Il mazzo non è arrivato dal server: riprova",
                                        .en = "The deck did not come from the server: try again",
                                        .es = "La baraja no llegó del servidor: inténtalo de nuevo",
                                        .pt = "O baralho não chegou do servidor: tente novamente"});
}
