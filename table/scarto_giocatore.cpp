// The local player's discard: one raised card flies onto the discard pile,
// and the discard then tells whether the stock is exhausted, the hand is
// closed, a pot is taken or play goes on.
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/button.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "table/dragable.h"
#include "table/game_manager.h"

void GameManager::gestisci_scarto_carta_btn() {
    // A card landing in the hand, or leaving it for a meld, is already in
    // the hand model (or already out of it) but not yet in its place: a
    // discard now would race that flight for the card or pass the turn
    // with cards still arriving. The tap is dropped and the raised card
    // stays raised for the next one.
    if (perche_la_giocata_aspetta(giocata_locale::scarto) != attesa_giocata::nessuna) return;
    const std::vector<SceneObject*> alzate = carte_alzate();
    if (alzate.size() != 1) {
        for (SceneObject* c : alzate) {
            if (dragable* d = c->get_component<dragable>()) {
                d->cliccked = false;
                d->abbassa_carta();
            }
        }
        platform::log::write("troppe carte selezionate:" + std::to_string(alzate.size()));
        return;
    }
    SceneObject& carta = *alzate.front();
    const ::carta scartata = carta_di(carta);
    if (carta_appena_raccolta_da_scarti && *carta_appena_raccolta_da_scarti == scartata) {
        scena.suono_rimbalzo.play();
        start_routine(notifica_warning_info(carta_appena_raccolta));
        return;
    }

    if (!verifica_scarto_ultima_carta_giocatore(scartata)) return;
    start_routine(ottobre22_muoviamo_carte_da_sud_a_scarti_cour_btn(&carta));
    if (!contro_computer) notifica_gioco_al_server(&carta, 0);
    if (platform::Button* pila = pulsante_di(scena.carte_in_terra_tavolo))
        pila->remove_all_listeners();
    ottobre22_sottraggo_carte({scartata}, in_corso.ottobre22_carte_mano_giocatore);
    dopo_scarto_di(1);
}

platform::Routine GameManager::ottobre22_muoviamo_carte_da_sud_a_scarti_cour_btn(
    platform::ObjectHandle carta) {
    // Until it lands the card stays raised in the hand, so a second tap on
    // the pile would discard it again and pass the turn twice: the hand's
    // plays wait for it, and an early end releases them all the same.
    const voli_mano::volo in_volo = voli_mano_giocatore.inizia();
    const voli_mano::volo verso_la_pila = scarto_giocatore_in_volo.inizia();
    co_await platform::wait_seconds(0.1);
    if (SceneObject* c = carta.get())
        ripristiniamo_dimensione_carta_scala_unitaria(*c);
    else
        co_return;

    const platform::RectTransform& pila = scena.carte_in_terra_tavolo.rect();
    const platform::Vec2 W_H = pila.size();
    const std::size_t n = scena.carte_in_terra_tavolo.child_count();
    platform::Vec2 bersaglio;
    if (n == 0) {
        bersaglio =
            pila.world_position() - platform::Vec2{W_H.x * 0.5f - card_width * 0.5f, W_H.y * -0.5f};
    } else {
        bersaglio = scena.carte_in_terra_tavolo.child(n - 1)->rect().world_position() +
                    platform::Vec2{card_width, 0};
    }
    co_await vola_carta(
        carta, [bersaglio] { return bersaglio; }, 5, 0.0001);
    SceneObject* c = carta.get();
    if (c == nullptr) co_return;

    // n counts the pile without this card, as it stood before it joins.
    const std::size_t prima = scena.carte_in_terra_tavolo.child_count();
    if (auto* riga = scena.carte_in_terra_tavolo.get_component<platform::RowLayout>()) {
        const float eccesso = card_width * static_cast<float>(prima) - W_H.x;
        if (schermo_piccolo)
            riga->spacing = spazio_orizzontale_nullo;
        else if (eccesso > 0)
            riga->spacing = -eccesso / static_cast<float>(prima);
        else
            riga->spacing = spazio_orizzontale_carte_giocatore;
    }
    if (dragable* d = c->get_component<dragable>()) d->cliccked = false;
    c->set_parent(scena.carte_in_terra_tavolo, true);
    scena.sound.play();
    scarto_come_unico_ascoltatore(*c);
    rimoduliamo_spazio_carte_giocatore();
}
