#pragma once
// Helpers and part builders of the "level1" scene (internal to table/).
#include <functional>
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text.h"
#include "table/risorse_tavolo.h"
#include "table/scena_tavolo.h"

class GameManager;

namespace level1 {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

// A child whose rect is the anchor box (min, max) of its parent.
SceneObject& riquadro(SceneObject& parent, std::string name, Vec2 min, Vec2 max);
platform::Image& sfondo(SceneObject& o, Color color);
platform::Text& testo(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string contenuto, float font_size,
                      platform::TextAlign align = platform::TextAlign::middle_center,
                      Color color = {1, 1, 1, 1});
// A button with a background and a centred label.
SceneObject& pulsante(SceneObject& parent, std::string name, Vec2 min, Vec2 max,
                      std::string etichetta, Color color = {0.12f, 0.22f, 0.16f, 0.9f});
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
