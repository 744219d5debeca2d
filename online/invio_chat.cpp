// The online send of a chat line: the chat notice to the game server through
// notifica_mossa_al_server.php, from which the other devices read the line
// with their opponent poll. The line shows at once in the local player's
// bubble; the panel hides while the notice travels and closes once the
// server has answered, or shows again, with the line still in its entry, when
// the post failed.
#include <string>
#include <string_view>

#include "online/server_gioco.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text_entry.h"
#include "table/chatpanel_script.h"
#include "table/game_manager.h"

namespace {

constexpr std::string_view script_chat = "notifica_mossa_al_server.php";

}  // namespace

platform::Routine chatpanel_script::Sendmessage(std::string message) {
    // The panel may be gone with its scene before the reply comes.
    const platform::ObjectHandle pannello(&object());
    object().rect().local_scale = {0, 0};
    // Hidden, the entry takes no typing and no Enter that would send again.
    if (inputfield_tmp != nullptr) inputfield_tmp->unfocus();

    platform::Form campi;
    campi.push_back({"myid", server_gioco::id_giocatore().value_or("")});
    campi.push_back({"message_control", "1"});
    campi.push_back({"message", message});
    campi.push_back({"numero_giocatori", std::to_string(GameManager::numero_di_giocatori_totali)});
    campi.push_back({"password_game", GameManager::password_game});
    platform::log::write("send messaggio:" + message +
                         " a web: " + server_gioco::indirizzo(script_chat));
    if (GameManager* gm = game != nullptr ? game->get_component<GameManager>() : nullptr)
        gm->appare_messaggio(0, message, "giocatore");

    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo(script_chat, campi);
    const platform::HttpReply risposta = co_await richiesta;
    platform::SceneObject* p = pannello.get();
    if (p == nullptr) co_return;
    if (!risposta.ok()) {
        platform::log::write("send messaggio errore: " + risposta.message);
        p->rect().local_scale = {1, 1};
        // Shown again with the line still in it, ready to be sent again.
        if (inputfield_tmp != nullptr) inputfield_tmp->focus();
        co_return;
    }
    platform::log::write("response1 GetallNotification:" + risposta.text());
    chiudi();
    p->rect().local_scale = {1, 1};
}
