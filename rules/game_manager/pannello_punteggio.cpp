// The score panel: opened with an empty sheet over the hidden player panels,
// its title, and its exit and back buttons.
#include <string>

#include "platform/button.h"
#include "platform/text.h"
#include "table/game_manager.h"

namespace {

// One listener per button, however often the panel opens.
void collega(GameManager::SceneObject& pannello, std::string_view nome,
             std::function<void()> handler) {
    GameManager::SceneObject* o = pannello.find_child(nome);
    if (o == nullptr) return;
    if (auto* b = o->get_component<platform::Button>()) {
        b->remove_all_listeners();
        b->add_listener(std::move(handler));
    }
}

}  // namespace

void GameManager::apri_pannello_punteggio() {
    scena.panel_punteggio.set_active(true);
    scena.punteggi_parziali_giocatore.set_text("");
    collega(scena.panel_punteggio, "esci_punteggio_btn", [this] { esci_gioco_da_punteggiPanel(); });
    collega(scena.panel_punteggio, "indietro_punteggio_btn",
            [this] { indietro_gioco_da_punteggiPanel(); });
}

void GameManager::titolo_pannello_punteggio(const std::string& titolo) {
    if (scena.panel_punteggio.child_count() == 0) return;
    if (auto* t = scena.panel_punteggio.child(0)->get_component<Text>()) t->set_text(titolo);
}
