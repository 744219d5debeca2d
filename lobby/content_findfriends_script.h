#pragma once
// The player search of the menu: the registered players of the game server
// as rows with name, picture, ranking points and badge. In invite mode (the
// lobby's friend searches) a row's tap opens the challenge confirmation; in
// messages mode (the main menu's messages entry) it opens the conversation
// with that player, and the rows show the unread messages.
//
// The component sits on the object that receives the rows. Several list
// requests may be under way (each showing of the list, each search): only
// the reply of the latest one makes rows.
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
class TextEntry;
}  // namespace platform
namespace menu::ui {
class testo_localizzato;
}

class content_findfriends_script : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;

    // A row: an object carrying Image_friend_item_script and swipe_button_friend.
    std::shared_ptr<const SceneObject> prefab;
    SceneObject* contentPanel = nullptr;
    SceneObject* MultiplayerPanel = nullptr;
    SceneObject* mainMenuPanel = nullptr;
    platform::TextEntry* inputfield_search_friend = nullptr;
    // Asks the player to allow notifications.
    SceneObject* warning_notifica = nullptr;
    // Shown while a list request is under way.
    SceneObject* warning_wait = nullptr;
    // Opens the saved friends.
    SceneObject* Button_lista_friends = nullptr;
    // The panel's title, which names the mode.
    menu::ui::testo_localizzato* titolo = nullptr;
    // Where the exit goes in invite mode when the list was not opened from
    // the lobby (the main menu's friends entry sets it after showing it).
    SceneObject* ritorno = nullptr;

    static bool using_chat;
    static bool using_messages;

    void getplayer();
    platform::Routine GetPlayers(std::string value);
    void GetNameUsers(const std::string& value);
    void on_click_messages_or_searchFriend();
    void on_exit_button_clicked();
    void check_warning_message();
    static int chek_nr_message_to_read(const std::string& user_id);

  protected:
    void on_enabled() override;

  private:
    void cerca(std::string value);
    // Counts the list requests; a reply makes rows only when it is the last.
    unsigned richieste_ = 0;
};
