/*
 * Registers a "menu_scene" with a single object, whose component starts a match against the
 * computer, so loading the scene is enough to begin play.
 */
#include "menu/scena_menu_provvisoria.h"

#include "menu/avvio_partita.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace menu {
namespace {

class nuova_partita_all_avvio : public platform::Component {
  protected:
    void on_start() override {
        platform::log::write("menu: a new match against the computer");
        avvia_partita_contro_computer();
    }
};

}  // namespace

void registra_scena_menu_provvisoria(platform::Engine& engine) {
    // Building the scene only adds the component; the match waits for on_start.
    engine.register_scene("menu_scene", [](platform::Scene& scene) {
        scene.create("NetworkManager").add_component<nuova_partita_all_avvio>();
    });
}

}  // namespace menu
