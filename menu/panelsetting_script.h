#pragma once
// The settings panel of the table scene: the switches for hand sorting,
// music, voices, the high-score post and notifications, and the table
// background. Each switch change is stored at once; the background choice is
// stored and applied to the table.
#include <array>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/picture.h"
#include "platform/toggle.h"

class panelsetting_script : public platform::Component {
  public:
    platform::Toggle* autoreorder_Toggle = nullptr;
    platform::Toggle* music_Toggle = nullptr;
    platform::Toggle* voices_Toggle = nullptr;
    platform::Toggle* score_Toggle = nullptr;
    platform::Toggle* notification_Toggle = nullptr;
    int sfondo_index = 0;
    // sfondo_legnoso ... sfondo_legnoso10, for the preview.
    std::array<platform::PictureRef, 11> sfondi_legnosi;
    platform::SceneObject* game_manager_obj = nullptr;

    // Binds the switches' change handlers; the scene builder calls it once.
    void collega_interruttori();

    void ChangeToggleValueReorder();
    void ChangeToggleValueMusic();
    void ChangeToggleValueVoices();
    void ChangeToggleValueNotification();
    void ChangeToggleValueHighScore();
    void select_right_sfondo();
    void select_left_sfondo();
    void set_sfondo(int index);

  protected:
    void on_start() override;
    void on_enabled() override;

  private:
    platform::Routine inizializzo_toggle();
};
