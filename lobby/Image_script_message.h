#pragma once
// One speech bubble of a conversation: the player's own messages in green
// on the left, the partner's in blue over the right four fifths of the
// line. The bubble grows to the lines its message takes.
#include <string>

#include "platform/component.h"
#include "platform/picture.h"

namespace platform {
class Image;
class SceneObject;
class Text;
}  // namespace platform

class Image_script_message : public platform::Component {
  public:
    // Found among the bubble's children by these names.
    platform::Image* imaging = nullptr;
    platform::Text* _message = nullptr;
    platform::Text* _target = nullptr;
    platform::PictureRef on_left_side;
    platform::PictureRef on_right_side;
    platform::SceneObject* container = nullptr;

    void Setup(const std::string& message, bool author, const std::string& target);

  protected:
    void on_created() override { collega(); }

  private:
    void collega();
    // The height that the message's lines take at the bubble's width.
    float altezza_del_testo() const;
};
