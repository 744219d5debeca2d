#pragma once
// What the two sides of an accepted invitation share when they launch their
// match: the invitation's game, the deck check and the table scene.
#include <string>

namespace platform {
class SceneObject;
}

namespace lobby {

// The invitation's variant field: "1" classic, "2" reale; any other value
// leaves the hand-over's variant.
void variante_invito(const std::string& campo);
// The menu's turn time, handed to the match.
int tempo_turno_menu();
// The deck string of a reply, when it is a whole deck of the hand-over's
// variant: then it becomes the hand-over's deck and the answer is true.
bool mazzo_accettato(const std::string& risposta);
// Loads the table scene.
void carica_tavolo();
// Withdraws or declines the invitation `password` for this player, without
// waiting for the reply.
void cancella_invito(const std::string& password);

// A row copied from a template shows the phrase `chiave` on the label of
// its button `bottone` in the current language, also after a change.
void etichetta_riga(platform::SceneObject& bottone, const char* chiave);

}  // namespace lobby
