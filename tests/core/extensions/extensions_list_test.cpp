/*
 * Pins down the results of the Extensions helpers for converting and clamping numbers, replacing
 * one component, shuffling, random picks, and resizing, reordering and comparing lists and grids.
 * Several tests walk a table of inputs and expected results and print the input or case number on
 * failure. Two pieces of state outlive a single test: Random's one seeded sequence and the errors
 * that Log holds until they are taken. Tests that compare draws therefore seed first, and the test
 * that counts errors empties the log before it acts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/extensions/extensions.h"
#include "core/extensions/tallycube_arrays.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

namespace {

using namespace Fernwick;
using Strings = std::vector<std::string>;

TEST(Extensions, ToIntTruncatesTowardZeroAndGivesTheLowestForWhatDoesNotFit) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    // Just below 2^31 neighbouring floats are 128 apart, so 2147483520 is the largest that fits an
    // int and 2147483648 the first that does not. The lowest int is a true conversion for
    // -2147483648 and also the answer for overflow, infinity and NaN, so a caller cannot tell
    // these apart from the result.
    const std::vector<std::pair<float, int>> cases{
        {2.9f, 2},
        {-2.9f, -2},
        {-0.5f, 0},
        {2147483520.0f, 2147483520},
        {-2147483648.0f, kLowest},
        {2147483648.0f, kLowest},
        {3e9f, kLowest},
        {-3e9f, kLowest},
        {std::numeric_limits<float>::infinity(), kLowest},
        {-std::numeric_limits<float>::infinity(), kLowest},
        {std::nanf(""), kLowest},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Extensions::ToInt(value), expected) << value;
}

TEST(Extensions, ClampsDisagreeWhenTheBoundsAreCrossed) {
    // With a lower bound of 5 and an upper bound of 3, the int overload ends on the upper bound
    // and the float overload on the lower. Folding both into one template would change one of the
    // two results.
    EXPECT_EQ(Extensions::Clamp(4, 5, 3), 3);
    EXPECT_EQ(Extensions::Clamp(4.0f, 5.0f, 3.0f), 5.0f);
    EXPECT_EQ(Extensions::Clamp(-1, 0, 10), 0);
    EXPECT_EQ(Extensions::Clamp(11.5f, 0.0f, 10.0f), 10.0f);
    EXPECT_EQ(Extensions::Clamp(7, 0, 10), 7);
}

TEST(Extensions, AdjustReplacesOneChannelOrComponent) {
    const Color color{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(Extensions::AdjustR(color, 1), (Color{1, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(Extensions::AdjustG(color, 1), (Color{0.1f, 1, 0.3f, 0.4f}));
    EXPECT_EQ(Extensions::AdjustB(color, 1), (Color{0.1f, 0.2f, 1, 0.4f}));
    EXPECT_EQ(Extensions::AdjustA(color, 1), (Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(Extensions::AdjustX(Vec3(1, 2, 3), 9), Vec3(9, 2, 3));
    EXPECT_EQ(Extensions::AdjustY(Vec3(1, 2, 3), 9), Vec3(1, 9, 3));
    EXPECT_EQ(Extensions::AdjustZ(Vec3(1, 2, 3), 9), Vec3(1, 2, 9));
    EXPECT_EQ(Extensions::AdjustX(Vec2(1, 2), 9), Vec2(9, 2));
    EXPECT_EQ(Extensions::AdjustY(Vec2(1, 2), 9), Vec2(1, 9));
}

TEST(Extensions, AlmostEqualsIncludesThePrecisionItself) {
    // 1.0, 1.5 and 0.5 are exact in binary, so the difference is exactly the precision and the
    // boundary itself is tested.
    EXPECT_TRUE(Extensions::AlmostEquals(1.0f, 1.5f, 0.5f));
    EXPECT_TRUE(Extensions::AlmostEquals(1.5f, 1.0f, 0.5f));
    EXPECT_FALSE(Extensions::AlmostEquals(1.0f, 1.5f, 0.49f));
}

TEST(Extensions, ShuffleIsAPermutationThatRepeatsUnderTheSameSeed) {
    const std::vector<int> sorted{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> first = sorted, second = sorted;
    Random::Seed(9);
    Extensions::Shuffle(first);
    // One draw for each item but the last, and no more.
    const int after = Random::Range(0, 1000);
    Random::Seed(9);
    // Replays the nine draws with the bounds a ten-item shuffle should use, from i up to 10. The
    // draw that follows then matches the one taken after Shuffle, which ties down how far the
    // shared sequence moves.
    for (int i = 0; i < 9; ++i) Random::Range(i, 10);
    EXPECT_EQ(Random::Range(0, 1000), after);
    Random::Seed(9);
    Extensions::Shuffle(second);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, sorted);
    // Sorts in place, so it must come after the comparisons that need the shuffled order.
    std::ranges::sort(first);
    EXPECT_EQ(first, sorted);
}

TEST(Extensions, RandomOfAnEmptyListThrowsAndItsIndexIsZero) {
    std::vector<int> empty;
    // Zero is no valid index into an empty list, so callers of RandomIndex have to check for
    // emptiness themselves, while Random throws.
    EXPECT_EQ(Extensions::RandomIndex(empty), 0);
    EXPECT_THROW(Extensions::Random(empty), std::out_of_range);
    Random::Seed(4);
    const std::vector<int> three{10, 20, 30};
    for (int i = 0; i < 50; ++i) {
        const int index = Extensions::RandomIndex(three);
        ASSERT_TRUE(index >= 0 && index < 3);
        // Random makes a pick of its own, so its item need not be the one at the index drawn
        // above.
        EXPECT_NE(std::ranges::find(three, Extensions::Random(three)), three.end());
    }
}

TEST(Extensions, CloneIsANewListOfTheSameItems) {
    const auto shared = std::make_shared<int>(5);
    std::vector<std::shared_ptr<int>> list{shared};
    auto copy = Extensions::Clone(list);
    copy.push_back(nullptr);
    EXPECT_EQ(list.size(), 1u);
    // Compares pointers: the copy holds the same object, not a new int that also equals 5.
    EXPECT_EQ(copy.front(), shared);
}

TEST(Extensions, ResizeCutsOrPads) {
    struct Case {
        int size;
        Strings expected;
    };
    const std::vector<Case> cases{
        {5, {"a", "b", "c", "x", "x"}},
        {1, {"a"}},
        {3, {"a", "b", "c"}},
        {0, {}},
    };
    for (const auto& [size, expected] : cases) {
        // Resize works in place, so each case needs a fresh list of three.
        Strings list{"a", "b", "c"};
        Extensions::Resize(list, size, std::string("x"));
        EXPECT_EQ(list, expected) << size;
        EXPECT_GE(list.capacity(), size_t(size));
    }
}

TEST(Extensions, SwapAndMoveToFront) {
    Strings list{"a", "b", "c", "d"};
    Extensions::Swap(list, 0, 3);
    EXPECT_EQ(list, Strings({"d", "b", "c", "a"}));
    Extensions::Swap(list, 2, 2);
    EXPECT_EQ(list, Strings({"d", "b", "c", "a"}));
    // The item is taken out and put in front, so those before it shift by one: d b c a becomes c d
    // b a. A swap with the front would give c b d a.
    Extensions::MoveItemAtIndexToFront(list, 2);
    EXPECT_EQ(list, Strings({"c", "d", "b", "a"}));
    Extensions::MoveItemAtIndexToFront(list, 0);
    EXPECT_EQ(list, Strings({"c", "d", "b", "a"}));
}

TEST(Extensions, IndicesOutsideTheListLogAndChangeNothing) {
    Log::TakeErrors();
    Strings list{"a", "b", "c"};
    // Index 3 is one past the last item, the nearest index that must be refused.
    Extensions::Swap(list, 0, 3);
    Extensions::Swap(list, -1, 1);
    Extensions::MoveItemAtIndexToFront(list, 3);
    Extensions::Resize(list, -1, std::string("x"));
    EXPECT_EQ(list, Strings({"a", "b", "c"}));
    const auto errors = Log::TakeErrors();
    // Four refused calls give one error each.
    ASSERT_EQ(errors.size(), 4u);
    for (const auto& line : errors) EXPECT_TRUE(line.starts_with("[Extensions] ")) << line;
}

TEST(Extensions, ArrayEqualWeighsSamenessPresenceLengthAndItems) {
    const std::vector<int> a{1, 2, 3}, same{1, 2, 3}, shorter{1, 2}, other{1, 2, 4}, empty, alsoEmpty;
    struct Case {
        const std::vector<int>* a;
        const std::vector<int>* b;
        bool equal;
    };
    // The lists are passed as pointers so that null can be a case: null equals null, but differs
    // from a list that exists. Two separate empty lists are equal.
    const std::vector<Case> cases{
        {&a, &a, true},       {&a, &same, true},          {nullptr, nullptr, true},
        {&a, nullptr, false}, {nullptr, &a, false},       {&a, &shorter, false},
        {&a, &other, false},  {&empty, &alsoEmpty, true}, {&empty, &a, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Extensions::ArrayEqual(cases[i].a, cases[i].b), cases[i].equal) << "case " << i;
    }
}

TEST(Extensions, GridsAreEqualOnlyWithTheSameDimensionsAndItems) {
    const Array2D<int> twoByThree{{1, 2, 3}, {4, 5, 6}};
    const Array2D<int> sameItems{{1, 2, 3}, {4, 5, 6}};
    const Array2D<int> threeByTwo{{1, 2}, {3, 4}, {5, 6}};
    const Array2D<int> lastDiffers{{1, 2, 3}, {4, 5, 7}};
    const Array2D<int> empty, alsoEmpty(0, 4);
    struct Case {
        const Array2D<int>* a;
        const Array2D<int>* b;
        bool equal;
    };
    // The two-by-three and three-by-two grids hold 1 to 6 in the same order, so only their
    // dimensions set them apart. For the same reason a default grid differs from one made with 0
    // and 4, though neither has an item.
    const std::vector<Case> cases{
        {&twoByThree, &sameItems, true},  {&twoByThree, &threeByTwo, false}, {&twoByThree, &lastDiffers, false},
        {&twoByThree, &twoByThree, true}, {&twoByThree, nullptr, false},     {nullptr, nullptr, true},
        {&empty, &alsoEmpty, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Extensions::NestedArrayEqual(cases[i].a, cases[i].b), cases[i].equal) << "case " << i;
        // Both comparison functions are held to one table, so they have to change together.
        EXPECT_EQ(TallycubeGlobals::ArraysEqual(cases[i].a, cases[i].b), cases[i].equal) << "case " << i;
    }
}

}  // namespace
