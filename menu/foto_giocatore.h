#pragma once
// The player's photo: the picture that stands for the player on the profile
// panel, at the table and on the other players' devices. It lives in the
// file "profilo/AvatarPhoto.png" of the data folder and in one copy on the
// game server, uploaded under the player id (served back at
// "images_profile/<id>.png").
//
// foto_giocatore is a component the profile panel places on its own object:
// it shows the photo file in `avatar` each time the object is enabled
// (ReadMyPNG), picks a new photo from the gallery (PickImage: the whole
// picture shown at once, a disc crop saved and uploaded), and saves and
// uploads any picture given to it (save_picked_image: the avatar composer's
// confirm and the registration use it too).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/picture.h"
#include "platform/routine.h"

namespace platform {
class Image;
}

class foto_giocatore : public platform::Component {
  public:
    static constexpr const char* file_foto = "profilo/AvatarPhoto.png";

    // The display the photo shows in; its parent is the frame it is fitted
    // into.
    platform::Image* avatar = nullptr;
    // The player id the upload names; while none, nothing is uploaded. Read
    // from the stored id when the component is first enabled; the profile's
    // confirm sets it to the fixed id.
    std::optional<std::string> PlayerID;

    foto_giocatore() = default;
    foto_giocatore(const foto_giocatore&) = delete;

    static bool esiste_foto();

    // Opens the gallery picker for one PNG no larger than maxSize a side and
    // returns at once; the rest happens when the picker answers.
    void PickImage(int maxSize);
    // Writes the picture as the photo file and uploads it.
    void save_picked_image(platform::PictureRef tex);
    // Starts the upload of the PNG bytes when PlayerID holds an id.
    void uploadPNG(const std::vector<std::uint8_t>& bytes);
    platform::Routine UploadPNG(std::vector<std::uint8_t> bytes, std::string playerID);
    // Shows the photo file in avatar, fitted into its frame.
    platform::Routine ReadMyPNG();

  protected:
    void on_created() override;
    void on_enabled() override;

  private:
    platform::Routine dopo_la_scelta(int maxSize);
    // The picked picture for 5 s on a square in the middle of the screen.
    void anteprima(const platform::PictureRef& foto);
};
