#pragma once
// Pieces shared by the builders of the social panels (internal to lobby/).
#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/object.h"

namespace social {

// A row template for a list: as wide as the list, `altezza` high, with the
// menu's gold-framed ground.
std::unique_ptr<platform::SceneObject> riga_vuota(std::string nome, float altezza);

// A picture's frame (hidden until a picture arrives) holding the raw-picture
// display "avatar".
platform::SceneObject& cornice_foto(platform::SceneObject& parent, std::string nome,
                                    platform::Vec2 min, platform::Vec2 max);

struct lista_in_riquadro {
    platform::SceneObject& lista;    // the scroll list's viewport
    platform::SceneObject& content;  // the parent of the rows
};
// A scroll list filling the box (min, max) of `parent`.
lista_in_riquadro lista_di_righe(platform::SceneObject& parent, std::string nome,
                                 platform::Vec2 min, platform::Vec2 max, float spazio = 12);

// Gives the text entry on its object the phrase `chiave` as placeholder,
// each time it shows and after every change of language.
void segnaposto_localizzato(platform::SceneObject& campo, std::string chiave);

// After a panel closes: the main menu shows again unless another of the
// menu's panels still covers it.
void torna_al_menu(platform::SceneObject& pannello);

}  // namespace social
