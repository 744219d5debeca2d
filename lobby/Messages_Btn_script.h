#pragma once
// The main menu's messages button: usable once the player has a profile
// name, with a badge of the messages not read yet (polled every 2 s).
// While it is enabled, the messages that arrive through the push link are
// filed in their conversations.
#include <string>

#include "platform/component.h"

namespace platform {
class SceneObject;
}

class Messages_Btn_script : public platform::Component {
  public:
    // The badge: the button's child "notification_badge_tot_msg".
    platform::SceneObject* noactiveObject = nullptr;
    static constexpr const char* playerNamePrefKey = "PlayerName";
    std::string defaultName;

    void check_messages();
    static int chek_nr_message_to_read();

  protected:
    void on_created() override;
    void on_enabled() override;
};
