#pragma once
// A background that scrolls: the object's picture moves down through its
// rect as if the picture's vertical texture offset were the engine clock in
// seconds times `speed` (0.02: a fiftieth of the picture a second), wrapping
// round so that it never ends. The picture is drawn as two copies, one above
// the other, clipped to the object's rect; the object's own image stays as
// the source of the picture and colour (which may change while it scrolls)
// and is not drawn itself.
//
// Beside it runs a countdown of `max_time` seconds that starts again each
// time it reaches 0 (restartTime starts it again at once); its seconds left
// are in `timeLeft`, logged when their whole number changes.
#include "platform/component.h"
#include "platform/geometry.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

class scroll : public platform::Component {
  public:
    scroll() = default;
    scroll(const scroll&) = delete;

    float speed = 0.02f;
    int max_time = 5;
    bool keepTime = true;
    float startTime = 0;
    float endTime = 0;
    static float timeLeft;

    void restartTime();
    // The texture offset of this frame: (0, clock x speed), whole turns taken off.
    platform::Vec2 offset() const { return offset_; }

  protected:
    void on_start() override;
    void on_update() override;

  private:
    void conto_alla_rovescia();
    void disponi();

    platform::Image* sorgente_ = nullptr;
    platform::Image* copie_[2] = {nullptr, nullptr};
    platform::Vec2 offset_{0, 0};
    int secondi_scritti_ = -1;
};
