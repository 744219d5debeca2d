// The texts of the table scene's own labels and buttons, in the four
// languages; the scene builder adds them to the localisation table before it
// builds the table.
#include "platform/localisation.h"
#include "table/level1_parti.h"

namespace level1 {
namespace {

struct frase_scena {
    const char* nome;
    platform::PhraseTexts testi;
};

const frase_scena frasi[] = {
    {"tavolo_abbandona", {.it = "Abbandona", .en = "Leave", .es = "Abandonar", .pt = "Sair"}},
    {"tavolo_chat", {.it = "Chat", .en = "Chat", .es = "Chat", .pt = "Chat"}},
    {"tavolo_ordina", {.it = "Ordina", .en = "Sort", .es = "Ordenar", .pt = "Ordenar"}},
    {"tavolo_condividi",
     {.it = "Condividi", .en = "Share", .es = "Compartir", .pt = "Compartilhar"}},
    {"tavolo_rivincita", {.it = "Rivincita", .en = "Rematch", .es = "Revancha", .pt = "Revanche"}},
    {"tavolo_esci", {.it = "Esci", .en = "Exit", .es = "Salir", .pt = "Sair"}},
    {"tavolo_indietro", {.it = "Indietro", .en = "Back", .es = "Volver", .pt = "Voltar"}},
    {"tavolo_invia", {.it = "Invia", .en = "Send", .es = "Enviar", .pt = "Enviar"}},
    {"tavolo_scrivi_messaggio",
     {.it = "Scrivi un messaggio",
      .en = "Write a message",
      .es = "Escribe un mensaje",
      .pt = "Escreva uma mensagem"}},
    {"tavolo_obiettivo", {.it = "Obiettivo", .en = "Target", .es = "Meta", .pt = "Meta"}},
    {"tavolo_mazzo", {.it = "Mazzo", .en = "Stock", .es = "Mazo", .pt = "Monte"}},
    {"tavolo_punti", {.it = "Punti", .en = "Points", .es = "Puntos", .pt = "Pontos"}},
    // The local player's name while there is no profile.
    {"tavolo_tu", {.it = "Tu", .en = "You", .es = "Tú", .pt = "Você"}},
};

}  // namespace

void registra_frasi_scena(platform::Localisation& table) {
    for (const frase_scena& f : frasi) table.add_phrase(f.nome, f.testi);
}

}  // namespace level1
