#pragma once
// A card's tap switch and drag: a tap on a card of the local hand raises it
// (selects it for the next play) or lowers it again; a hand card can also be
// dragged onto a drop target (a table meld, the own meld area, the hand),
// whose drop handler decides what the drop does. While the component is
// disabled the card ignores taps and drags; the turn change switches it on
// and off.
#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/input.h"

class dragable : public platform::Component, public platform::PointerHandler {
  public:
    // The card is raised: selected for the next discard or meld.
    bool cliccked = false;

    unsigned gestures() const override;
    void on_tap(const platform::PointerInfo&) override;
    bool follows_pointer() const override { return true; }
    void on_drag_begin(const platform::PointerInfo&) override;
    void on_drag_end(const platform::PointerInfo&) override;

    void alza_carta();
    void abbassa_carta();
    // A drop handler that took the dragged card for a play says so: the card
    // then goes where the play takes it instead of back to its place.
    void presa_dal_gioco() { presa_ = true; }

  private:
    bool in_mano() const;
    platform::Vec2 partenza_;
    bool presa_ = false;
};
