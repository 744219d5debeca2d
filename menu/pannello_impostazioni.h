#pragma once
// The settings panel, one for the menu and the table: the five switches
// (notifications, hand sorting, music, voices, the high-score post), the
// language in the menu, the table background with its arrows and preview,
// and "OK", which closes the panel. The menu's manager and the table's
// panelsetting_script bind its controls to their own handlers.
#include <array>

#include "platform/button.h"
#include "platform/dropdown.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/picture.h"
#include "platform/toggle.h"

namespace menu {

struct pannello_impostazioni {
    platform::Toggle& notification_Toggle;
    platform::Toggle& autoreorder_Toggle;
    platform::Toggle& music_Toggle;
    platform::Toggle& voices_Toggle;
    platform::Toggle& score_Toggle;
    platform::Dropdown* drop_language;  // the menu's panel only
    platform::Button& select_left_sfondo;
    platform::Button& select_right_sfondo;
    platform::Image& anteprima_sfondo;
    platform::Button& ok;
};

// Fills `pannello` (placed and sized by the scene) with the settings: a
// dark ground, the title, the switch rows (children named
// notification_Toggle, autoreorder_Toggle, music_Toggle, voices_Toggle,
// score_Toggle), the language dropdown "drop_language" when asked for, the
// background row (select_left_sfondo, anteprima_sfondo, select_right_sfondo)
// and "OK" (chiudi_panelsetting), already bound to hide `da_chiudere` (the
// panel, or the object that holds it).
pannello_impostazioni costruisci_pannello_impostazioni(platform::SceneObject& pannello,
                                                       platform::SceneObject& da_chiudere,
                                                       bool con_lingua);

// The table backgrounds: 0 to 3 plain colours, 4 to 14 the wood pictures.
inline constexpr int sfondi_disponibili = 15;
int sfondo_a_destra(int index);    // +1, from 14 to 0
int sfondo_a_sinistra(int index);  // -1, from 0 to 14
// Shows background `index` on `anteprima`: the colour with no picture for 0
// to 3, the wood picture on white for 4 to 14; any other index shows nothing
// new and answers false.
bool anteprima(platform::Image& anteprima, int index,
               const std::array<platform::PictureRef, 11>& legni);

}  // namespace menu
