#pragma once
// The tap and drop target of one table meld panel, with the meld's burraco
// class. Every card of a laid meld forwards its taps here.
#include "platform/component.h"
#include "platform/input.h"
#include "platform/object.h"

class GameManager;

class dropzone_lista : public platform::Component, public platform::PointerHandler {
  public:
    GameManager* game = nullptr;
    // At most one is set (the meld's burraco class).
    bool burraco_pulito = false;
    bool burraco_semipulito = false;
    bool burraco_sporco = false;

    unsigned gestures() const override { return platform::gesture_drop; }
    void on_drop(platform::SceneObject& dragged, const platform::PointerInfo&) override;

    // Listener of the panel's button.
    void gestisci_carte_nella_lista_btn_cliccked();

  protected:
    void on_created() override;

  private:
    void trova_game();
};
