#pragma once
// The debug log: one logger for the process. Lines go to stderr (unless
// muted) and are kept in memory so tests can read what was written.
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

void write(std::string_view line);

// Lines written since start-up or since the last reset.
const std::vector<std::string>& lines();
bool contains(std::string_view fragment);
void reset();
void set_echo(bool to_stderr);

}  // namespace platform::log
