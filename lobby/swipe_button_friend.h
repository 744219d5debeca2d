#pragma once
// A long press on a friend row: held for more than 1.5 s, it opens the
// row's menu, which saves the player among the friends (search rows) or
// deletes the saved friend (rows of the saved friends).
#include "platform/component.h"
#include "platform/input.h"
#include "platform/routine.h"

namespace platform {
class SceneObject;
}
class Image_friend_item_script;

class swipe_button_friend : public platform::Component, public platform::PointerHandler {
  public:
    float durationThreshold = 1.5f;
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
    // Found among the row's children by these names when the row starts.
    platform::SceneObject* local_menu = nullptr;
    platform::SceneObject* local_menu_amici_salvati = nullptr;
    Image_friend_item_script* image_friend = nullptr;

    void save_friend();
    platform::Routine save_friend_cour();
    void delete_amico();

    // True once after a long press: the release that ends it is no tap.
    bool consuma();

    unsigned gestures() const override { return platform::gesture_press; }
    void on_pointer_press(const platform::PointerInfo& p) override;
    void on_pointer_release(const platform::PointerInfo&) override;

  protected:
    void on_created() override;
    void on_update() override;
    double next_update_due(double now) const override;

  private:
    void esce();
    platform::Vec2 premuto_a_{};
    bool da_consumare_ = false;
};
