#pragma once
// Cuts an ascending sequence of card values into runs of consecutive values.
#include <span>
#include <string>
#include <vector>

namespace computer {

struct gruppi_consecutivi {
    // Ascending; each run holds its values one by one from its first value.
    std::vector<std::vector<int>> gruppi;
    // Empty when the input was ascending. Otherwise "List is not sorted."
    // and `gruppi` holds the runs closed before the offending value.
    std::string errore;
};

// A repeated value closes a run and opens the next at the same value, so
// 4, 5, 5, 6 gives 4-5 and 5-6.
gruppi_consecutivi GroupConsecutive(std::span<const int> list);

}  // namespace computer
