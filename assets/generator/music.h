#pragma once
#include "synth.h"

namespace gen {

// Seamless loops: the last bar's ringing tails are folded back onto the start.
Samples table_music();
Samples menu_music();

}  // namespace gen
