/*
 * Defines the shared hand-over and registers a reset hook that assigns it the defaults.
 */
#include "common/consegna_partita.h"

#include "platform/reset.h"

namespace common {

consegna_partita consegna;

namespace {
[[maybe_unused]] const bool consegna_iniziale = [] {
    platform::register_reset_hook("consegna_partita", [] { consegna = {}; });
    return true;
}();
}  // namespace

}  // namespace common
