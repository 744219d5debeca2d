// The online send of a chat line, as far as the table has it: the line shows
// at once in the local player's bubble and the panel closes. The chat notice
// to the game server is still to come here; nothing is posted.
#include <string>

#include "platform/log.h"
#include "table/chatpanel_script.h"
#include "table/game_manager.h"

platform::Routine chatpanel_script::Sendmessage(std::string message) {
    platform::log::write("send messaggio:" + message + " a web: (non ancora inviato)");
    if (GameManager* gm = game != nullptr ? game->get_component<GameManager>() : nullptr)
        gm->appare_messaggio(0, message, "giocatore");
    chiudi();
    co_return;
}
