#pragma once
// A card object's identity: its name (a card code) parsed into value, suit
// and colour in the first frame after the object is made, and the flag that
// says whether the card shows its face. Game code turns a card over by
// writing faceUp; the picture follows in the next frame (updateSprite_vek).
#include <string>

#include "platform/component.h"

class selectable_vek : public platform::Component {
  public:
    bool top = false;
    std::string suit;
    int value = 0;  // 0 until the name is parsed
    std::string colore;
    int row = 0;
    bool faceUp = false;
    bool inDeckPile = false;
    std::string valueString;

  protected:
    void on_start() override;
};
