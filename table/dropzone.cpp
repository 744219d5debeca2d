#include "table/dropzone.h"

#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "table/game_manager.h"

void dropzone::on_created() {
    trova_oggetti();
}

void dropzone::trova_oggetti() {
    // The scene is built with the controller's object inactive and the hand
    // area after the meld area, so what is missing now is looked up again
    // at the first gesture.
    if (game == nullptr) game = scene()->find_with_tag("GameController");
    if (carte_mano_giocatore == nullptr)
        carte_mano_giocatore = scene()->find_with_tag("carte_mano_giocatore");
}

void dropzone::on_drop(platform::SceneObject&, const platform::PointerInfo&) {
    platform::log::write("on drop dropzone");
    trova_oggetti();
    if (GameManager::giocatore_attivo == 3) return;
    if (object().name() == "giocate_sud_nord") {
        if (sound != nullptr) sound->play();
    } else if (object().name() == "carte_mano_giocatore_tavolo") {
        platform::log::write("ritorno indietro ");
        if (GameManager* gm = game ? game->get_component<GameManager>() : nullptr)
            gm->reorder_carte_prova_funct();
    }
}

void dropzone::btn_giocate_sud_nord_cliccked() {
    trova_oggetti();
    GameManager* gm = game ? game->get_component<GameManager>() : nullptr;
    if (gm == nullptr || carte_mano_giocatore == nullptr) return;
    switch (gm->perche_la_giocata_aspetta(GameManager::giocata_locale::combinazione)) {
        case GameManager::attesa_giocata::non_di_turno:
            platform::log::write("giocatore non di turno");
            return;
        case GameManager::attesa_giocata::prima_della_pesca:
            platform::log::write("giocatore deve ancora pescare o raccogliere");
            gm->notifica_warning_info_funct(gm->devi_prima_pescare_raccogliere_str);
            return;
        case GameManager::attesa_giocata::nessuna:
            break;
        default:
            // Cards flying into or out of the hand: the group would take them.
            return;
    }
    std::vector<platform::SceneObject*> scelte = gm->carte_alzate();
    if (scelte.size() < 3) {
        platform::log::write("numero carte insuffficenti <3");
        return;
    }
    for (std::size_t i = 1; i < scelte.size(); ++i) scelte[i]->set_parent(*scelte[0], true);
    gm->ottobre22_muoviamo_carte_da_sud_a_giocate_sud_nord(*scelte[0], nullptr);
}
