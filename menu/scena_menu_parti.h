#pragma once
// Part builders of the "menu_scene" scene (internal to menu/).
#include <string>

#include "menu/elementi_menu.h"
#include "platform/component.h"

class NetworkManager;

namespace menu {

using ui::SceneObject;
using ui::Vec2;

// Puts its object's anchors at one box in portrait and another in
// landscape, now and whenever the screen turns.
class posizione_per_orientamento : public platform::Component {
  public:
    Vec2 min_verticale, max_verticale, min_orizzontale, max_orizzontale;
    void applica();

  protected:
    void on_enabled() override { applica(); }
    void on_screen_size_changed(Vec2) override { applica(); }
};

// Gives `o` its two boxes and places it for the screen of the moment.
void adatta(SceneObject& o, Vec2 min_v, Vec2 max_v, Vec2 min_o, Vec2 max_o);

// The objects of the main menu the manager and the tests work with.
struct menu_principale {
    SceneObject& pannello;
    SceneObject& notifications_badge;
    platform::Text& notifications_number_text;
    platform::Text& version;
};

// A panel over the whole screen: a dark veil that takes every tap and a box
// (child "riquadro") in the middle, shaped for each orientation. Hidden.
SceneObject& pannello_a_tutto_schermo(SceneObject& root, std::string name, Vec2 min_v, Vec2 max_v,
                                      Vec2 min_o, Vec2 max_o);
// The box of such a panel.
SceneObject& riquadro_di(SceneObject& pannello);

menu_principale costruisci_menu_principale(SceneObject& root);
// The introduction's pages; its last button runs `fine`.
SceneObject& costruisci_presentazione(SceneObject& root);
SceneObject& costruisci_avviso_notifiche(SceneObject& root);
// The profile panel "NamePlayerPanel" with the avatar composer; its confirm
// opens `lobby`.
SceneObject& costruisci_profilo(SceneObject& root, SceneObject& lobby);

}  // namespace menu
