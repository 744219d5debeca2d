#pragma once
// A card's tap switch: a tap on a card of the local hand raises it (selects
// it for the next play) or lowers it again. While the component is disabled
// the card ignores taps; the turn change switches it on and off.
#include "platform/component.h"
#include "platform/input.h"

class dragable : public platform::Component, public platform::PointerHandler {
  public:
    // The card is raised: selected for the next discard or meld.
    bool cliccked = false;

    unsigned gestures() const override { return platform::gesture_tap; }
    void on_tap(const platform::PointerInfo&) override;

    void alza_carta();
    void abbassa_carta();
};
