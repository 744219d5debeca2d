/*
 * Checks the search for values missing from a descending list and the cutting of a list of values
 * into runs. Both are called with literal vectors, including empty lists, repeated values and
 * extreme integers.
 */
#include "rules/sequenze.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using rules::numeri_mancanti_in_sequenza;
using rules::sentinella_mancanti;
using rules::Sequences_interni;
using V = std::vector<int>;

TEST(NumeriMancanti, MissingValuesAndSentinel) {
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{5, 3, 2}), V{4});
    // A pair of 2s is accepted, while a pair of 7s or exactly three 2s gives the sentinel.
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{6, 2, 2}), (V{3, 4, 5}));
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{7, 7, 5}), sentinella_mancanti);
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{5, 2, 2, 2}), sentinella_mancanti);
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{14, 13, 12}), V{});
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{2, 2, 2, 2}), V{});  // only exactly three 2s
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{}), V{});
    // The distance between these two does not fit in an int.
    EXPECT_EQ(numeri_mancanti_in_sequenza(V{INT_MIN, INT_MAX}), sentinella_mancanti);
}

TEST(SequencesInterni, CutsRunsAtFiveValuesAndAtSeven) {
    EXPECT_EQ(Sequences_interni(V{13, 12, 11, 10, 9, 8, 7, 6}, false, 2),
              (std::vector<V>{{13, 12, 11, 10, 9}, {7, 6}}));
    // With 2 as the last argument the lone 8 is dropped; with 0 it stays as a run of its own.
    EXPECT_EQ(Sequences_interni(V{13, 12, 11, 10, 9, 8, 7, 6}, false, 0),
              (std::vector<V>{{13, 12, 11, 10, 9}, {8}, {7, 6}}));
    // The repeated 5 can't join the first run, so it starts another.
    EXPECT_EQ(Sequences_interni(V{5, 5, 4}, false, 0), (std::vector<V>{{5, 4}, {5}}));
    EXPECT_EQ(Sequences_interni(V{6, 3, 5, 4}, true, 3), (std::vector<V>{{3, 4, 5, 6}}));
    EXPECT_EQ(Sequences_interni(V{}, true, 0), std::vector<V>{});
}

}  // namespace
