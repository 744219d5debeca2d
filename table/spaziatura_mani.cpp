// The gap between the cards of every hand, so that a hand always fits its
// area, and the two card sizes of the table (the local hand's and the rest).
#include <algorithm>
#include <string>

#include "platform/layout.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "table/game_manager.h"

namespace {
// A hand with no cards keeps the spacing it has: there is nothing to fit,
// and every formula would divide by zero.
template <class Layout>
Layout* layout_con_carte(const platform::SceneObject& area) {
    // A null answer means either an empty area or no such layout; callers return on it before they
    // divide by the count.
    if (area.child_count() == 0) return nullptr;
    return area.get_component<Layout>();
}

float conta(const platform::SceneObject& area) {
    return static_cast<float>(area.child_count());
}
}  // namespace

// Gives each card W / n of the width, overlapping when that is less than a card but never adding a
// gap. With W 1000 and cards 120 wide, ten cards give 100 - 120 = -20, while five give 80, cut to
// 0.
void GameManager::rimoduliamo_spazio_carte_giocatore() {
    if (layout_con_carte<platform::RowLayout>(scena.carte_mano_giocatore_tavolo) == nullptr) return;
    const float W = scena.carte_mano_giocatore_tavolo.rect().size().x;
    const float n = conta(scena.carte_mano_giocatore_tavolo);
    start_routine(
        diminuiamo_spazio_carte(std::min(W / n - dimensione_carta_mano_giocatore.x, 0.0f)));
}

// Moves the hand's spacing to spazio in small steps with a wait after each, then sets it exactly.
platform::Routine GameManager::diminuiamo_spazio_carte(float spazio) {
    const platform::ObjectHandle area(&scena.carte_mano_giocatore_tavolo);
    // Looked up afresh at each use, because the area or its layout may have gone during a wait; a
    // pointer kept across the wait could dangle.
    auto riga = [&area]() -> platform::RowLayout* {
        return area ? area->get_component<platform::RowLayout>() : nullptr;
    };
    if (riga() == nullptr) co_return;
    // Closing up is slower than opening, so a drawn card eases in.
    if (spazio < riga()->spacing) {
        while (riga() != nullptr && spazio < riga()->spacing) {
            riga()->spacing -= 15;
            co_await platform::wait_seconds(0.000001);
        }
    } else {
        while (riga() != nullptr && spazio > riga()->spacing) {
            riga()->spacing += 21;
            co_await platform::wait_seconds(0.000001);
        }
    }
    // The steps may overshoot: from 0 to -20 they give -15, then -30, and this line brings it back
    // to -20.
    if (riga() != nullptr) riga()->spacing = spazio;
}

// Same rule as the local hand, but with the table's card width and set at once, without steps.
void GameManager::rimoduliamo_spazio_carte_nord() {
    auto* riga = layout_con_carte<platform::RowLayout>(scena.carte_mano_nord_tavolo);
    if (riga == nullptr) return;
    const float W = scena.carte_mano_nord_tavolo.rect().size().x;
    const float spazio = W / conta(scena.carte_mano_nord_tavolo) - card_width;
    platform::log::write("rimoduliamo_spazio_carte_nord: " + std::to_string(spazio));
    riga->spacing = std::min(spazio, 0.0f);
}

namespace {
// Shares the column's height among its cards. Unlike the rows, the spacing is not capped at 0, so
// a few cards spread out: with H 600 and cards 100 high, four give 50 and ten give -40.
void spazia_colonna(platform::SceneObject& area, float card_width, float card_height,
                    bool scrivi_log) {
    auto* colonna = layout_con_carte<platform::ColumnLayout>(area);
    if (colonna == nullptr) return;
    const float H = area.rect().size().y;
    const float n = conta(area);
    colonna->spacing = (H - n * card_height) / n;
    // Half a card's width in whole units, the fraction dropped: 75 gives 37.
    colonna->padding.top = static_cast<float>(static_cast<int>(card_width) / 2);
    if (scrivi_log)
        platform::log::write("rimoduliamo_spazio_carte_est: " + std::to_string(colonna->spacing));
}
}  // namespace

void GameManager::rimoduliamo_spazio_carte_est() {
    spazia_colonna(scena.carte_mano_est_tavolo, card_width, card_height, true);
}

void GameManager::rimoduliamo_spazio_carte_ovest() {
    spazia_colonna(scena.carte_mano_ovest_tavolo, card_width, card_height, false);
}

void GameManager::sistema_scala_carte_mano_giocatore(SceneObject& carta) {
    platform::log::write("sistema_scala_carte_mano_giocatore:" + carta.name() +
                         " dim: " + std::to_string(dimensione_carta_mano_giocatore.y));
    carta.rect().set_size(dimensione_carta_mano_giocatore);
}

// Gives a card the table's size in place of the local hand's larger or smaller one, as a discard
// needs before it flies to the pile. The scale is reset only inside a meld panel, recognised by
// its clone name; elsewhere the card keeps the scale it has.
void GameManager::ripristiniamo_dimensione_carta_scala_unitaria(SceneObject& carta) {
    carta.rect().set_size({card_width, card_height});
    if (carta.parent() != nullptr && carta.parent()->name() == "panel_lista(Clone)")
        carta.rect().local_scale = {1, 1};
}
