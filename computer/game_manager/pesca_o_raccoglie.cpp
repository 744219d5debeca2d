// Nord's draw decision on the table: after a pause of 1 or 2 s it takes the
// whole discard pile or the stock's top card, and starts the melding pass
// while the drawn cards are still on their way. It never reads a pile that
// sud's discard is still flying to.
#include <string>
#include <vector>

#include "computer/decisione_pesca.h"
#include "computer/game_manager/lettura_tavolo.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/text.h"
#include "table/game_manager.h"

platform::Routine GameManager::computer_pesca_o_raccoglie() {
    const int pausa = platform::random::range(1, 3);
    co_await platform::wait_seconds(pausa);
    // The turn passes at sud's tap, before the discard reaches the pile; on
    // a slow frame clock its flight outlasts the pause. The decision, and a
    // take of the pile, must see that card on it.
    while (scarto_giocatore_in_volo.in_corso()) co_await platform::next_frame();
    scena.sound.play();
    if (is_gameover) {
        platform::log::write("is gameover");
        co_return;
    }
    const std::vector<carta> pila = computer_scena::carte_di(scena.carte_in_terra_tavolo);
    const std::vector<carta> mano = computer_scena::carte_di(scena.carte_mano_nord_tavolo);
    const computer_scena::giocate_area giocate =
        computer_scena::giocate_di(scena.giocate_est_ovest);
    const computer::decisione_pesca d = computer::computer_pesca_o_raccoglie(
        pila, giocate.carte, mano, pozzetti.giocatore_nord_pozzetto_preso, burracoreale);
    scelta_effettuata(d.scelta);
}

void GameManager::scelta_effettuata(int scelta) {
    platform::log::write("scelta nord:" + std::to_string(scelta));
    std::vector<SceneObject*> pila = computer_scena::oggetti_carta(scena.carte_in_terra_tavolo);
    // A reason found in the hand alone can name the pile while it is empty;
    // then there is nothing to take and the stock's card is drawn instead.
    if (scelta != 0 && pila.empty()) {
        platform::log::write("computer: la pila degli scarti e' vuota, pesca dal mazzo");
        scelta = 0;
    }
    if (scelta != 0) {
        for (std::size_t i = 1; i < pila.size(); ++i) pila[i]->set_parent(*pila.front(), true);
        start_routine(prendi_carta_da_scarti_nord_cour(pila.front()));
    } else if (scena.deck_tavolo.child_count() > 0) {
        scena.numero_di_carte_mazzo.set_text(std::to_string(scena.deck_tavolo.child_count()));
        start_routine(sposta_carta_da_mazzo_a_nord(
            scena.deck_tavolo.child(scena.deck_tavolo.child_count() - 1)));
    }
    in_corso.pescato_carta = true;
    if (!is_gameover) start_routine(computer_analizza_carte());
}
