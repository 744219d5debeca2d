/*
 * Pops the frame in by growing its scale from 0.85 to 1 over durata seconds, 0.925 at the halfway
 * point. A negative inizio_ means idle, until play sets it again.
 */
#include "table/animazione_fumetto.h"

#include <algorithm>
#include <utility>

#include "platform/object.h"

void animazione_fumetto::play(std::string stato) {
    stato_ = std::move(stato);
    ++volte_;
    inizio_ = time();
    object().rect().local_scale = {0.85f, 0.85f};
}

void animazione_fumetto::on_update() {
    if (inizio_ < 0) return;
    const double t = std::min(1.0, (time() - inizio_) / durata);
    const float s = 0.85f + 0.15f * static_cast<float>(t);
    object().rect().local_scale = {s, s};
    if (t >= 1.0) inizio_ = -1;
}
