// The draws of nord, est and ovest: the drawn card, or the whole discard
// pile, flies into the seat's hand face down. These routines decide nothing;
// the computer's turn or the online replay says what to draw, and waits for
// the landing through the flags set here.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/scene.h"
#include "table/game_manager.h"

namespace {
constexpr float arrivo_in_mano = 5;
constexpr double passo_volo = 0.0001;

float rotazione_posto(int seat) {
    return seat == 4 ? 90.0f : seat == 2 ? -90.0f : 0.0f;
}
}  // namespace

platform::Routine GameManager::pesca_dal_mazzo_per(platform::ObjectHandle carta, int seat) {
    SceneObject* area = area_di(seat);
    if (area == nullptr) co_return;
    co_await vola_carta(carta, bersaglio_oggetto(bersaglio_mano(*area)), arrivo_in_mano,
                        passo_volo);
    SceneObject* c = carta.get();
    if (c == nullptr) co_return;

    if (seat != 3) c->rect().rotation = rotazione_posto(seat);
    c->set_parent(*area, true);
    scena.sound.play();
    gira_carta(*c, false);
    if (seat == 3) in_corso.carta_pescata_da_nord = true;
    in_corso.carta_effettivamente_pescata_da_generico = true;
    aggiorna_conteggi_carte();
    rimoduliamo_spazio_carte_seat(seat);
}

void GameManager::rimoduliamo_spazio_carte_seat(int seat) {
    if (seat == 3) rimoduliamo_spazio_carte_nord();
    if (seat == 4) rimoduliamo_spazio_carte_est();
    if (seat == 2) rimoduliamo_spazio_carte_ovest();
}

platform::Routine GameManager::sposta_carta_da_mazzo_a_nord(platform::ObjectHandle carta) {
    return pesca_dal_mazzo_per(carta, 3);
}

platform::Routine GameManager::sposta_carta_da_mazzo_a_est(platform::ObjectHandle carta) {
    return pesca_dal_mazzo_per(carta, 4);
}

platform::Routine GameManager::sposta_carta_da_mazzo_a_ovest(platform::ObjectHandle carta) {
    return pesca_dal_mazzo_per(carta, 2);
}

platform::Routine GameManager::prendi_pila_per(platform::ObjectHandle carta, int seat) {
    co_await platform::wait_seconds(0.1);
    // The turn may have passed while sud's discard still flies to the pile:
    // a take of the pile takes that card too, so the take waits for it to
    // land, and what landed after the caller gathered the pile joins it.
    while (scarto_giocatore_in_volo.in_corso()) co_await platform::next_frame();
    SceneObject* area = area_di(seat);
    if (area == nullptr) co_return;
    if (SceneObject* prima = carta.get();
        prima && prima->parent() == &scena.carte_in_terra_tavolo) {
        std::vector<SceneObject*> arrivate;
        for (const auto& c : scena.carte_in_terra_tavolo.children())
            if (c.get() != prima && c->tag() == "Card") arrivate.push_back(c.get());
        for (SceneObject* c : arrivate) c->set_parent(*prima, true);
    }
    co_await vola_carta(carta, bersaglio_oggetto(bersaglio_mano(*area)), arrivo_in_mano,
                        passo_volo);
    SceneObject* prima = carta.get();
    if (prima == nullptr) co_return;

    gira_carta(*prima, false);
    prima->set_parent(*area, true);
    scena.sound.play();
    // The carried cards, in the pile's order, after the one carrying them.
    std::vector<SceneObject*> gruppo{prima};
    for (const auto& c : prima->children())
        if (c->tag() == "Card") gruppo.push_back(c.get());
    for (SceneObject* c : gruppo) {
        c->set_parent(*area, true);
        togli_scarto_dalla_carta(*c);
        gira_carta(*c, false);
        if (seat != 3) c->rect().rotation = rotazione_posto(seat);
    }
    if (seat == 3) {
        in_corso.carta_pescata_da_nord = true;
        if (numero_di_giocatori_totali == 4)
            in_corso.carta_effettivamente_pescata_da_generico = true;
    } else {
        in_corso.carta_effettivamente_pescata_da_generico = true;
    }
    aggiorna_conteggi_carte();
    if (seat == 3) {
        rimoduliamo_spazio_carte_nord();
    } else {
        rimoduliamo_spazio_carte_est();
        rimoduliamo_spazio_carte_ovest();
    }
}

platform::Routine GameManager::prendi_carta_da_scarti_nord_cour(platform::ObjectHandle carta) {
    return prendi_pila_per(carta, 3);
}

platform::Routine GameManager::prendi_carta_da_scarti_estovest_cour(platform::ObjectHandle carta,
                                                                    int player) {
    return prendi_pila_per(carta, player == 2 ? 2 : 4);
}
