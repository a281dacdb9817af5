/*
 * Checks the spoken numbers and the comparison of line tables between languages. The first test
 * runs a table of spellings through NumberWords. The second builds a complete table for each
 * locale, sees that MissingLines has nothing to report, then unbalances two of them and reads the
 * problems that come back.
 */
#include "bake/sound/lines.h"

#include <gtest/gtest.h>

#include "bake/sound/number_words.h"

TEST(NumberWords, SpellsNumbersTheWayEachLanguageSaysThem) {
    const struct {
        const char* locale;
        int number;
        // Chooses between two ways of saying a number where a language has both: Korean 21 is 이십일
        // when false and 스물하나 when true.
        bool counting;
        const char* words;
    } cases[] = {
        {"en", 21, false, "twenty-one"},
        {"en", 100, false, "one hundred"},
        {"es", 1, true, "uno"},
        {"es", 22, false, "veintidós"},
        {"es", 45, false, "cuarenta y cinco"},
        {"fr", 21, false, "vingt et un"},
        {"fr", 71, false, "soixante et onze"},
        {"fr", 77, false, "soixante-dix-sept"},
        {"fr", 80, false, "quatre-vingts"},
        {"fr", 81, false, "quatre-vingt-un"},
        {"fr", 91, false, "quatre-vingt-onze"},
        {"pt", 16, false, "dezesseis"},
        {"pt", 64, false, "sessenta e quatro"},
        {"de", 1, false, "eins"},
        {"de", 21, false, "einundzwanzig"},
        {"de", 36, false, "sechsunddreißig"},
        {"ko", 10, false, "십"},
        {"ko", 21, false, "이십일"},
        {"ko", 21, true, "스물하나"},
        {"ko", 10, true, "열"},
        {"ko", 100, true, "백"},
        {"en", 7, true, "seven"},
        {"en", 0, false, ""},
        {"en", 101, false, ""},
        {"xx", 5, false, ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(NumberWords(each.locale, each.number, each.counting), each.words)
            << each.locale << " " << each.number << (each.counting ? " counting" : "");
    }
}

TEST(MissingLines, RefusesALineThatOneLanguageLacks) {
    std::map<std::string, LineTable> locales;
    for (const auto& locale : kLocales) {
        AddNumbers(locale, locales[locale]);
        // The last value is the line's place, which MissingLines quotes when another locale lacks
        // the line.
        locales[locale]["menu_welcome"] = {"narrator", "...", "lines/" + locale + "/menu.yaml:2"};
    }
    EXPECT_TRUE(MissingLines(locales).empty());
    // A locale without the entry fails too, since at() throws on an absent key.
    for (const auto& [locale, table] : locales) EXPECT_FALSE(table.at("number_99").text.empty()) << locale;

    locales["en"]["menu_goodbye"] = {"narrator", "Bye!", "lines/en/menu.yaml:3"};
    locales["ko"].erase("number_7");
    const auto problems = MissingLines(locales);
    ASSERT_EQ(problems.size(), 6u);  // five languages lack the goodbye, one lacks a number
    // First and last pin the order of the report: the goodbye missing from de comes before the
    // number missing from ko.
    EXPECT_EQ(problems.front(), "lines/de: lacks 'menu_goodbye', which lines/en/menu.yaml:3 has");
    EXPECT_EQ(problems.back(), "lines/ko: lacks 'number_7', which the spoken numbers has");
}
