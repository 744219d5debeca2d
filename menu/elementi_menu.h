#pragma once
// The pieces the menu's screens are made of, in the menu's look: boxes by
// anchor fractions, labels that follow the language, the gold and green
// buttons, round icon buttons with a caption, and on/off switches that show
// their state.
#include <string>

#include "platform/component.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/object.h"
#include "platform/text.h"
#include "platform/toggle.h"
#include "table/level1_parti.h"

namespace menu::ui {

using platform::Color;
using platform::SceneObject;
using platform::TextAlign;
using platform::Vec2;

inline constexpr Color crema{0.99f, 0.96f, 0.89f, 1};
inline constexpr Color oro{0.89f, 0.67f, 0.22f, 1};
inline constexpr Color inchiostro{0.10f, 0.12f, 0.11f, 1};
// The ground of a panel, as the table's panels.
inline constexpr Color fondo_pannello{0.05f, 0.15f, 0.09f, 0.97f};

// A label that shows a phrase of the localisation table in the current
// language, and again after every change of language.
class testo_localizzato : public platform::Component {
  public:
    std::string chiave;
    void aggiorna();

    testo_localizzato() = default;
    testo_localizzato(const testo_localizzato&) = delete;

  protected:
    void on_created() override;
    void on_enabled() override { aggiorna(); }
    void on_destroyed() override;

  private:
    platform::Localisation::ListenerId ascolto_ = 0;
};

// Shows its object's switch as a track (green when on, grey when off) with
// the knob at the right or the left, after every change and whenever the
// switch shows again.
class aspetto_interruttore : public platform::Component {
  public:
    platform::Toggle* interruttore = nullptr;
    platform::Image* binario = nullptr;
    SceneObject* pomello = nullptr;
    void aggiorna();

  protected:
    void on_enabled() override { aggiorna(); }
};

// The table's own: a child whose rect is the anchor box (min, max) of its
// parent, and a plain coloured ground.
using level1::riquadro;
using level1::sfondo;
// The ground of a panel on `o`: a gold frame around the dark ground (its
// first child, "fondo"), both taking taps so nothing under them reacts.
void cornice(SceneObject& o);
// A picture that keeps its proportions inside the box.
platform::Image& figura(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                        platform::PictureRef picture);
// A text that takes no taps.
platform::Text& testo(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string contenuto, float font_size,
                      TextAlign align = TextAlign::middle_center, Color color = crema);
// The same, showing the phrase `chiave`.
platform::Text& etichetta(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                          std::string chiave, float font_size,
                          TextAlign align = TextAlign::middle_center, Color color = crema);
// A button showing the gold (or green) pill and the phrase `chiave`.
SceneObject& pulsante(SceneObject& parent, std::string name, Vec2 min, Vec2 max, std::string chiave,
                      bool oro_pieno = true, float font_size = 40);
// A round button showing the sign `segno` (a plain text such as "<").
SceneObject& pulsante_tondo(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                            std::string segno, float font_size = 48);
// A round icon with the phrase `chiave` under it; the whole box is the button.
SceneObject& pulsante_icona(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                            std::string icona, std::string chiave, float font_size = 30);
// A row with the phrase `chiave` at its left and a switch at its right; a tap
// anywhere on the row flips it. The row object carries the Toggle.
platform::Toggle& interruttore(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                               std::string chiave, float font_size = 34);

}  // namespace menu::ui
