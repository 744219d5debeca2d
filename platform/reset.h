#pragma once
// One call that puts the process-wide state back as at start-up, between
// tests and when the app restarts a match from scratch: the random source,
// the date clock, the debug log, and every reset hook registered by other
// parts (the services, the game's statics).
#include <functional>
#include <string>

namespace platform {

void reset_process_state();
// A part's own reset, run by reset_process_state in the order registered;
// registering a name again replaces its hook.
void register_reset_hook(std::string name, std::function<void()> hook);

}  // namespace platform
