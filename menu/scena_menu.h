#pragma once
// The menu scene "menu_scene", built in code: the background, the main menu,
// the first-run introduction, the settings panel, the notification warning
// and the panels of the lobby, the profile, the invitations, the friends, the
// messages, the score lists, the rules and the privacy notice. Its
// controller is the NetworkManager on the object "NetworkManager".
#include <string>

#include "platform/engine.h"
#include "platform/scene.h"

namespace menu {

inline constexpr const char* nome_scena = "menu_scene";

// Registers the builder under "menu_scene".
void registra_scena(platform::Engine& engine);
void costruisci_scena(platform::Scene& scene);

// The game server's base path: BURRACO_SERVER_BASE when set, else the
// stored "server_path", else the local server's default address; without a
// trailing "/".
std::string percorso_server();

}  // namespace menu
