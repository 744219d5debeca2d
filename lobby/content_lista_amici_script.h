#pragma once
// The friends saved on the device ("list_friends"), listed each time the
// list shows; its rows sit under an object named "Content_lista_amici" and
// challenge the friend on a tap.
#include <memory>

#include "platform/component.h"

namespace platform {
class SceneObject;
}

class content_lista_amici_script : public platform::Component {
  public:
    std::shared_ptr<const platform::SceneObject> prefab;
    platform::SceneObject* contentPanel = nullptr;

    void carica_amici();
    // Deletes every saved friend shown.
    void cancella_tutto();

  protected:
    void on_enabled() override { carica_amici(); }
};
