#pragma once
// The lobby's choices for new seats and the record of where the player sits
// (the statics of multiplayerPanel_script), and the room a challenge names
// (confirm_play_script::stanza_da_gioco). They are statics, so they live for
// the whole process and outlive the menu scene; a process reset puts back
// their start values.
#include "lobby/confirm_play_script.h"
#include "lobby/multiplayerPanel_script.h"
