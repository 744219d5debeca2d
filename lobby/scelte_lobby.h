#pragma once
// The lobby's choices for new seats and the record of where the player sits
// (the statics of multiplayerPanel_script), and the room a challenge names.
// They are statics, so they live for the whole process and outlive the menu
// scene; a process reset puts back their start values.
#include "lobby/multiplayerPanel_script.h"

class confirm_play_script {
  public:
    // The room named in a challenge's notification: 1000 until the lobby is
    // first shown after the app starts.
    static int stanza_da_gioco;
};
