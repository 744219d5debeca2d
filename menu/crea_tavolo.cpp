// A new 2-seat table: made on the device under a random number and
// registered with the game server, which keeps table names unique and
// answers the name the table got.
#include "lobby/tavolo_script.h"
#include "lobby/testo_server.h"
#include "menu/network_manager.h"
#include "online/server_gioco.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/random.h"

void NetworkManager::crea_tavolo() {
    const int numero = platform::random::range(1, 2000);
    platform::log::write("creo tavolo");
    if (tavolo_prfab == nullptr || panel_tavoli_da_gioco_content == nullptr) return;
    SceneObject& t = platform::instantiate(*tavolo_prfab, *panel_tavoli_da_gioco_content);
    t.set_name(std::to_string(numero));
    if (auto* ts = t.get_component<tavolo_script>()) ts->numero_tavolo = numero;
    start_routine(inserisci_tavolo(&t));
}

platform::Routine NetworkManager::inserisci_tavolo(platform::ObjectHandle tavolo_creato) {
    int numero = 0;
    if (SceneObject* t = tavolo_creato.get())
        if (auto* ts = t->get_component<tavolo_script>()) numero = ts->numero_tavolo;
    const std::string id = server_gioco::id_giocatore().value_or("");
    const std::string data = lobby::data_server();
    const platform::Form campi{
        {"author", id}, {"password_game", std::to_string(numero)}, {"date_game", data}};
    platform::log::write("form: author " + id + " date " + data);
    const platform::Pending<platform::HttpReply> richiesta =
        server_gioco::posta_modulo("createnotification4.php", campi);
    const platform::HttpReply risposta = co_await richiesta;
    if (!risposta.ok()) {
        platform::log::write(risposta.message);
        co_return;
    }
    platform::log::write("response inserisci tavolo:" + risposta.text());
    // Another device may have proposed the same number: the table is the one
    // the server names.
    const std::string prefisso = "created#";
    if (risposta.text().rfind(prefisso, 0) == 0) {
        const std::string nome = risposta.text().substr(prefisso.size());
        if (SceneObject* t = tavolo_creato.get(); t != nullptr && lobby::id_per_file(nome))
            t->set_name(nome);
    }
}
