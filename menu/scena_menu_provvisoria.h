#pragma once
// Until the menu scene is built, "menu_scene" is a bare scene that deals a new
// match against the computer as soon as it starts, so every way back from the
// table (abandon, score panel, time-out) leads to the next match.
#include "platform/engine.h"

namespace menu {

void registra_scena_menu_provvisoria(platform::Engine& engine);

}  // namespace menu
