// The texts of the score lists, the friends and the messages.
#include "lobby/scena_social.h"
#include "platform/localisation.h"

namespace social {

// The keys share one table with the lobby's and the invitations' phrases, so a new key must differ
// from theirs as well; prefixes such as punteggi_ and amici_ help with that.
void registra_frasi_social() {
    platform::Localisation& l = platform::localisation();
    l.add_phrase("punteggi_locali", {.it = "Su questo dispositivo",
                                     .en = "On this device",
                                     .es = "En este dispositivo",
                                     .pt = "Neste dispositivo"});
    // Given in all four languages although three read the same, since each entry in this function
    // fills all four fields.
    l.add_phrase("punteggi_online",
                 {.it = "Online", .en = "Online", .es = "En línea", .pt = "Online"});
    l.add_phrase("punteggi_cancella",
                 {.it = "Cancella", .en = "Clear", .es = "Borrar", .pt = "Limpar"});
    l.add_phrase("punteggi_record",
                 {.it = "Classifica", .en = "High scores", .es = "Clasificación", .pt = "Ranking"});
    // The one key here without a subject prefix: its text names no list, friend or message, so it
    // fits any wait.
    l.add_phrase("attendere",
                 {.it = "Caricamento…", .en = "Loading…", .es = "Cargando…", .pt = "Carregando…"});
    l.add_phrase("amici_cerca", {.it = "Cerca un giocatore",
                                 .en = "Search for a player",
                                 .es = "Busca un jugador",
                                 .pt = "Procure um jogador"});
    // The key is only two letters longer than amici_salva below. This one is a noun for the
    // friends, that one an action; mixing them up compiles without complaint and shows the wrong
    // text.
    l.add_phrase("amici_salvati", {.it = "Amici", .en = "Friends", .es = "Amigos", .pt = "Amigos"});
    l.add_phrase("amici_avviso_notifiche",
                 {.it = "Attiva le notifiche per ricevere sfide e messaggi",
                  .en = "Turn notifications on to receive challenges and messages",
                  .es = "Activa las notificaciones para recibir desafíos y mensajes",
                  .pt = "Ative as notificações para receber desafios e mensagens"});
    l.add_phrase("amici_salva", {.it = "Salva tra gli amici",
                                 .en = "Save as a friend",
                                 .es = "Guardar como amigo",
                                 .pt = "Salvar como amigo"});
    l.add_phrase("amici_elimina",
                 {.it = "Elimina", .en = "Delete", .es = "Eliminar", .pt = "Excluir"});
    // A full phrase instead of amici_elimina with a word added, so each language keeps its own
    // wording for deleting all.
    l.add_phrase(
        "amici_elimina_tutti",
        {.it = "Elimina tutti", .en = "Delete all", .es = "Eliminar todos", .pt = "Excluir todos"});
    l.add_phrase("amici_chiudi", {.it = "Chiudi", .en = "Close", .es = "Cerrar", .pt = "Fechar"});
    l.add_phrase("messaggi_scrivi",
                 {.it = "Scrivi", .en = "Write", .es = "Escribir", .pt = "Escrever"});
    l.add_phrase("messaggi_invia", {.it = "Invia", .en = "Send", .es = "Enviar", .pt = "Enviar"});
    l.add_phrase("messaggi_nuovo", {.it = "Nuovo messaggio",
                                    .en = "New message",
                                    .es = "Nuevo mensaje",
                                    .pt = "Nova mensagem"});
    l.add_phrase("messaggi_segnaposto", {.it = "Scrivi il tuo messaggio",
                                         .en = "Write your message",
                                         .es = "Escribe tu mensaje",
                                         .pt = "Escreva sua mensagem"});
    // The singular messaggio_ marks the outcome of one message, while the messaggi_ keys hold the
    // texts used around writing it.
    l.add_phrase("messaggio_inviato", {.it = "Messaggio inviato",
                                       .en = "Message sent",
                                       .es = "Mensaje enviado",
                                       .pt = "Mensagem enviada"});
    // Says two things: the message is stored, and its delivery did not succeed. A text that spoke
    // only of a failure would let the player think the message was lost.
    l.add_phrase("messaggio_non_consegnato",
                 {.it = "Messaggio salvato ma non consegnato: riprova più tardi",
                  .en = "Message saved but not delivered: try again later",
                  .es = "Mensaje guardado pero no entregado: inténtalo más tarde",
                  .pt = "Mensagem salva mas não entregue: tente mais tarde"});
}

}  // namespace social
