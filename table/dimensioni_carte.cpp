// The card size rule: table cards are sized once, from the logical screen, and
// the card and meld-panel templates, the stock button and the rows follow.
#include <string>

#include "platform/engine.h"
#include "platform/image.h"
#include "platform/layout.h"
#include "platform/log.h"
#include "table/game_manager.h"
#include "table/updateSprite_vek.h"

namespace {

// Moves the lower-left corner of a rect by offsets from its anchor box while
// its upper-right corner stays.
void set_offset_min(platform::RectTransform& r, platform::Vec2 offset_min) {
    const platform::Vec2 current = r.anchored_position - r.size_delta * r.pivot;
    const platform::Vec2 delta = offset_min - current;
    r.size_delta -= delta;
    r.anchored_position += delta * (platform::Vec2{1, 1} - r.pivot);
}

// Faces and backs are never drawn larger than the card template, so the
// window reads them at that size; the faces, shown from the deal on, are
// read ahead once the table is on screen.
void carte_alla_misura(GameManager& gm) {
    const platform::Vec2 misura = gm.scena.cardPrefab.rect().size();
    for (const platform::PictureRef& faccia : gm.carte_burraco)
        platform::show_at_most(faccia, misura);
    if (const auto* sprite = gm.scena.cardPrefab.get_component<updateSprite_vek>()) {
        platform::show_at_most(sprite->cardBack_red, misura);
        platform::show_at_most(sprite->cardBack_black, misura);
    }
    if (platform::Engine* e = gm.engine()) e->backend().prepare_pictures(gm.carte_burraco);
}

}  // namespace

void GameManager::dimensiona_carte(platform::Vec2 schermo) {
    auto* fila_scarti = scena.carte_in_terra_tavolo.get_component<platform::RowLayout>();
    auto* colonna_lista = scena.Panel_lista.get_component<platform::ColumnLayout>();

    if (schermo.y < 500 || schermo.x < 500) {
        schermo_piccolo = true;
        card_width = 70;
        card_height = 60;
        scena.cardPrefab.rect().set_size({70, 120});
        scena.Panel_lista.rect().set_size({70, 100});
        if (colonna_lista) colonna_lista->spacing = -93;
        spazio_orizzontale_carte_giocatore = -20;
        set_offset_min(scena.btn_deck_tavolo.rect(), {-30, 0});
        if (fila_scarti) fila_scarti->child_alignment = platform::ChildAlignment::middle_left;
        if (auto* mano = scena.carte_mano_giocatore_tavolo.get_component<platform::RowLayout>()) {
            mano->padding.top = -100;
            mano->spacing = -20;
        }
        carte_alla_misura(*this);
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
    set_offset_min(scena.btn_deck_tavolo.rect(), {-30, 0});
    scena.cardPrefab.rect().set_size({card_width, card_height});
    scena.Panel_lista.rect().set_size({card_width, card_height});
    if (colonna_lista) colonna_lista->spacing = card_height * -0.78f;
    if (fila_scarti) fila_scarti->child_alignment = platform::ChildAlignment::upper_left;
    carte_alla_misura(*this);
}

void GameManager::imposta_blocchi_punteggio() {
    // The block holding the other side's score line, and nord's own score.
    SceneObject& blocco_avversario = *scena.punti_avversario.object().parent()->parent();
    SceneObject& punti_nord = *scena.panel_giocatore_nord.child(2);
    if (numero_di_giocatori_totali == 2) {
        blocco_avversario.set_active(false);
        punti_nord.set_active(true);
    } else if (numero_di_giocatori_totali == 4) {
        blocco_avversario.set_active(true);
        punti_nord.set_active(false);
    }
}
