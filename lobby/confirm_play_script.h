#pragma once
// The challenge confirmation (the menu's confirmplay_panel, tagged
// "confirmplayer"). A friend row hands it the player to challenge through
// these statics before the menu shows the panel.
#include <string>

#include "platform/component.h"

class confirm_play_script : public platform::Component {
  public:
    static std::string friendtoinvite_id;
    static std::string friendtoinvite_name;
    // As the player's record has them ("0" for an age not given).
    static std::string age;
    static std::string provincia;
    static std::string paese;
    // The row was on the friend list of a 4-seat table.
    static bool players_4_tag;
};
