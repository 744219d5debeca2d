#pragma once
// What the table scene asks of the menu scene. The table lies below the menu
// and does not see it: the menu fills these in when it starts
// (menu::collega_tavolo), and a table loaded without a menu gets the answers
// written next to each entry. A process reset puts those answers back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace platform {
class Image;
class SceneObject;
}  // namespace platform

struct servizi_menu {
    // The computer-player handles (NetworkManager.instance->array_bot); a
    // handle's position keys the computer's fixed picture. None.
    std::function<std::vector<std::string>()> array_bot;
    // The panel the menu opens on the return from the table
    // (NetworkManager.openscorepanel: 1 the score list, 3 the high scores).
    // Nothing.
    std::function<void(int)> openscorepanel;
    // The player id (getuserID), none while no id is fixed. None.
    std::function<std::optional<std::string>()> getuserID;
    // Fills the table's settings panel `pannello` (placed by the table) with
    // the menu's settings panel and its behaviour (panelsetting_script): the
    // switches as children named autoreorder_Toggle, music_Toggle,
    // voices_Toggle, score_Toggle and notification_Toggle, the background
    // arrows and "OK", which hides it; `controllore` is the object that
    // carries GameManager. Nothing: the panel stays empty.
    std::function<void(platform::SceneObject& pannello, platform::SceneObject& controllore)>
        pannello_impostazioni;
    // A random composed avatar (avatar_creator_script.restituisci_avatar_a_caso).
    // Null.
    std::function<platform::PictureRef()> restituisci_avatar_a_caso;
    // Fits a picture into its parent's box keeping its proportions
    // (CanvasExtensions.SizeToParent) and answers the size. The size as it is.
    std::function<platform::Vec2(platform::Image& immagine, float margine)> SizeToParent;
    // The store-review, advertising and push wrappers of the menu. The
    // platform's stand-ins, called directly.
    std::function<void()> review_now_funt;
    std::function<void()> distruggi_banner;
    std::function<void(bool)> pause_in_app_messages;
    // Binds the table's share button `share_btn`: a tap hides it and
    // `back_btn` (when given), shows the game's title and shares a
    // screenshot (native_share_script), on objects it adds under `root`.
    // Nothing: the button does nothing.
    std::function<void(platform::SceneObject& share_btn, platform::SceneObject* back_btn,
                       platform::SceneObject& root)>
        condividi_schermata;
};

// The process's one set.
servizi_menu& menu_del_tavolo();
// The answers of a table with no menu, which the set holds until the menu
// fills it in.
servizi_menu servizi_senza_menu();
