/*
 * Prepares the data that GameManager hands to the table and loads the table scene, with two
 * helpers for the invitation rows. The order matters: variante_invito sets the variant against
 * which mazzo_accettato checks the deck, and carica_tavolo belongs after a deck has been accepted.
 */
#include "lobby/avvio_invito.h"

#include "common/mazzo.h"
#include "menu/elementi_menu.h"
#include "menu/network_manager.h"
#include "online/server_gioco.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/object.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

namespace lobby {

void variante_invito(const std::string& campo) {
    if (campo == "1") GameManager::burracoreale = false;
    if (campo == "2") GameManager::burracoreale = true;
}

// Without a NetworkManager instance the timer's own static value is used.
int tempo_turno_menu() {
    return NetworkManager::instance != nullptr ? NetworkManager::instance->max_time
                                               : timer_game_script::max_time;
}

// The deck is judged by the variant set at this moment. A refused one leaves
// GameManager::deck_string as it was, so the caller must stop on false.
bool mazzo_accettato(const std::string& risposta) {
    const std::vector<std::string> mazzo = common::dividi_deck_string(risposta);
    if (!common::e_permutazione_del_mazzo(mazzo, GameManager::burracoreale)) {
        platform::log::write("mazzo non valido per la variante (" + std::to_string(mazzo.size()) +
                             " carte): la partita non parte");
        return false;
    }
    GameManager::deck_string = risposta;
    return true;
}

void carica_tavolo() {
    if (platform::Engine* e = platform::Engine::current()) {
        e->load_scene("level1");
    } else {
        platform::log::write("no engine to load level1");
    }
}

// Adds the phrase component if the label has none, else reuses it, so a repeated call only changes
// the key; aggiorna follows once the key is set.
void etichetta_riga(platform::SceneObject& bottone, const char* chiave) {
    platform::SceneObject* t = bottone.find_child("Text");
    if (t == nullptr) return;
    // The label's own phrase component is not copied with the row.
    auto* l = t->get_component<menu::ui::testo_localizzato>();
    if (l == nullptr) l = &t->add_component<menu::ui::testo_localizzato>();
    l->chiave = chiave;
    l->aggiorna();
}

void cancella_invito(const std::string& password) {
    const std::string id = server_gioco::id_giocatore().value_or("");
    platform::log::write("author in post:" + id);
    // The reply is not waited for: dropping it leaves the request on its way.
    (void)server_gioco::posta_modulo("deletenotification.php",
                                     {{"author", id}, {"password_game", password}});
}

}  // namespace lobby
