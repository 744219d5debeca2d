// The scene's templates: the card object, the meld panel and the three
// speech bubbles. They are detached objects; the game clones them.
#include "platform/audio.h"
#include "platform/layout.h"
#include "table/dragable.h"
#include "table/dropzone_lista.h"
#include "table/level1_parti.h"
#include "table/selectable_vek.h"
#include "table/updateSprite_vek.h"

namespace level1 {
namespace {

std::unique_ptr<SceneObject> fumetto(std::string name, Vec2 testo_min, Vec2 testo_max) {
    auto b = SceneObject::make(std::move(name));
    b->rect().size_delta = {300, 120};
    sfondo(*b, {1, 1, 1, 0.95f});
    testo(*b, "testo_fumetto", testo_min, testo_max, "", 30, platform::TextAlign::middle_center,
          {0, 0, 0, 1});
    return b;
}

}  // namespace

modelli_tavolo costruisci_modelli(
    const risorse_tavolo& r,
    const std::function<SceneObject&(std::unique_ptr<SceneObject>)>& tieni) {
    auto carta = SceneObject::make("cardPrefab");
    carta->set_tag("Card");
    carta->rect().size_delta = {125, 181.5f};
    auto& img = carta->add_component<platform::Image>();
    img.picture = r.retro_rosso;
    carta->add_component<platform::Button>();
    carta->add_component<platform::AudioSource>().clip = r.suono("sound");
    carta->add_component<selectable_vek>();
    carta->add_component<dragable>();
    auto& sprite = carta->add_component<updateSprite_vek>();
    sprite.cardBack_red = r.retro_rosso;
    sprite.cardBack_black = r.retro_blue;
    // A name that is no card code keeps these: a red back either way up.
    sprite.cardBack = r.retro_rosso;
    sprite.cardFace = r.retro_rosso;
    SceneObject& cardPrefab = tieni(std::move(carta));

    // Clones are named "panel_lista(Clone)", the name the drop handlers test.
    auto lista = SceneObject::make("panel_lista");
    lista->rect().size_delta = {125, 181.5f};
    sfondo(*lista, {1, 1, 1, 0.04f});
    lista->add_component<platform::Button>();
    lista->add_component<dropzone_lista>();
    auto& colonna = lista->add_component<platform::ColumnLayout>();
    colonna.child_alignment = platform::ChildAlignment::upper_center;
    SceneObject& Panel_lista = tieni(std::move(lista));

    SceneObject& fumetto_prefab = tieni(fumetto("fumetto_prefab", {0.06f, 0.2f}, {0.94f, 0.95f}));
    SceneObject& fumetto_prefab_sx =
        tieni(fumetto("fumetto_prefab_sx", {0.12f, 0.05f}, {0.96f, 0.95f}));
    SceneObject& fumetto_prefab_dx_alto =
        tieni(fumetto("fumetto_prefab_dx_alto", {0.04f, 0.05f}, {0.94f, 0.8f}));
    return {cardPrefab, Panel_lista, fumetto_prefab, fumetto_prefab_sx, fumetto_prefab_dx_alto};
}

}  // namespace level1
