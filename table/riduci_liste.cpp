// A meld column shrinks, a little per pass, until its last card ends inside
// the table, and grows back toward the table card size when it has room.
#include "platform/scene.h"
#include "table/game_manager.h"

namespace {
float bordo_inferiore(const platform::SceneObject& carta) {
    return carta.rect().world_position().y + carta.rect().local_rect().min.y;
}

void dimensiona_tutte(platform::SceneObject& lista, platform::Vec2 dimensione) {
    for (const auto& c : lista.children()) c->rect().set_size(dimensione);
}
}  // namespace

platform::Routine GameManager::dicembre_riduci_lista_cour(platform::ObjectHandle lista) {
    co_await platform::wait_seconds(0.5);
    SceneObject* meld = lista.get();
    if (meld == nullptr || meld->child_count() == 0) co_return;
    // The own area's position is the limit for the melds of both sides.
    const float limite = scena.giocate_sud_nord.rect().world_position().y;
    float bordo = bordo_inferiore(*meld->child(meld->child_count() - 1));
    co_await platform::wait_seconds(0.01);
    for (int passata = 1;; ++passata) {
        meld = lista.get();
        if (meld == nullptr || meld->child_count() == 0) co_return;
        const SceneObject& ultima = *meld->child(meld->child_count() - 1);
        const platform::Vec2 s = ultima.rect().size();
        if (bordo < 0.9f * limite)
            dimensiona_tutte(*meld, {s.x, s.y * 0.995f});
        else if (1.1f * limite < bordo && s.y < card_height)
            dimensiona_tutte(*meld, {s.x, s.y / 0.995f});
        if (passata >= 11) co_return;
        bordo = bordo_inferiore(*meld->child(meld->child_count() - 1));
        co_await platform::wait_seconds(0.01);
    }
}
