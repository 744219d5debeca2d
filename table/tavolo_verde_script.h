#pragma once
// Sits on the table's play area and tells the controller when that area
// changes size (a rotation or a window resize), so the table re-lays itself;
// also once at the start, for the screen the table opens on.
#include "platform/component.h"
#include "platform/object.h"

class tavolo_verde_script : public platform::Component {
  public:
    platform::SceneObject* game = nullptr;  // the object that carries GameManager

  protected:
    void on_start() override;
    void on_rect_size_changed() override;
};
