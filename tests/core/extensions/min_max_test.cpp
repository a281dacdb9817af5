/*
 * Checks the integer rounding, size and text form of a range with float bounds.
 */
#include "core/extensions/min_max.h"

#include <gtest/gtest.h>

namespace {

using Fernwick::MinMax;

TEST(MinMax, RoundsHalvesToTheEvenInteger) {
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, where std::round would
    // give 3 and 4.
    const std::vector<std::pair<float, int>> cases{{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},
                                                   {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7.0f, 7}};
    for (const auto& [value, expected] : cases) {
        MinMax range;
        range.Min = range.Max = value;
        EXPECT_EQ(range.MinInt(), expected) << value;
        EXPECT_EQ(range.MaxInt(), expected) << value;
    }
}

TEST(MinMax, SizeAndText) {
    MinMax range(-3, 5);
    EXPECT_EQ(range.Size(), 8);
    // Whole bounds are printed without a decimal point.
    EXPECT_EQ(range.ToString(), "MinMax (min=-3, max=5)");
    range.Min = 2.5f;
    EXPECT_EQ(range.ToString(), "MinMax (min=2.5, max=5)");
}

}  // namespace
