#include "table/timer_game_script.h"

#include "platform/reset.h"

float timer_game_script::timeLeft = 0;
int timer_game_script::max_time = 15;

namespace {
[[maybe_unused]] const bool statics_iniziali = [] {
    platform::register_reset_hook("timer_game_script", [] {
        timer_game_script::timeLeft = 0;
        timer_game_script::max_time = 15;
    });
    return true;
}();
}  // namespace
