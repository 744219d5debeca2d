// The table's card flight. A card moves in a straight line toward its target
// by at most its speed times the frame time per step, never past it, and the
// speed grows by step_value at every step, so a long flight across the table
// and a short hop both take a handful of frames. The card lands where it is
// once it is close enough; the caller then re-parents it. Every card move of
// the table is this one flight.
#include <algorithm>

#include "platform/scene.h"
#include "table/game_manager.h"

using platform::Vec2;

platform::Routine GameManager::vola_carta(platform::ObjectHandle carta, bersaglio_volo bersaglio,
                                          float arrivo, double attesa, float* velocita_condivisa) {
    float propria = step_value;
    float& velocita = velocita_condivisa != nullptr ? *velocita_condivisa : propria;
    for (;;) {
        SceneObject* c = carta.get();
        if (c == nullptr) co_return;
        const std::optional<Vec2> a = bersaglio();
        if (!a) co_return;
        const Vec2 da = c->rect().world_position();
        const float resta = platform::distance(da, *a);
        if (resta <= arrivo) co_return;
        const float passo = std::min(resta, velocita * static_cast<float>(delta_time()));
        c->rect().set_world_position(da + (*a - da) * (passo / resta));
        co_await platform::wait_seconds(attesa);
        velocita += step_value;
    }
}

GameManager::bersaglio_volo GameManager::bersaglio_oggetto(const SceneObject& obiettivo) {
    // Aimed at the object's position as it is in every step; an object that
    // is gone leaves the last position seen.
    return [h = platform::ObjectHandle(&obiettivo),
            ultimo = obiettivo.rect().world_position()]() mutable -> std::optional<Vec2> {
        if (SceneObject* o = h.get()) ultimo = o->rect().world_position();
        return ultimo;
    };
}

GameManager::bersaglio_volo GameManager::bersaglio_finche_c_e(const SceneObject& obiettivo) {
    return [h = platform::ObjectHandle(&obiettivo)]() -> std::optional<Vec2> {
        if (SceneObject* o = h.get()) return o->rect().world_position();
        return std::nullopt;
    };
}

const GameManager::SceneObject& GameManager::bersaglio_mano(const SceneObject& area) {
    if (area.child_count() == 0) return area;
    return *area.child(area.child_count() - 1);
}
