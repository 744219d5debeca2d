#pragma once
// One log line to standard error. Callers never pass a match password, a
// secret or a form body.
#include <string>

namespace bserver {

void log_line(const std::string& kind, const std::string& text);

}  // namespace bserver
