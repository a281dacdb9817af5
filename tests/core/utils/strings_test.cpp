/*
 * Checks how Strings builds and strips the identifiers of letters, and how it draws random letters
 * and shuffles a list. Lengths are counted in letters and not in bytes, which the cases with "ñ"
 * bring out. The random tests seed the shared generator first, so every run draws the same
 * sequence.
 */
#include "core/utils/strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/utils/defines.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

namespace {

using namespace Games::Utils;

TEST(Strings, IdentifiersOfLettersAndTraceRecords) {
    EXPECT_EQ(Defines::LETTERCUBE_ASSET_PREFIX.size(), 16u);
    // One letter takes the singular "letter", anything longer "letters".
    const std::vector<std::pair<std::string, std::string>> traces{
        {"a", "TraceObject_letter_a"},
        {"ñ", "TraceObject_letter_ñ"},
        {"sh", "TraceObject_letters_sh"},
        {"", "TraceObject_letters_"},
    };
    for (const auto& [letter, expected] : traces) EXPECT_EQ(Strings::GetTraceConfigIdentifier(letter), expected);

    EXPECT_EQ(Strings::GetLettercubeIdentifier("sh"), "Character Asset sh");
    EXPECT_EQ(Strings::RemoveLettercubeIdentifierPrefix(Strings::GetLettercubeIdentifier("ñu")), "ñu");
    // The prefix is counted, not checked.
    EXPECT_EQ(Strings::RemoveLettercubeIdentifierPrefix("0123456789abcdefXY"), "XY");
    // "ñ" is one of the sixteen characters dropped but two bytes long; cutting sixteen bytes would
    // leave "fXY".
    EXPECT_EQ(Strings::RemoveLettercubeIdentifierPrefix("ñ123456789abcdefXY"), "XY");
}

TEST(Strings, ATooShortIdentifierLogsAndGivesNothing) {
    Log::TakeErrors();
    // Exactly the prefix is long enough and leaves nothing without an error; the nine characters
    // below fall short of sixteen and log one.
    EXPECT_EQ(Strings::RemoveLettercubeIdentifierPrefix("Character Asset "), "");
    EXPECT_TRUE(Log::TakeErrors().empty());
    EXPECT_EQ(Strings::RemoveLettercubeIdentifierPrefix("Character"), "");
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("[Strings] "));
}

TEST(Strings, RandomLettersCoverTheAlphabetAndNothingElse) {
    Random::Seed(7);
    std::set<std::string> seen;
    // With 26 letters, 2000 draws make a letter left out all but impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(Strings::GetRandomLetter());
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(*seen.begin(), "a");
    EXPECT_EQ(*seen.rbegin(), "z");
}

TEST(Strings, ShuffleReturnsTheSameListReordered) {
    Random::Seed(8);
    std::vector<std::string> words{"a", "b", "c", "d", "e", "f"};
    const auto sorted = words;
    auto& result = Strings::ShuffleStrings(words);
    // The addresses are compared: the caller's own list is shuffled, not a copy.
    EXPECT_EQ(&result, &words);
    EXPECT_NE(words, sorted);
    // One draw for every item, the last included.
    const int after = Random::Range(0, 1000);
    // Repeats the six draws from the same seed, so the next number must match the one taken after
    // the shuffle. A shuffle that stopped at the fifth item would be one draw behind.
    Random::Seed(8);
    for (int i = 0; i < 6; ++i) Random::Range(i, 6);
    EXPECT_EQ(Random::Range(0, 1000), after);
    // Sorted again, the list shows that no word was lost or doubled.
    std::ranges::sort(words);
    EXPECT_EQ(words, sorted);
}

}  // namespace
