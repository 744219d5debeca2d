// The steps the polls replay on a remote seat: its draw and its discard, its
// chat line in the seat's bubble, and what the table does with a reply it
// cannot follow.
#include <string>
#include <vector>

#include "common/codice_carta.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text.h"
#include "table/game_manager.h"
#include "table/timer_game_script.h"

namespace {

// Polls in a row whose reply the table cannot follow before the match ends.
constexpr int repliche_non_seguibili_massime = 3;

}  // namespace

platform::Routine GameManager::replica_pesca(int seat, int fonte) {
    SceneObject* area = area_di(seat);
    if (area == nullptr) co_return;
    // The seat's drawn cards count as landed when there is nothing to draw:
    // the poll can then find out whether the rest of the turn adds up.
    auto niente_da_pescare = [this, seat](const char* dove) {
        replica_non_seguibile(std::string("niente da pescare da ") + dove);
        if (seat == 3) in_corso.carta_pescata_da_nord = true;
        in_corso.carta_effettivamente_pescata_da_generico = true;
    };
    if (fonte == 1) {
        scena.numero_di_carte_mazzo.set_text(std::to_string(scena.deck_tavolo.child_count()));
        if (scena.deck_tavolo.child_count() == 0) {
            niente_da_pescare("mazzo");
            co_return;
        }
        SceneObject& carta = *scena.deck_tavolo.child(scena.deck_tavolo.child_count() - 1);
        if (numero_di_giocatori_totali == 4)
            platform::log::write("giocatore: " + std::to_string(seat) +
                                 " prende dal mazzo la carta: " + carta.name());
        start_routine(pesca_dal_mazzo_per(&carta, seat));
        co_return;
    }

    std::vector<platform::ObjectHandle> pila;
    for (const auto& c : scena.carte_in_terra_tavolo.children()) pila.emplace_back(c.get());
    std::vector<platform::ObjectHandle> raccolte;
    for (const platform::ObjectHandle& h : pila) {
        if (h) raccolte.push_back(h);
        co_await platform::wait_seconds(0.0001);
    }
    SceneObject* prima = raccolte.empty() ? nullptr : raccolte.front().get();
    if (prima == nullptr) {
        niente_da_pescare("terra");
        co_return;
    }
    for (std::size_t i = 1; i < raccolte.size(); ++i)
        if (SceneObject* c = raccolte[i].get()) c->set_parent(*prima, true);
    start_routine(prendi_pila_per(prima, seat));
}

bool GameManager::replica_scarto(int seat, const std::string& codice) {
    SceneObject* area = area_di(seat);
    const std::optional<carta> cercata = common::carta_da_codice(codice);
    if (area == nullptr || !cercata) return false;
    SceneObject* trovata = nullptr;
    for (const auto& c : area->children()) {
        if (carta_di(*c) == *cercata) {
            trovata = c.get();
            break;
        }
        if (seat == 3 && numero_di_giocatori_totali == 2)
            platform::log::write("non trovata nel mazzo nord la carta da scartare: " + c->name());
    }
    if (trovata == nullptr) return false;

    platform::log::write("trovata la carta da scartare:" + trovata->name());
    in_corso.controlla_carte_avversario4_bloccato = true;
    cancel(numero_di_giocatori_totali == 4 ? "controlla_carte_avversario4"
                                           : "controlla_carte_avversario");
    gira_carta(*trovata, true);
    switch (seat) {
        case 2:
            trovata->rect().rotation = 0;
            start_routine(
                scarta_carta_da_estovest(trovata, [this] { callback_ovest_ha_scartato_funct(); }));
            break;
        case 4:
            trovata->rect().rotation = 0;
            start_routine(
                scarta_carta_da_estovest(trovata, [this] { callback_est_ha_scartato_funct(); }));
            break;
        default:
            trovata->rect().rotation = 0;
            start_routine(
                scarta_carta_da_nord(trovata, [this] { callback_nord_ha_scartato_funct(); }));
            break;
    }
    return true;
}

void GameManager::rinnova_tempo_remoto() {
    // The mover's own device restarts nothing for a draw or a meld, but this
    // one learns of them up to a poll late: counting the turn from the last
    // move seen keeps a player who plays from looking gone.
    if (giocatore_attivo == 1) return;
    timer_game_script* t = timer_script();
    if (t != nullptr && t->keepTime) t->restartTime();
}

bool GameManager::replica_non_seguibile(const std::string& motivo) {
    stato_online& o = partita_online;
    ++o.repliche_non_seguibili;
    o.ultima_replica_non_seguibile = motivo;
    platform::log::write("replica non seguibile (" + std::to_string(o.repliche_non_seguibili) +
                         "): " + motivo);
    if (o.repliche_non_seguibili < repliche_non_seguibili_massime) return false;
    fine_partita_fuori_sincrono(motivo);
    return true;
}

void GameManager::mostra_riga_chat(const std::string& riga, const std::string& posto) {
    appare_messaggio(0, riga, posto);
}
