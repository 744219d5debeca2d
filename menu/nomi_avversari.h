#pragma once
// The names a computer opponent can bear, read from the project's name files
// (menu/nomi/) the first time they are asked for: the 25 handles, in the
// order of the table's fixed opponent pictures, and the seven first-name
// lists, one initial each, from "abaco" to "genuaria".
#include <string>
#include <vector>

namespace nomi_avversari {

const std::vector<std::string>& handle();
const std::vector<std::vector<std::string>>& liste();

}  // namespace nomi_avversari
