#pragma once
// The lobby panel of the menu scene, built in code: its choices, the table
// list, the buttons and the templates of the 2- and 4-seat table objects.
#include <memory>

#include "platform/object.h"

class multiplayerPanel_script;

namespace lobby {

// The panel "MultiPlayerPanel" (hidden) as a child of the menu's root, with
// its multiplayerPanel_script. The caller sets the references to the other
// panels (profile, invitations) and binds the invite buttons.
multiplayerPanel_script& costruisci_lobby(platform::SceneObject& root);

// The template of a table object of 2 or 4 seats.
std::unique_ptr<platform::SceneObject> modello_tavolo(int posti);

}  // namespace lobby
