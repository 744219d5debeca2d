#pragma once
// The scripted players of the headless game program: one plays the local
// seat of one device as a person would, by taps on the table. A script is
// chosen on the command line by name, with an optional argument after ":"
// ("gioca", "inerte:2", "abbandona:3"); more can be registered by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/random.h"

class GameManager;

namespace e2e {

struct contesto_copione {
    platform::Engine& engine;
    GameManager& gm;
    platform::Random& caso;
    // The local player's turns begun so far in the match, this one included.
    int turni_propri = 0;
};

class copione {
  public:
    virtual ~copione() = default;
    // Every frame while the table runs.
    virtual void frame(contesto_copione& c) = 0;
};

// Builds a script from the text after the ":" (empty without one); null for
// an argument it does not take.
using fabbrica_copione = std::function<std::unique_ptr<copione>(std::string_view argomento)>;

// Registering a name again replaces its script.
void registra_copione(std::string nome, fabbrica_copione fabbrica);
// "nome" or "nome:argomento"; null for an unknown name or a bad argument.
std::unique_ptr<copione> crea_copione(std::string_view richiesta);
// The names registered, for the program's help.
std::string nomi_copioni();

// The built-in scripts:
//   gioca            draws from the stock, lays a meld when the computer's own
//                    search finds one, discards a random card;
//   bravo            plays as the computer would (its draw rule, its whole
//                    melding pass, its discard), so its side closes hands;
//   inerte[:N]       does nothing on its first N turns (always without N), so
//                    the table's automatic move plays for it; then plays;
//   abbandona:N      plays N turns, then taps the abandon button;
//   chatta           plays, and writes a chat line with an emoji from the
//                    chat panel at the start of its 2nd turn and the line
//                    "abbandonogioco" at the start of its 3rd.
void registra_copioni_di_base();

}  // namespace e2e
