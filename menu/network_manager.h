#pragma once
// The menu scene's controller, as far as a match needs it so far: the
// computer-player handles, the turn time, the panel to open on return and
// the single-player launch. The menu scene itself builds on this class.
#include <string>
#include <vector>

#include "platform/component.h"

class NetworkManager : public platform::Component {
  public:
    NetworkManager();

    // The last menu manager; it stays referenced after the menu is left.
    static NetworkManager* instance;
    // The panel the menu opens when a match returns: 1 score list, 3 high scores.
    static int openscorepanel;

    // The computer-player handles; a handle's position keys its fixed picture.
    std::vector<std::string> array_bot;
    int max_time = 15;
    // The menu's high-score switch, copied into the match at launch.
    bool UseScore = true;

    // Launches a match against the computer; an empty (or blank) name gives
    // the computer a name of its own.
    void singlePlayer(const std::string& bot_name);
    void scegliamo_avversario_computer();
    // The deck shuffle (common::mischia) on the process's random source.
    static void Shuffle(std::vector<std::string>& list);
};
