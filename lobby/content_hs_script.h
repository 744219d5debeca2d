#pragma once
// The high-score table of the game server, asked for on request (the
// score panel's high-score button, the menu's high-score entry). Each
// request replaces the rows: only the reply of the latest one is listed.
#include <memory>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
}

class content_hs_script : public platform::Component {
  public:
    // A row: an object carrying Image_HS_script.
    std::shared_ptr<const platform::SceneObject> prefab;
    platform::SceneObject* contentPanel = nullptr;
    // Shown while a request is under way.
    platform::SceneObject* wait_banner = nullptr;
    // Load the table each time the list shows (the menu's high-score entry
    // and the return from a record).
    bool carica_quando_mostrato = false;

    void carica_punteggi();
    platform::Routine GetScores_ottobre22();

  protected:
    void on_enabled() override;

  private:
    platform::RoutineHandle webRequest{};
};
