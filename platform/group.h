#pragma once
// Group transparency: an alpha that multiplies down the object's subtree,
// and switches for the subtree's pointer input.
#include "platform/component.h"

namespace platform {

class GroupTransparency : public Component {
  public:
    float alpha = 1;
    // False: nothing in the subtree is hit by the pointer.
    bool blocks_raycasts = true;
    // False: buttons and toggles in the subtree ignore taps.
    bool interactable = true;
};

}  // namespace platform
