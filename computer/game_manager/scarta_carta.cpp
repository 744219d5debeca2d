// Nord's discard on the table: 1 s after the melding pass it discards the
// card the discard choice names, or, with its hand melded empty, takes its
// pot on the fly (the pot's landing starts a second melding pass).
#include <string>
#include <vector>

#include "computer/game_manager/lettura_tavolo.h"
#include "computer/scelta_scarto.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

// The index counts the cards of the whole hand area, while computer_scarta_carta indexes the list
// from mano_nord_disponibile, so the two must not be mixed.
bool GameManager::carta_utile_giocatore(int carta_a_caso) const {
    // Rejected before the cast below, which would turn a negative index into a huge one; the upper
    // bound is checked by the computer's own function.
    if (carta_a_caso < 0) return false;
    const computer_scena::giocate_area sud = computer_scena::giocate_di(scena.giocate_sud_nord);
    return computer::carta_utile_giocatore(computer_scena::carte_di(scena.carte_mano_nord_tavolo),
                                           static_cast<std::size_t>(carta_a_caso), sud.carte,
                                           burracoreale);
}

platform::Routine GameManager::computer_scarta_carta() {
    co_await platform::wait_seconds(1);
    scena.sound.play();

    // Read only after the pause. The list is kept because `scelta.indice` is a position in it: the
    // records given to the choice are built from it in the same order.
    const std::vector<SceneObject*> mano = computer_scena::mano_nord_disponibile(*this);
    const computer_scena::giocate_area sud = computer_scena::giocate_di(scena.giocate_sud_nord);
    const computer::scelta_scarto scelta = computer::computer_scarta_carta(
        computer_scena::carte_di(mano), sud.carte, in_corso.pescato_carta, pozzetti, burracoreale);
    switch (scelta.azione) {
        case computer::scelta_scarto::tipo::nessuna:
            platform::log::write("computer_scarta_carta: nord non ha pescato");
            break;
        case computer::scelta_scarto::tipo::scarta:
            platform::log::write("computer scarta: " + mano[scelta.indice]->name());
            start_routine(scarta_carta_da_nord(mano[scelta.indice],
                                               [this] { callback_nord_ha_scartato_funct(); }));
            break;
        case computer::scelta_scarto::tipo::pozzetto_al_volo: {
            const std::string stato = ottobre22_controlla_pozzetto(true, 3);
            platform::log::write("computer senza carte, stato pozzetto: " + stato);
            // The empty hand alone is not enough: the pot is taken only when the check returns
            // this state, and with another one the routine ends with just the log line.
            if (stato == rules::pozzetto_al_volo) prende_pozzetto(scelta.pozzetto, 3, true);
            break;
        }
    }
}
