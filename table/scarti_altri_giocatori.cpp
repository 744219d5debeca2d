// The discards of nord, est and ovest: the card flies face up to the end of
// the discard pile and, once it lies there, the seat's after-discard step
// (dopo_lo_scarto.cpp) ends the hand, takes a pot or passes the turn.
#include <utility>

#include "platform/audio.h"
#include "platform/scene.h"
#include "table/game_manager.h"

platform::Routine GameManager::scarto_verso_pila(platform::ObjectHandle carta,
                                                 std::function<void()> callback, bool est_ovest) {
    scena.sound.play();
    const std::size_t n = scena.carte_in_terra_tavolo.child_count();
    platform::Vec2 bersaglio;
    if (n == 0) {
        const platform::RectTransform& pila = scena.carte_in_terra_tavolo.rect();
        bersaglio = pila.world_position() - platform::Vec2{pila.size().x / 2 - 70, 0};
    } else {
        bersaglio = scena.carte_in_terra_tavolo.child(n - 1)->rect().world_position() +
                    platform::Vec2{card_width, 0};
    }
    co_await vola_carta(
        carta, [bersaglio] { return bersaglio; }, card_width, 0.0001);
    SceneObject* c = carta.get();
    if (c == nullptr) co_return;

    gira_carta(*c, true);
    scarto_come_unico_ascoltatore(*c);
    c->set_parent(scena.carte_in_terra_tavolo, true);
    if (est_ovest) aggiorna_conteggi_carte();
    if (callback) callback();
}

platform::Routine GameManager::scarta_carta_da_nord(
    platform::ObjectHandle carta, std::function<void()> callback_nord_ha_scartato) {
    return scarto_verso_pila(carta, std::move(callback_nord_ha_scartato), false);
}

platform::Routine GameManager::scarta_carta_da_estovest(
    platform::ObjectHandle carta, std::function<void()> callback_estovest_ha_scartato) {
    return scarto_verso_pila(carta, std::move(callback_estovest_ha_scartato), true);
}

void GameManager::callback_nord_ha_scartato_funct() {
    dopo_scarto_di(3);
}

void GameManager::callback_ovest_ha_scartato_funct() {
    dopo_scarto_di(2);
}

void GameManager::callback_est_ha_scartato_funct() {
    dopo_scarto_di(4);
}
