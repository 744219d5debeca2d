#pragma once
#include <string>
#include <vector>

namespace bserver {

// The statements that create the schema; `serial_key` is the engine's
// auto-numbered primary key column type.
std::vector<std::string> schema_statements(const std::string& serial_key);

}  // namespace bserver
