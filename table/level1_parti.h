#pragma once
// Helpers and part builders of the "level1" scene (internal to table/).
#include <memory>
#include <string>

#include "platform/button.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/object.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/risorse_tavolo.h"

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

// Part builders; each fills the controller's fields for what it makes.
void costruisci_modelli(GameManager& gm, const risorse_tavolo& r,
                        const std::function<SceneObject&(std::unique_ptr<SceneObject>)>& tieni);
void costruisci_campo(GameManager& gm, SceneObject& campo);
void costruisci_giocatori(GameManager& gm, SceneObject& campo, const risorse_tavolo& r);
void costruisci_pannelli(GameManager& gm, SceneObject& root, const risorse_tavolo& r);
void costruisci_suoni(GameManager& gm, SceneObject& root, const risorse_tavolo& r);

}  // namespace level1
