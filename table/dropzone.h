#pragma once
// The drop target of the local hand area and of the own meld area, and the
// handler of the own meld area's new-meld button. The two areas are told
// apart by their object names.
#include "platform/audio.h"
#include "platform/component.h"
#include "platform/input.h"
#include "platform/object.h"

class dropzone : public platform::Component, public platform::PointerHandler {
  public:
    platform::SceneObject* game = nullptr;
    platform::SceneObject* carte_mano_giocatore = nullptr;
    platform::AudioSource* sound = nullptr;  // set in the scene

    unsigned gestures() const override { return platform::gesture_drop; }
    void on_drop(platform::SceneObject& dragged, const platform::PointerInfo&) override;

    void btn_giocate_sud_nord_cliccked();

  protected:
    void on_created() override;

  private:
    void trova_oggetti();
};
