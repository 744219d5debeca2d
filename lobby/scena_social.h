#pragma once
// The menu's panels of the score lists, the friends and the private
// messages, built in code into the menu scene. Each returns its panel
// (hidden), a child of the menu's root.
#include "platform/object.h"

namespace social {

// The high-score panel "HSpanel": it loads the table each time it shows.
platform::SceneObject& costruisci_record(platform::SceneObject& root);
// The score panel "scorepanel": the local history and the online results,
// one shown at a time, with the clear and high-score buttons.
platform::SceneObject& costruisci_punteggi(platform::SceneObject& root,
                                           platform::SceneObject& pannello_record);

// The phrases of these panels, in the four languages.
void registra_frasi_social();

}  // namespace social
