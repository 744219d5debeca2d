// The card size rule: table cards are sized once, from the logical screen, and
// the card and meld-panel templates, the stock button and the rows follow.
#include <string>

#include "platform/layout.h"
#include "platform/log.h"
#include "table/game_manager.h"

namespace {

// Moves the lower-left corner of a rect by offsets from its anchor box while
// its upper-right corner stays.
void set_offset_min(platform::RectTransform& r, platform::Vec2 offset_min) {
    const platform::Vec2 current = r.anchored_position - r.size_delta * r.pivot;
    const platform::Vec2 delta = offset_min - current;
    r.size_delta -= delta;
    r.anchored_position += delta * (platform::Vec2{1, 1} - r.pivot);
}

}  // namespace

void GameManager::dimensiona_carte(platform::Vec2 schermo) {
    auto* fila_scarti = carte_in_terra_tavolo
                            ? carte_in_terra_tavolo->get_component<platform::RowLayout>()
                            : nullptr;
    auto* colonna_lista =
        Panel_lista ? Panel_lista->get_component<platform::ColumnLayout>() : nullptr;

    if (schermo.y < 500 || schermo.x < 500) {
        schermo_piccolo = true;
        card_width = 70;
        card_height = 60;
        if (cardPrefab) cardPrefab->rect().set_size({70, 120});
        if (Panel_lista) Panel_lista->rect().set_size({70, 100});
        if (colonna_lista) colonna_lista->spacing = -93;
        spazio_orizzontale_carte_giocatore = -20;
        if (btn_deck_tavolo) set_offset_min(btn_deck_tavolo->rect(), {-30, 0});
        if (fila_scarti) fila_scarti->child_alignment = platform::ChildAlignment::middle_left;
        if (carte_mano_giocatore_tavolo) {
            if (auto* mano = carte_mano_giocatore_tavolo->get_component<platform::RowLayout>()) {
                mano->padding.top = -100;
                mano->spacing = -20;
            }
        }
        return;
    }

    if (schermo.x < schermo.y) {
        card_width = static_cast<float>(static_cast<int>(schermo.x) / 5);
        card_height = card_width * 1.452f;
    } else {
        card_height = static_cast<float>(static_cast<int>(schermo.y) / 5);
        card_width = card_height / 1.452f;
    }
    // A short landscape screen would give cards too narrow to read.
    if (card_width < 125) card_width = 125;
    platform::log::write("card size: " + std::to_string(card_width) + " x " +
                         std::to_string(card_height));
    spazio_orizzontale_carte_giocatore = -40;
    schermo_piccolo = false;
    if (btn_deck_tavolo) set_offset_min(btn_deck_tavolo->rect(), {-30, 0});
    if (cardPrefab) cardPrefab->rect().set_size({card_width, card_height});
    if (Panel_lista) Panel_lista->rect().set_size({card_width, card_height});
    if (colonna_lista) colonna_lista->spacing = card_height * -0.78f;
    if (fila_scarti) fila_scarti->child_alignment = platform::ChildAlignment::upper_left;
}

void GameManager::imposta_blocchi_punteggio() {
    SceneObject* blocco_avversario = nullptr;
    if (punti_avversario != nullptr && punti_avversario->object().parent() != nullptr)
        blocco_avversario = punti_avversario->object().parent()->parent();
    SceneObject* punti_nord =
        panel_giocatore_nord != nullptr ? panel_giocatore_nord->child(2) : nullptr;
    if (numero_di_giocatori_totali == 2) {
        if (blocco_avversario) blocco_avversario->set_active(false);
        if (punti_nord) punti_nord->set_active(true);
    } else if (numero_di_giocatori_totali == 4) {
        if (blocco_avversario) blocco_avversario->set_active(true);
        if (punti_nord) punti_nord->set_active(false);
    }
}
