#pragma once
// A card object's pictures: the face and the back are chosen once, when the
// card starts, from its name; every frame shows one of them by the card's
// faceUp flag.
#include "platform/component.h"
#include "platform/picture.h"

class GameManager;
class selectable_vek;
namespace platform {
class Image;
}

class updateSprite_vek : public platform::Component {
  public:
    platform::PictureRef cardFace;
    platform::PictureRef cardBack_red;    // set in the template
    platform::PictureRef cardBack_black;  // set in the template
    platform::PictureRef cardBack;
    platform::Image* spriteRenderer = nullptr;
    selectable_vek* selectable = nullptr;
    GameManager* gamem = nullptr;

  protected:
    void on_start() override;
    void on_update() override;
    double next_update_due(double now) const override;
};
