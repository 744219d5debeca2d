#pragma once
// One player of the friends lists: name, picture, ranking points and badge;
// in messages mode also the count of the messages not read yet, polled
// every 5 s. A tap challenges the player (invite mode) or opens the
// conversation with the player (messages mode).
//
// The row's child 1 is the unread badge, child 2 the plain mark shown when
// nothing is unread (child 0 is its ground).
#include <string>

#include "platform/component.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

class Image_friend_item_script : public platform::Component {
  public:
    using SceneObject = platform::SceneObject;

    platform::Text* _user = nullptr;
    platform::Text* punti_txt = nullptr;
    std::string _userid;
    std::string _user_sql_id;
    int _index = 0;
    int _punti = 0;
    int _how_many_message_to_read = 0;
    std::string _age, _provincia, _paese;
    // Found by their tags: the challenge confirmation, the message composer
    // and the conversation view.
    SceneObject* panel = nullptr;
    SceneObject* chat_panel = nullptr;
    SceneObject* messages_panel = nullptr;
    // Its parent is the picture's frame, hidden until a picture arrives.
    SceneObject* avatar = nullptr;
    platform::Text* nr_msg_toRead = nullptr;
    platform::Image* animale_img = nullptr;

    void Setup(const std::string& user, const std::string& userid, int index,
               int how_many_message_to_read, const std::string& user_sql_id,
               const std::string& punti, const std::string& age, const std::string& provincia,
               const std::string& paese);
    void ClickedButtonFriend();
    void Panel_appear();
    void Panel_disaappear();
    void messages_Panel_appear();
    void chatPanel_appear();
    void check_nr_to_read();
    void carica_avatar(const std::string& userid);

    // The name the row shows.
    std::string nome_mostrato() const;

  protected:
    void on_created() override;
    void on_start() override;
    void on_disabled() override;

  private:
    void collega();
    void badge(int da_leggere, bool tocca_il_segno);
};
