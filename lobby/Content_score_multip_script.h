#pragma once
// The online results: the matches the game server holds for this player,
// kept on the device ("Scores_multi", only finished matches with their
// scores) and asked for again every 5 s while the list shows. One request
// is under way at a time.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
}

class Content_score_multip_script : public platform::Component {
  public:
    std::shared_ptr<const platform::SceneObject> prefab;
    platform::SceneObject* contentPanel = nullptr;
    // The stored text last read or written.
    std::string scoreString;
    // The player id, read when the list shows.
    std::string my_playerID;
    bool need_update = false;

    void displayscore_multiP();
    void update_score();
    platform::Routine GetScores();
    void delete_score();

  protected:
    void on_enabled() override;
    void on_disabled() override;

  private:
    platform::RoutineHandle richiesta_{};
};
