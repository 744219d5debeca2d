#pragma once
// A deck in a fixed order of the seed: the same deal every run.
#include <cstdint>
#include <string>
#include <vector>

#include "common/mazzo.h"
#include "platform/random.h"

namespace table_test {

inline std::vector<std::string> mazzo_del_seme(std::uint64_t seed, bool reale = false) {
    platform::Random caso(seed);
    return common::mischia(common::GenerateDeck(reale), caso);
}

}  // namespace table_test
