#include "online/frasi_online.h"

#include "platform/localisation.h"

namespace online {

void registra_frasi_online(platform::Localisation& table) {
    // The match ends when this table and the server's no longer agree.
    table.add_phrase("partita_fuori_sincrono",
                     {.it = "La partita non è più allineata con gli altri giocatori",
                      .en = "The game is out of step with the other players",
                      .es = "La partida ya no está sincronizada con los otros jugadores",
                      .pt = "A partida não está mais sincronizada com os outros jogadores"});
}

}  // namespace online
