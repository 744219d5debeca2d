// The discards of nord, est and ovest: the card flies face up to the end of
// the discard pile and, once it lies there, the seat's after-discard step
// ends the hand, takes a pot or passes the turn.
#include <string>
#include <utility>

#include "platform/audio.h"
#include "platform/scene.h"
#include "rules/pozzetto_chiusura.h"
#include "table/game_manager.h"

platform::Routine GameManager::scarto_verso_pila(SceneObject& carta, std::function<void()> callback,
                                                 bool est_ovest) {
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
    const platform::ObjectHandle volante(&carta);
    co_await vola_carta(
        carta, [bersaglio] { return bersaglio; }, card_width, 0.0001);
    if (!volante) co_return;

    gira_carta(carta, true);
    scarto_come_unico_ascoltatore(carta);
    carta.set_parent(scena.carte_in_terra_tavolo, true);
    if (est_ovest) aggiorna_conteggi_carte();
    if (callback) callback();
}

platform::Routine GameManager::scarta_carta_da_nord(
    SceneObject& carta, std::function<void()> callback_nord_ha_scartato) {
    return scarto_verso_pila(carta, std::move(callback_nord_ha_scartato), false);
}

platform::Routine GameManager::scarta_carta_da_estovest(
    SceneObject& carta, std::function<void()> callback_estovest_ha_scartato) {
    return scarto_verso_pila(carta, std::move(callback_estovest_ha_scartato), true);
}

void GameManager::dopo_scarto_di(int seat) {
    spaziatura_pila_se_non_entra();
    if (seat == 3) rimoduliamo_spazio_carte_nord();
    if (scena.deck_tavolo.child_count() <= 2) {
        in_corso.controlla_carte_avversario4_bloccato = true;
        in_corso.smazzata_terminata = true;
        calcolo_punteggi_fine_carte();
    }
    aggiorna_conteggi_carte();
    if (is_gameover || in_corso.smazzata_terminata) return;

    const std::string stato = ottobre22_controlla_pozzetto(false, seat);
    if (stato == rules::pozzetto_non_al_volo)
        prende_pozzetto(pozzetti.pozzetto_numero_2_preso ? 1 : 2, seat, false);
    if (stato == rules::smazzata_terminata) {
        calcolo_punteggi(seat);
        const bool finita = verifica_se_partita_finita();
        cancel("controlla_carte_avversario");
        in_corso.controlla_carte_avversario4_bloccato = true;
        if (!finita) {
            preparazione_smazzata_successiva();
            if (seat == 3) giocatore_attivo = posizione_al_tavolo == 1 ? 3 : 1;
        }
        return;
    }
    if (seat == 3) in_corso.carta_pescata_da_nord = false;
    cambia_turno_giocatore();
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
