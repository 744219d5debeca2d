/*
 * Finds the card's name among the codes of GenerateDeck and takes its pictures from the position
 * found: the first half gets the red back, the second the black one, and both share the same
 * faces. After that, on_update shows face or back, and next_update_due asks for a frame only while
 * the picture shown is not the wanted one.
 */
#include "table/updateSprite_vek.h"

#include "platform/engine.h"
#include "platform/image.h"
#include "table/game_manager.h"
#include "table/selectable_vek.h"

void updateSprite_vek::on_start() {
    const GameManager::codici mazzo = GameManager::GenerateDeck();
    if (platform::SceneObject* controller = engine()->scene().find_with_tag("GameController"))
        gamem = controller->get_component<GameManager>();

    // Cards in one deck. With 54, index 60 is position 6 of the second deck and uses face 6.
    const std::size_t meta = GameManager::burracoreale ? 52 : 54;
    const std::string& nome = object().name();
    auto faccia = [&](std::size_t i) -> platform::PictureRef {
        // Without a controller or a picture at this position the face stays null.
        if (gamem == nullptr || i >= gamem->carte_scelte.size()) return nullptr;
        return gamem->carte_scelte[i];
    };
    for (std::size_t i = 0; i < meta && i < mazzo.size(); ++i) {
        if (mazzo[i] == nome) {
            cardBack = cardBack_red;
            cardFace = faccia(i);
        }
    }
    for (std::size_t j = 0; j < meta && meta + j < mazzo.size(); ++j) {
        if (mazzo[meta + j] == nome) {
            cardBack = cardBack_black;
            cardFace = faccia(j);
        }
    }
    spriteRenderer = get_component<platform::Image>();
    selectable = get_component<selectable_vek>();
}

double updateSprite_vek::next_update_due(double now) const {
    if (spriteRenderer == nullptr || selectable == nullptr) return not_due;
    return spriteRenderer->picture == (selectable->faceUp ? cardFace : cardBack) ? not_due : now;
}

void updateSprite_vek::on_update() {
    if (spriteRenderer == nullptr || selectable == nullptr) return;
    spriteRenderer->picture = selectable->faceUp ? cardFace : cardBack;
}
