#pragma once
// The settings panel of the table scene: the switches for hand sorting,
// music, voices, the high-score post and notifications, and the table
// background. Each switch change is stored at once; the background choice is
// stored and applied to the table. Its look is the menu's settings panel
// (pannello_impostazioni.h).
#include <array>

#include "platform/component.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/picture.h"
#include "platform/toggle.h"

namespace menu {
struct pannello_impostazioni;
}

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
    // Where the panel previews the background.
    platform::Image* anteprima_sfondo = nullptr;
    platform::SceneObject* game_manager_obj = nullptr;

    // Takes the panel's controls and binds them to the handlers below; the
    // scene builder calls it once.
    void collega(const menu::pannello_impostazioni& pannello);

    void ChangeToggleValueReorder();
    void ChangeToggleValueMusic();
    void ChangeToggleValueVoices();
    void ChangeToggleValueNotification();
    void ChangeToggleValueHighScore();
    void select_right_sfondo();
    void select_left_sfondo();
    void set_sfondo(int index);

  protected:
    // The first time the panel shows: before any of its buttons can be tapped.
    void on_created() override;
    void on_enabled() override;

  private:
    platform::Routine inizializzo_toggle();
};
