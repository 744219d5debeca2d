#pragma once
// The snapshot of a running match, shared by the scripts that start one.
#include <string>
#include <vector>

#include "server/storage/database.h"

namespace bserver {

// Creates the match of `password` with its players by table position (1 to
// 4) and a freshly shuffled deck of the variant; returns the deck string.
std::string create_match(Transaction& tx, const std::string& password, const std::string& origin,
                         int variant, const std::vector<std::string>& players, int64_t now);

}  // namespace bserver
