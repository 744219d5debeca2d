// The score panel: opened with an empty sheet over the hidden player panels,
// its title, and its exit and back buttons.
#include <string>

#include "platform/button.h"
#include "platform/text.h"
#include "table/game_manager.h"

namespace {

// One listener per button, however often the panel opens.
void collega(GameManager::SceneObject* pannello, std::string_view nome,
             std::function<void()> handler) {
    if (pannello == nullptr) return;
    GameManager::SceneObject* o = pannello->find_child(nome);
    if (o == nullptr) return;
    if (auto* b = o->get_component<platform::Button>()) {
        b->remove_all_listeners();
        b->add_listener(std::move(handler));
    }
}

}  // namespace

void GameManager::apri_pannello_punteggio() {
    if (panel_punteggio != nullptr) panel_punteggio->set_active(true);
    if (punteggi_parziali_giocatore != nullptr) punteggi_parziali_giocatore->set_text("");
    collega(panel_punteggio, "esci_punteggio_btn", [this] { esci_gioco_da_punteggiPanel(); });
    collega(panel_punteggio, "indietro_punteggio_btn",
            [this] { indietro_gioco_da_punteggiPanel(); });
}

void GameManager::titolo_pannello_punteggio(const std::string& titolo) {
    if (panel_punteggio == nullptr || panel_punteggio->child_count() == 0) return;
    if (auto* t = panel_punteggio->child(0)->get_component<Text>()) t->set_text(titolo);
}
