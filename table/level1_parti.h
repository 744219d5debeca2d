#pragma once
// Helpers and part builders of the "level1" scene (internal to table/).
#include <functional>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/localisation.h"
#include "platform/object.h"
#include "platform/text.h"
#include "table/risorse_tavolo.h"
#include "table/scena_tavolo.h"

class GameManager;

namespace level1 {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

// The table's look, shared with the menu's: cream and gold on dark green.
namespace stile {
inline constexpr Color crema{0.99f, 0.96f, 0.89f, 1};
inline constexpr Color oro{0.89f, 0.67f, 0.22f, 1};
inline constexpr Color inchiostro{0.10f, 0.12f, 0.11f, 1};
inline constexpr Color verde_scuro{0.05f, 0.15f, 0.09f, 0.97f};
inline constexpr Color verde_pulsante{0.09f, 0.30f, 0.18f, 0.95f};
}  // namespace stile

// The phrases of the scene's own labels and buttons.
void registra_frasi_scena(platform::Localisation& table);

// A child whose rect is the anchor box (min, max) of its parent.
SceneObject& riquadro(SceneObject& parent, std::string name, Vec2 min, Vec2 max);
platform::Image& sfondo(SceneObject& o, Color color);
platform::Text& testo(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string contenuto, float font_size,
                      platform::TextAlign align = platform::TextAlign::middle_center,
                      Color color = {1, 1, 1, 1});
// A label showing the phrase `chiave` in the current language.
platform::Text& etichetta(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                          std::string chiave, float font_size,
                          platform::TextAlign align = platform::TextAlign::middle_center,
                          Color color = {1, 1, 1, 1});
// A frame of four edges `spessore` thick inside o's rect, drawn over its
// other children and taking no taps.
void bordo(SceneObject& o, Color colore, float spessore);
// A button with a background, a gold edge and a centred label ("Text"): the
// text given, or the phrase `chiave`.
SceneObject& pulsante(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string etichetta, Color color = stile::verde_pulsante);
SceneObject& pulsante_frase(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                            std::string chiave, Color color = stile::verde_pulsante);
// A button listener that calls a method of the table controller, which the
// object `controllore` carries from the end of the build on.
std::function<void()> al_controllore(SceneObject& controllore, void (GameManager::*metodo)());

// Part builders, in the order the scene makes them; each answers the objects
// it made that the controller works with.
modelli_tavolo costruisci_modelli(
    const risorse_tavolo& r,
    const std::function<SceneObject&(std::unique_ptr<SceneObject>)>& tieni);
campo_tavolo costruisci_campo(SceneObject& tavolo, SceneObject& campo, SceneObject& controllore);
giocatori_tavolo costruisci_giocatori(const campo_tavolo& c, SceneObject& campo,
                                      SceneObject& controllore, const risorse_tavolo& r);
pannelli_tavolo costruisci_pannelli(SceneObject& root, SceneObject& controllore,
                                    const giocatori_tavolo& g, const risorse_tavolo& r);
suoni_tavolo costruisci_suoni(const campo_tavolo& c, const giocatori_tavolo& g, SceneObject& root,
                              const risorse_tavolo& r);

}  // namespace level1
