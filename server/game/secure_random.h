#pragma once
#include <cstdint>
#include <string>

namespace bserver {

// A uniform integer in [0, bound) from getrandom(2), without modulo bias.
uint64_t secure_uniform(uint64_t bound);

// length characters from [A-Za-z0-9], for match passwords and table names.
std::string secure_token(size_t length);

}  // namespace bserver
