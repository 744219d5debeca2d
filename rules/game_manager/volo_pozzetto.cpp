// The flight of a taken pot to its taker's hand: the stacked pot flies as one
// card, is dealt into the hand (face up for sud, face down and turned for the
// other seats) and then the play the pick-up interrupted resumes.
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/scene.h"
#include "table/dragable.h"
#include "table/game_manager.h"

platform::Routine GameManager::ottobre_22_prendi_carte_da_pozzetto_cour(
    platform::ObjectHandle pila, bool volo, int numero_player,
    std::function<void(int)> callback_pozzetto_preso) {
    // Sud's 2-player pick-up raises no pot-in-flight flag, and its records
    // are in the hand model already: the hand's plays wait for the whole
    // routine, until the cards are dealt, sorted and spaced.
    voli_mano::volo in_mano = voli_mano_giocatore.inizia();
    if (numero_player != 1) in_mano.fine();
    co_await platform::wait_seconds(0.1);
    platform::log::write("ottobre_22_prendi_carte_da_pozzetto_cour");
    const int player_che_prende_pozzetto = numero_player;

    SceneObject* target = nullptr;
    bool attesa = false;
    if (numero_di_giocatori_totali == 2) {
        if (player_che_prende_pozzetto == 1) {
            target = &scena.carte_mano_giocatore_tavolo;
            if (SceneObject* c = pila.get()) {
                gira_carta(*c, true);
                sistema_scala_carte_mano_giocatore(*c);
            }
        } else if (player_che_prende_pozzetto == 3) {
            target = &scena.carte_mano_nord_tavolo;
        }
    } else if (numero_di_giocatori_totali == 4) {
        target = area_di(player_che_prende_pozzetto);
        attesa = player_che_prende_pozzetto != 3;
    }
    if (target == nullptr) co_return;
    if (attesa) co_await platform::wait_seconds(1);

    platform::log::write("player_che_prende_pozzetto: " +
                         std::to_string(player_che_prende_pozzetto));
    if (!pila) co_return;
    co_await vola_carta(pila, bersaglio_oggetto(*target), 5, 0.0001);
    // The discard that emptied sud's hand may still be leaving it: the pot
    // is dealt in once that card lies on the pile, or the hand would keep
    // pulling it back.
    while (player_che_prende_pozzetto == 1 && scarto_giocatore_in_volo.in_corso())
        co_await platform::next_frame();
    SceneObject* carta = pila.get();
    if (carta == nullptr) co_return;

    // The other pot cards ride on the stack card until it lands.
    std::vector<platform::ObjectHandle> carte{pila};
    for (const auto& c : carta->children()) carte.emplace_back(c.get());
    carta->set_parent(*target, true);

    for (const platform::ObjectHandle& h : carte) {
        SceneObject* c = h.get();
        if (c == nullptr) continue;
        gira_carta(*c, player_che_prende_pozzetto == 1);
        dragable* d = c->get_component<dragable>();
        c->set_parent(*target, true);
        switch (player_che_prende_pozzetto) {
            case 1:
                sistema_scala_carte_mano_giocatore(*c);
                if (d != nullptr) d->cliccked = false;
                co_await platform::wait_seconds(0.01);
                if (!h) continue;
                // After a discard the turn is over; the next turn change
                // enables the hand again.
                if (!volo && d != nullptr) d->set_enabled(false);
                c->rect().rotation = 0;
                break;
            case 2:
                c->rect().rotation = -90;
                break;
            case 4:
                c->rect().rotation = 90;
                break;
            default:
                c->rect().rotation = 0;
                break;
        }
        if (d != nullptr) d->cliccked = false;
    }

    aggiorna_conteggi_carte();
    pozzetti.pozzetto_in_movimento = false;

    if (player_che_prende_pozzetto == 1) {
        if (!volo && callback_pozzetto_preso) callback_pozzetto_preso(1);
    } else if (volo) {
        if (contro_computer) {
            if (player_che_prende_pozzetto == 3) start_routine(computer_analizza_carte());
        } else if (numero_di_giocatori_totali == 2) {
            schedule("controlla_carte_avversario", 3, 3, [this] { controlla_carte_avversario(); });
        } else {
            schedule("controlla_carte_avversario4", 3, 3,
                     [this] { controlla_carte_avversario4(); });
        }
    }

    co_await platform::wait_seconds(0.1);
    if (autoreorder) start_routine(reorder_carte_prova());
    if (player_che_prende_pozzetto == 1) rimoduliamo_spazio_carte_giocatore();
}
