/*
 * Defines the lobby's static choices and registers a reset hook that writes the same start values
 * again. Each value thus stands in two places, such as 1000 for stanza_da_gioco, and the two must
 * change together.
 */
#include "lobby/scelte_lobby.h"

#include "platform/reset.h"

std::string multiplayerPanel_script::server_path;
std::optional<std::string> multiplayerPanel_script::tavolo_scelto_passw;
int multiplayerPanel_script::posizione_scelta_al_tavolo = 0;
int multiplayerPanel_script::punteggio_obbiettivo = 0;
int multiplayerPanel_script::variante_gioco = 0;
platform::ListenerList<> multiplayerPanel_script::seduta_avvenuta;
platform::ListenerList<> multiplayerPanel_script::seduta_rimossa;
int confirm_play_script::stanza_da_gioco = 1000;

namespace {
// The initialiser runs for its side effect, registering the hook during static initialisation; the
// constant is never read.
[[maybe_unused]] const bool scelte_iniziali = [] {
    platform::register_reset_hook("scelte_lobby", [] {
        multiplayerPanel_script::server_path.clear();
        multiplayerPanel_script::tavolo_scelto_passw.reset();
        multiplayerPanel_script::posizione_scelta_al_tavolo = 0;
        multiplayerPanel_script::punteggio_obbiettivo = 0;
        multiplayerPanel_script::variante_gioco = 0;
        // Listeners go too, so they must be added again after a reset.
        multiplayerPanel_script::seduta_avvenuta.clear();
        multiplayerPanel_script::seduta_rimossa.clear();
        confirm_play_script::stanza_da_gioco = 1000;
    });
    return true;
}();
}  // namespace
