// The turn change: the one operation that passes the turn during a hand. It
// moves the seat on, restarts the turn timer and prepares the table for the
// new seat: the local player's hand and buttons, the computer's turn, or the
// poll that replays a remote player's moves.
#include "platform/audio.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

// Moves the seat number on, lets the drag rights follow, then takes one of three ways: the local
// player's turn (seat 1), the computer's, or a poll for a remote player. The timer is stopped and
// hidden first, and shown again only for seat 1.
void GameManager::cambia_turno_giocatore() {
    timer_game_script* t = timer_script();
    if (t != nullptr) t->stopTime();
    mostra_timer(false);

    if (numero_di_giocatori_totali == 2) {
        // Two players sit at seats 1 and 3: 1 goes to 3, and 3 goes to 5, which wraps to 1.
        giocatore_attivo += 2;
        if (t != nullptr) t->restartTime();
        if (giocatore_attivo == 5) giocatore_attivo = 1;
    } else if (numero_di_giocatori_totali == 4) {
        in_corso.carta_effettivamente_pescata_da_generico = false;
        in_corso.pescato_carta_generico = false;
        if (++player_di_mano == 5) player_di_mano = 1;
        if (++giocatore_attivo == 5) giocatore_attivo = 1;
        if (t != nullptr) t->restartTime();
    } else {
        // Any other player count leaves the seat as it is, with the timer stopped and hidden.
        return;
    }

    if (scena.carte_mano_giocatore_tavolo.child_count() > 0) {
        if (giocatore_attivo != 1) {
            imposta_dragable_mano(false);
            imposta_dragable_pila(false);
        } else {
            // The hand becomes draggable half a second later, through the routine, while the pile
            // is enabled at once.
            start_routine(attivo_carte_giocatore());
            imposta_dragable_pila(true);
        }
    }

    const bool quattro = numero_di_giocatori_totali == 4;
    if (giocatore_attivo == 1) {
        // Ends the poll that this method schedules for a remote seat; the name must match the one
        // given to schedule below.
        cancel(quattro ? "controlla_carte_avversario4" : "controlla_carte_avversario");
        carta_appena_raccolta_da_scarti.reset();
        aggiungi_scarto_alla_pila();
        mostra_timer(true);
        evidenzia_mano(scena.carte_mano_giocatore_tavolo, true);
        evidenzia_mano(scena.carte_mano_nord_tavolo, false);
        if (quattro) {
            evidenzia_mano(scena.carte_mano_est_tavolo, false);
            evidenzia_mano(scena.carte_mano_ovest_tavolo, false);
        }
        scena.btn_presa_scarti_terra.set_active(true);
        rendi_interattivo(scena.btn_deck_tavolo, true);
        scena.sound2.play();
        if (voce_attivata) pronuncia_frase("tuo_turno");
        return;
    }

    in_corso.pescato_carta = false;
    if (!quattro) in_corso.pescato_carta_generico = false;
    giocatore_ha_pescato_o_raccolto = false;
    for (int seat = 1; seat <= 4; ++seat) {
        if (!quattro && (seat == 2 || seat == 4)) continue;
        evidenzia_mano(*area_di(seat), seat == giocatore_attivo);
    }
    scena.btn_presa_scarti_terra.set_active(false);
    rendi_interattivo(scena.btn_deck_tavolo, false);

    // The computer plays through its own routine and needs no poll. Once the game is over nothing
    // is started, so the chain of turns ends here.
    if (!quattro && contro_computer) {
        if (!is_gameover) start_routine(computer_pesca_o_raccoglie());
        return;
    }
    // Cleared before the poll is scheduled, so a value left from an earlier turn does not carry
    // over.
    in_corso.controlla_carte_avversario4_bloccato = false;
    if (quattro)
        schedule("controlla_carte_avversario4", 3, 3, [this] { controlla_carte_avversario4(); });
    else
        schedule("controlla_carte_avversario", 3, 3, [this] { controlla_carte_avversario(); });
}

platform::Routine GameManager::attivo_carte_giocatore() {
    co_await platform::wait_seconds(0.5);
    imposta_dragable_mano(true);
}

void GameManager::disattivo_carte_giocatore_funct() {
    start_routine(disattivo_carte_giocatore_cour());
}

platform::Routine GameManager::disattivo_carte_giocatore_cour() {
    co_await platform::wait_seconds(0.1);
    imposta_dragable_mano(false);
}
