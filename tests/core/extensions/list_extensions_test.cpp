/*
 * Checks the fairness of shuffling and the picking and removing of random items. Unlike the
 * Extensions version, this Shuffle must leave Random's shared sequence where it was, so tests of
 * it look at counts and contents and not at an order fixed by a seed. Picking from an empty list
 * throws.
 */
#include "core/extensions/list_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/random.h"

namespace {

TEST(ListExtensions, ShuffleOfTwoGivesEachOrderAboutHalfTheTime) {
    Random::Seed(3);
    int swapped = 0;
    constexpr int kRuns = 4000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> list{1, 2};
        ListExtensions::Shuffle(list);
        ASSERT_TRUE(list == std::vector<int>({1, 2}) || list == std::vector<int>({2, 1}));
        swapped += list[0] == 2 ? 1 : 0;
    }
    // Allows 2000 swaps give or take 200. For a fair shuffle the standard deviation is about 32,
    // so chance alone hardly ever goes that far.
    EXPECT_NEAR(swapped, kRuns / 2, kRuns / 20);
}

TEST(ListExtensions, ShuffleLeavesShortListsAndTheSharedSequenceAlone) {
    std::vector<int> empty, single{7};
    Random::Seed(11);
    const int expected = Random::Range(0, 1000);
    Random::Seed(11);
    ListExtensions::Shuffle(empty);
    ListExtensions::Shuffle(single);
    std::vector<int> longer{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtensions::Shuffle(longer);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(single, std::vector<int>{7});
    // The same seed gave this number before the shuffles ran, so getting it again shows that none
    // of them drew from Random.
    EXPECT_EQ(Random::Range(0, 1000), expected);
    std::ranges::sort(longer);
    EXPECT_EQ(longer, std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensions, TwoShufflesInARowDiffer) {
    Random::Seed(5);
    std::vector<int> first(20), second(20);
    for (int i = 0; i < 20; ++i) first[size_t(i)] = second[size_t(i)] = i;
    ListExtensions::Shuffle(first);
    ListExtensions::Shuffle(second);
    // Would fail if each call started its own generator afresh from the same state. Twenty items
    // make an equal order by chance negligible.
    EXPECT_NE(first, second);
}

TEST(ListExtensions, PickingFromAnEmptyListThrowsWithItsMessage) {
    std::vector<std::string> empty;
    // Caught by hand and not with EXPECT_THROW, because the message is compared too.
    try {
        ListExtensions::RandomItem(empty);
        FAIL() << "no throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot select a random item from an empty list");
    }
    try {
        ListExtensions::RemoveRandom(empty);
        FAIL() << "no throw";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cannot remove a random item from an empty list");
    }
}

TEST(ListExtensions, RemoveRandomTakesOutTheItemItReturns) {
    Random::Seed(2);
    std::vector<std::string> list{"a", "b", "c", "d"};
    std::vector<std::string> taken;
    while (!list.empty()) {
        const std::string& picked = ListExtensions::RandomItem(list);
        EXPECT_NE(std::ranges::find(list, picked), list.end());
        const std::string item = ListExtensions::RemoveRandom(list);
        // Holds only because the four items are distinct; a duplicate would still be found.
        EXPECT_EQ(std::ranges::find(list, item), list.end());
        taken.push_back(item);
    }
    std::ranges::sort(taken);
    EXPECT_EQ(taken, std::vector<std::string>({"a", "b", "c", "d"}));
}

}  // namespace
