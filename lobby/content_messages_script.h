#pragma once
// The conversation with one partner (the menu's Message_panel, tagged
// "Messages", shown and hidden by its scale): the partner's file as speech
// bubbles, read again every 2 s and redrawn when it changed, with the
// partner's name and picture above. A single view lives in the menu scene.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/picture.h"
#include "platform/routine.h"

namespace platform {
class ScrollList;
class SceneObject;
class Text;
}  // namespace platform

class content_messages_script : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;

    SceneObject* MessagesPanel = nullptr;
    // A bubble: an object carrying Image_script_message.
    std::shared_ptr<const SceneObject> prefab;
    SceneObject* contentPanel = nullptr;
    static constexpr const char* playerNamePrefKey = "PlayerName";
    static constexpr const char* playerIdPrefKey = "Id_player";
    std::string defaultName;
    platform::Text* label_name = nullptr;
    // The open conversation's file, relative to the data folder; empty for a
    // partner whose database id names no file.
    std::string path1;
    SceneObject* chat_panel = nullptr;
    static content_messages_script* instance;
    platform::ScrollList* scroll_rect = nullptr;
    std::string msql_user_id;
    std::string id_giocatore_partner;
    std::string user_name;
    // The partner's picture and the one shown when there is none.
    SceneObject* avatar = nullptr;
    platform::PictureRef anonymous_user;
    std::string previous_texting;

    void startReading();
    void ReadString();
    platform::Routine GetallMessages(std::string text);
    static void WriteString(const std::string& mess, const std::string& path);
    void write_button_clicked();
    void messages_Panel_disappear();
    void messages_Panel_appear();
    void cancell_button_clicked();
    void delete_nr_message_toRead(const std::string& user_sql_id);

  protected:
    void on_created() override;
    void on_destroyed() override;

  private:
    platform::RoutineHandle ricostruzione_{};
};
