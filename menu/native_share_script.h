#pragma once
// The screenshot share: a tap on the share button hides the share and back
// buttons, shows the game's title picture (the Italian one for a player
// from Italy, as the profile stored the country), and at the end of that
// frame shares a picture of the whole screen, written as "shared img.png"
// in the cache folder (a PNG of red, green and blue), with the share sheet.
// The buttons come back and the title goes once the share has been handed
// on, or at once when the picture could not be taken or written.
//
// The component must sit on an object that stays shown while it works
// (not on a button it hides).
#include <string_view>

#include "platform/component.h"
#include "platform/picture.h"
#include "platform/routine.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

class native_share_script : public platform::Component {
  public:
    platform::SceneObject* back_btn = nullptr;
    platform::SceneObject* share_btn = nullptr;
    // Shown only while the screenshot is taken.
    platform::Image* immagine_carte = nullptr;
    // The title picture for players from Italy, and for all others.
    platform::PictureRef carmalto_image;
    platform::PictureRef karmalto_image;

    static constexpr std::string_view playerPaesePrefKey = "PlayerPaese";
    static constexpr std::string_view file_schermata = "shared img.png";

    void takescreenshot_share();
    platform::Routine TakeScreenshotAndShare();

  private:
    void mostra_pulsanti(bool mostra);
};

// The test call into the app's own native module. A desktop has none; the
// call is logged and goes nowhere. Nothing calls it.
class native_plugin : public platform::Component {
  public:
    void CallNativePlugin();
};
