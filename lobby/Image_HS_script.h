#pragma once
// One row of the high-score table: the rank, the player's picture (its frame
// hidden until one arrives from the game server), the badge of the score,
// the name, the score and its date.
#include <string>

#include "platform/component.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

class Image_HS_script : public platform::Component {
  public:
    // Found among the row's children by these names.
    platform::Text* mynameLabel = nullptr;
    platform::Text* scoreText = nullptr;
    platform::Text* dateText = nullptr;
    platform::Text* _index = nullptr;
    platform::Image* animale_img = nullptr;
    // Its parent is the picture's frame.
    platform::SceneObject* avatar = nullptr;
    int _punti = 0;

    // `playerid` empty: no picture is asked for.
    void Setup(const std::string& myname, const std::string& score, const std::string& date,
               const std::string& playerid, int index);
    void carica_avatar(const std::string& userid);

  protected:
    void on_created() override { collega(); }

  private:
    void collega();
};
