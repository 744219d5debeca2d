// The texts of the invitations panel and the challenge confirmation; the
// waiting and acceptance texts of the rows are the menu's phrases.
#include "lobby/frasi_inviti.h"

#include "platform/localisation.h"

namespace lobby {

// Each phrase is stored under a plain string key, and the code that shows it repeats the same
// literal. The compiler can't check the pair, so a key renamed here must be renamed where it is
// looked up too, for example in the collega methods of the invitation rows.
void registra_frasi_inviti() {
    // A reference, so the phrases go into the table that the rows' code reads through the same
    // call, not into a local copy.
    platform::Localisation& l = platform::localisation();
    l.add_phrase("inviti_ricevuti", {.it = "Sfide per te",
                                     .en = "Challenges for you",
                                     .es = "Desafíos para ti",
                                     .pt = "Desafios para você"});
    l.add_phrase("inviti_inviati", {.it = "I tuoi inviti",
                                    .en = "Your invitations",
                                    .es = "Tus invitaciones",
                                    .pt = "Seus convites"});
    l.add_phrase("inviti_attesa", {.it = "Cerco i tuoi inviti…",
                                   .en = "Looking for your invitations…",
                                   .es = "Buscando tus invitaciones…",
                                   .pt = "Procurando seus convites…"});
    l.add_phrase("invito_accetta",
                 {.it = "Accetta", .en = "Accept", .es = "Aceptar", .pt = "Aceitar"});
    l.add_phrase("invito_rifiuta",
                 {.it = "Rifiuta", .en = "Decline", .es = "Rechazar", .pt = "Recusar"});
    // The label of child 1 in a sent row; a received row has invito_accetta at that same child
    // index.
    l.add_phrase("invito_ritira",
                 {.it = "Ritira", .en = "Withdraw", .es = "Retirar", .pt = "Retirar"});
    l.add_phrase(
        "invito_nuova_partita",
        {.it = "Nuova partita", .en = "New match", .es = "Nueva partida", .pt = "Nova partida"});
    // Passed to fallita when the acceptance request gets no good reply, so it is shown whatever
    // made that request fail.
    l.add_phrase("invito_non_disponibile", {.it = "Questo invito non è più disponibile",
                                            .en = "This invitation is no longer available",
                                            .es = "Esta invitación ya no está disponible",
                                            .pt = "Este convite não está mais disponível"});
    l.add_phrase("invito_sfida",
                 {.it = "Sfida", .en = "Challenge", .es = "Desafiar", .pt = "Desafiar"});
}

}  // namespace lobby
