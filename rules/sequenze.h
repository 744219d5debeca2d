#pragma once
// Helpers on lists of card values, shared by the meld analysis and the
// computer opponent.
#include <span>
#include <vector>

namespace rules {

// Returned by numeri_mancanti_in_sequenza for a list that is no sequence: a
// repeated value other than 2, or exactly three 2s. Its five values make every
// "nothing missing" or "exactly one missing" test fail.
inline const std::vector<int> sentinella_mancanti{1, 2, 3, 4, 5};

// The values missing between the lowest and the highest of `myList`, in
// ascending order, or the sentinel.
std::vector<int> numeri_mancanti_in_sequenza(std::span<const int> myList);

// `input` ordered (ascending or descending) and cut into runs of consecutive
// values; a run is closed after five values and at 7, 15 and 23. Only runs of
// at least `min` values are kept when `min` is 2 or more.
std::vector<std::vector<int>> Sequences_interni(std::span<const int> input, bool ascen, int min);

}  // namespace rules
