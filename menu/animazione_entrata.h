#pragma once
// The entrance animations of both scenes, chosen by the name of the object
// shown (and, for the avatar composer's buttons and pictures, by its
// parent's name "avatar_creator"). Names are compared exactly and in the
// order of the table in animazione_entrata.cpp; an object whose name matches
// no row does not animate.
//
// Nobody adds the component by hand: once registra_animazioni_entrata() has
// run (the menu scene's builder calls it), every object of either scene
// whose name has an entrance gets the component when it is first shown and
// plays its entrance each time it is shown, whoever built it and whenever
// (platform/shown.h). A process reset drops the registration.
#include <string_view>

#include "platform/component.h"
#include "platform/easing.h"

namespace platform {
class SceneObject;
}

class animazione_entrata : public platform::Component {
  public:
    // A curve kind that nothing reads.
    platform::Ease type = platform::Ease::linear;

    // Puts the object at the entrance's first values and starts its tweens.
    void riproduci();
    // The end of the daily-coins pop-up's entrance: after 2 s it slides
    // down off the screen again.
    void completed();
};

namespace menu {

// The object has an entrance animation.
bool ha_animazione_entrata(const platform::SceneObject& oggetto);
void registra_animazioni_entrata();

}  // namespace menu
