#pragma once
// The menu's reading panels: the rules of the game as this table plays them,
// and what this build keeps and sends. Each shows a long text that scrolls
// inside its box, in the current language, and a back button (child
// "chiudi") that hides the panel and shows the main menu.
#include <string>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/localisation.h"

namespace platform {
class SceneObject;
class ScrollList;
class Text;
}  // namespace platform

namespace menu {

// A text of the localisation table in one row of a scroll list: the row is
// as high as the text takes at the list's width, measured again after a
// change of language or of the screen, so the list scrolls just to its end.
class testo_scorrevole : public platform::Component {
  public:
    std::string chiave;
    platform::Text* testo = nullptr;
    platform::ScrollList* lista = nullptr;

    // Sets the text and the row's height; keeps the reader at the top.
    void aggiorna();

    testo_scorrevole() = default;
    testo_scorrevole(const testo_scorrevole&) = delete;

  protected:
    void on_created() override;
    void on_enabled() override { aggiorna(); }
    void on_screen_size_changed(platform::Vec2) override { aggiorna(); }
    void on_destroyed() override;

  private:
    platform::Localisation::ListenerId ascolto_ = 0;
};

// The phrases of the two panels, in the game's four languages.
void registra_frasi_regole(platform::Localisation& l);

// The rules panel "panelrules" and the privacy panel "Privacy_panel", hidden.
platform::SceneObject& costruisci_regole(platform::SceneObject& root);
platform::SceneObject& costruisci_privacy(platform::SceneObject& root);

}  // namespace menu
