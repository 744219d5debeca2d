#pragma once
// The composer of a private message (the menu's Chat_panel, tagged
// "chatpanel", shown and hidden by its scale). Sending appends the message
// to the partner's conversation file, sends it to the partner through the
// game server's push store, and returns to the conversation.
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
class TextEntry;
}  // namespace platform

class chatpanel_script_scene_zero : public platform::Component {
  public:
    static int openchatpanel;
    platform::TextEntry* inputfield = nullptr;
    // The partner, set by the row tapped last.
    static std::string friend_to_chat_id;
    static std::string friend_to_chat_name;
    static std::string friend_to_chat_mysqlid;
    static constexpr const char* playerNamePrefKey = "PlayerName";
    static constexpr const char* playerIdPrefKey = "Id_player";
    std::string player_name;
    std::string my_mysql_id;
    // Shown for 0.5 s once a message is stored.
    platform::SceneObject* warning = nullptr;
    // Shown for a few seconds when the partner could not be reached.
    platform::SceneObject* warning_non_consegnato = nullptr;
    // The conversation panel (the conversation view below it).
    platform::SceneObject* MessagePanels = nullptr;

    void send_button();
    platform::Routine Sendmessage(std::string message);
    platform::Routine message_sent();
    void chatPanel_disappear();
    void messages_panel_appear();

  private:
    platform::Routine consegna(std::string nome, std::string messaggio, std::string id_proprio,
                               std::string partner);
};
