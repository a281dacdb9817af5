/*
 * Round-trips lists through a JSON object whose Items member holds them, and checks that unusable
 * text gives an empty list and one error.
 */
#include "core/extensions/json_helper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"

namespace {

using namespace Fernwick::Extensions;

TEST(JsonHelper, WrapsTheListInAnItemsMember) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}), R"({"Items":[1,2]})");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    // Floats are written in their shortest form, 0.1 and not the longer digits of the same value
    // as a double, and a whole number keeps its .0.
    EXPECT_EQ(JsonHelper::ToJson(std::vector<float>{0.1f, 2}), R"({"Items":[0.1,2.0]})");
}

TEST(JsonHelper, ReadsBackWhatItWrites) {
    const std::vector<std::string> words{"sh", "quote \" mark", "ñandú", ""};
    EXPECT_EQ(JsonHelper::FromJson<std::string>(JsonHelper::ToJson(words)), words);
    const std::vector<float> numbers{0.1f, -3.25f, 1e-7f};
    EXPECT_EQ(JsonHelper::FromJson<float>(JsonHelper::ToJson(numbers)), numbers);
    EXPECT_EQ(JsonHelper::FromJson<bool>(R"({"Items": [true, false], "Other": 1})"), std::vector<bool>({true, false}));
}

TEST(JsonHelper, TextWithoutAnItemsListLogsAndGivesNone) {
    Log::TakeErrors();
    // The member name is case-sensitive, and one item of the wrong type spoils the whole list. An
    // empty result may therefore mean bad text as well as an empty list.
    for (const char* text : {"", "{", "[1, 2]", R"({"items": [1]})", R"({"Items": 3})", R"({"Items": ["a"]})"}) {
        EXPECT_TRUE(JsonHelper::FromJson<int>(text).empty()) << text;
        const auto errors = Log::TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_TRUE(errors[0].starts_with("[JsonHelper] ")) << errors[0];
    }
}

}  // namespace
