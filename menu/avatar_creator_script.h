#pragma once
// The avatar composer: a player without a photo of their own is shown as
// four part pictures laid over each other (a body, a hair style, a kit and a
// face). The part lists and the current parts are one set per process, so
// the table still composes computer opponents after the menu is gone.
//
// The component sits on the composer's screen, a child of the profile panel
// ("avatar_creator"): its arrows step through each list, its random button
// draws a new set, and its confirm makes the composed picture the photo.
#include <cstddef>
#include <vector>

#include "platform/component.h"
#include "platform/picture.h"

namespace platform {
class Image;
}
class nameplayerpanel_script;

class avatar_creator_script : public platform::Component {
  public:
    // The part lists: every picture of the folders "Hairs", "Faces",
    // "Bodies" and "Kits", in the folder's listing order.
    static std::vector<platform::PictureRef> imageArray_hairs, imageArray_faces, imageArray_bodies,
        imageArray_kit;
    // The current part of each list (null while its list is empty).
    static platform::PictureRef tex_hairs, tex_face, tex_body, tex_kit;

    // The four previews of the composer's screen, set by the scene builder.
    platform::Image* hair_img = nullptr;
    platform::Image* face_img = nullptr;
    platform::Image* body_img = nullptr;
    platform::Image* kit_img = nullptr;

    int hairs_index = 0, faces_index = 0, body_index = 0, kit_index = 0;

    // Loads the four lists anew from the asset folders.
    static void carica_imagearray();
    static bool liste_caricate();

    void set_body(int index);
    void set_face(int index);
    void set_hairs(int index);
    void set_kit(int index);

    void select_right_hair();
    void select_left_hair();
    void select_right_face();
    void select_left_face();
    void select_right_body();
    void select_left_body();
    void select_right_kit();
    void select_left_kit();
    // The composer's random button: a new index in every list, shown.
    void select_random();

    // Picture texture_2 laid over texture_1, pixel by pixel, channel by
    // channel: A + (B - A) * B.alpha. The result has texture_1's size; where
    // texture_2 has no pixel (a smaller picture) texture_1 stays.
    static platform::PictureRef MergeTextures(const platform::Picture& texture_1,
                                              const platform::Picture& texture_2);
    // (body + hairs) + (kit + face). A missing part is left out; with no
    // body the picture takes the size of the first part there, and with no
    // part at all it is a transparent square of the parts' size.
    static platform::PictureRef componi(const platform::PictureRef& body,
                                        const platform::PictureRef& hairs,
                                        const platform::PictureRef& kit,
                                        const platform::PictureRef& face);

    // A random face, hair style, body and kit (drawn in that order), kept as
    // the current parts and composed into a new picture for the caller. The
    // lists are loaded first if nothing has loaded them yet.
    static platform::PictureRef restituisci_avatar_a_caso();
    // The same, shown on the profile panel's avatar.
    void confeziona_avatar_a_caso();
    // The confirm: the current parts composed become the player's photo and
    // the composer closes.
    void ok_mrge_click();

  protected:
    void on_created() override;
    void on_enabled() override;

  private:
    static platform::PictureRef scelta_a_caso();
    nameplayerpanel_script* pannello() const;
    void mostra(platform::Image* anteprima, const platform::PictureRef& parte);
    bool mostrato_ = false;
};
