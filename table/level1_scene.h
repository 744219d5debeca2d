#pragma once
// The table scene "level1", built in code. Its objects are found through the
// controller's fields (GameManager, on the object tagged "GameController"),
// by name (scene lookups; names are those the game code uses) or by tag.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace level1 {

inline constexpr const char* nome_scena = "level1";

// Registers the builder under "level1" with the engine's scene registry.
void registra_scena(platform::Engine& engine);
void costruisci_scena(platform::Scene& scene);

// Owns the scene's detached templates (cards, meld panels, bubbles); lives on
// the controller's object so the templates die with the scene.
class modelli_scena : public platform::Component {
  public:
    modelli_scena() = default;
    modelli_scena(const modelli_scena&) = delete;
    platform::SceneObject& tieni(std::unique_ptr<platform::SceneObject> modello);

  private:
    std::vector<std::unique_ptr<platform::SceneObject>> modelli_;
};

}  // namespace level1
