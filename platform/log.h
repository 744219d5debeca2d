#pragma once
// The debug log: one logger for the process. Lines go to stderr (unless
// muted), to the sink if one is set (the app's log file), and the latest ones
// are kept in memory so tests can read what was written. The memory copy is a bounded ring: at most
// max_kept_lines lines and max_kept_bytes bytes (a longer line is cut to max_kept_line_bytes); the
// oldest lines go first.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

inline constexpr std::size_t max_kept_lines = 20000;
inline constexpr std::size_t max_kept_bytes = 4u << 20;
inline constexpr std::size_t max_kept_line_bytes = 4096;

void write(std::string_view line);

// The latest lines written since start-up or since the last reset, oldest
// first.
const std::vector<std::string>& lines();
// Bytes of the lines kept in memory.
std::size_t kept_bytes();
bool contains(std::string_view fragment);
void reset();
void set_echo(bool to_stderr);
// Every line written from now on, as kept (a long line already cut), is also
// handed to `sink`; an empty function sets none.
void set_sink(std::function<void(std::string_view line)> sink);

}  // namespace platform::log
