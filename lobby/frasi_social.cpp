// The texts of the score lists, the friends and the messages.
#include "lobby/scena_social.h"
#include "platform/localisation.h"

namespace social {

void registra_frasi_social() {
    platform::Localisation& l = platform::localisation();
    l.add_phrase("punteggi_locali", {.it = "Su questo dispositivo",
                                     .en = "On this device",
                                     .es = "En este dispositivo",
                                     .pt = "Neste dispositivo"});
    l.add_phrase("punteggi_online",
                 {.it = "Online", .en = "Online", .es = "En línea", .pt = "Online"});
    l.add_phrase("punteggi_cancella",
                 {.it = "Cancella", .en = "Clear", .es = "Borrar", .pt = "Limpar"});
    l.add_phrase("punteggi_record",
                 {.it = "Classifica", .en = "High scores", .es = "Clasificación", .pt = "Ranking"});
    l.add_phrase("attendere",
                 {.it = "Caricamento…", .en = "Loading…", .es = "Cargando…", .pt = "Carregando…"});
}

}  // namespace social
