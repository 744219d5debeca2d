#pragma once
// The local history: the matches finished on this device, newest first, as
// the table kept them in the settings store ("Scores"). It sits on the
// object that receives the rows and lists the history each time its panel
// shows. The panel's clear button empties the history; its high-score
// button opens the high-score panel and loads the table.
#include <memory>

#include "platform/component.h"

namespace platform {
class SceneObject;
}

class Content_score_script : public platform::Component {
  public:
    // A row: an object carrying Image_score_script.
    std::shared_ptr<const platform::SceneObject> prefab;
    platform::SceneObject* contentPanel = nullptr;
    // The high-score panel, with a content_hs_script on it or below it.
    platform::SceneObject* Panel_hs_score = nullptr;

    void RefreshDisplay();
    void delete_score();
    void on_hs_btn_click();

  protected:
    void on_enabled() override { RefreshDisplay(); }
};
