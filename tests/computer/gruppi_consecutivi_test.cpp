/*
 * Checks how GroupConsecutive cuts a sorted list into runs that rise by one, and how it reports a
 * list out of order.
 */
#include "computer/gruppi_consecutivi.h"

#include <gtest/gtest.h>

namespace {

using computer::GroupConsecutive;
using V = std::vector<int>;

TEST(GroupConsecutive, CutsAtGapsAndRepeats) {
    EXPECT_EQ(GroupConsecutive(V{3, 4, 5, 9, 10}).gruppi, (std::vector<V>{{3, 4, 5}, {9, 10}}));
    // A repeated value closes the run and starts the next one, so this gives two pairs and not 4 5
    // 6.
    EXPECT_EQ(GroupConsecutive(V{4, 5, 5, 6}).gruppi, (std::vector<V>{{4, 5}, {5, 6}}));
    EXPECT_EQ(GroupConsecutive(V{7, 7}).gruppi, (std::vector<V>{{7}, {7}}));
    EXPECT_EQ(GroupConsecutive(V{8}).gruppi, (std::vector<V>{{8}}));
    EXPECT_TRUE(GroupConsecutive(V{}).gruppi.empty());
    EXPECT_TRUE(GroupConsecutive(V{3, 4, 5, 9, 10}).errore.empty());
}

TEST(GroupConsecutive, UnsortedInputIsAnErrorValue) {
    const auto r = GroupConsecutive(V{5, 4});
    EXPECT_EQ(r.errore, "List is not sorted.");
    EXPECT_TRUE(r.gruppi.empty());

    // Runs closed before the offending value have already been handed out.
    const auto parziale = GroupConsecutive(V{1, 2, 6, 3});
    EXPECT_EQ(parziale.errore, "List is not sorted.");
    // The 6 closes 1 2 and opens a new run; 3 is below 6, so that open run is dropped.
    EXPECT_EQ(parziale.gruppi, (std::vector<V>{{1, 2}}));
}

}  // namespace
