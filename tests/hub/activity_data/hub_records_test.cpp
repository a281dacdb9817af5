/*
 * Pins down what the hub's records work out from their fields: the key under which viewing is
 * stored, the colour for a kind of activity, and the video path. It also covers the string
 * trimming helpers, which treat a single string and a list differently.
 */
#include <gtest/gtest.h>

#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "hub/activity_data/activity_config_utils.h"
#include "hub/activity_data/hub_records.h"
#include "support/record_fixture.h"
#include "support/temp_folder.h"

using namespace Hub;

namespace {

using HubRecordTest = RecordFixture;

TEST_F(HubRecordTest, AnOldRecordIsViewedByKindNameLevelAndPlaceAndColouredByKind) {
    auto song =
        Make<ActivityConfig>("{_type: Songs, _name: Rain, _level: 2, _orderId: 3, _path: lyrics, _pathAlt: plain}");
    // The key is kind, name, level and order id run together: Songs, Rain, 2 and 3. The paths take
    // no part, so the record made below without them still finds the mark, while order id 4 gives
    // SongsRain24 and finds none.
    EXPECT_EQ(song->ViewedKey(), "SongsRain23");
    EXPECT_EQ(song->color(), Color(1, 235 / 255.f, 4 / 255.f, 1));
    EXPECT_EQ(song->GetVideoPath(true), "lyrics");
    EXPECT_EQ(song->GetVideoPath(false), "plain");
    EXPECT_FALSE(song->Viewed());
    song->SetViewed(true);
    StoreFolder::CloseAll();
    EXPECT_TRUE(Make<ActivityConfig>("{_type: Songs, _name: Rain, _level: 2, _orderId: 3}")->Viewed());
    EXPECT_FALSE(Make<ActivityConfig>("{_type: Songs, _name: Rain, _level: 2, _orderId: 4}")->Viewed());

    ActivityConfig game;
    EXPECT_EQ(game.color(), Color(1, 1, 1, 1));
    game.Init(HubGlobals::ActivityType::Games, 1, "Apples", {}, "apples", 0);
    EXPECT_EQ(game.color(), Color(0, 1, 0, 1));
    EXPECT_EQ(game.GetVideoPath(true), "apples");
}

TEST_F(HubRecordTest, MenuEntryRecordsTakeTheirKindsColourAndAGameKeepsItsOwn) {
    // The colour depends on the record type as well as the kind: Games is red here, green in
    // ActivityConfig, and in ActivityButtonData it is the record's own _color, half grey unless
    // set.
    EXPECT_EQ(Make<AssetData>("{Activity: Games, Url: x}")->color(), Color(1, 0, 0, 1));
    EXPECT_EQ(Make<ActivityButtonData>("{Activity: Videos}")->color(), Color(1, 0, 1, 1));
    EXPECT_EQ(Make<ActivityButtonData>("{Activity: Stories}")->color(), Color(0, 1, 1, 1));
    EXPECT_EQ(Make<ActivityButtonData>("{Activity: Games}")->color(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Make<ActivityButtonData>("{Activity: Games, _color: [0.1, 0.2, 0.3, 1]}")->color(),
              Color(0.1f, 0.2f, 0.3f, 1));
}

TEST(ActivityConfigUtils, TrimmingRemovesEveryBlankAndLeavesNoneAsNone) {
    EXPECT_EQ(ActivityConfigUtils::TrimString(std::nullopt), std::nullopt);
    EXPECT_EQ(ActivityConfigUtils::TrimString("  big red  bus "), "bigredbus");

    EXPECT_EQ(ActivityConfigUtils::TrimStrings(nullptr), nullptr);
    // An empty first entry makes the whole call return null and leaves the later entries
    // untrimmed.
    std::vector<std::string> blankFirst{"", " a "};
    EXPECT_EQ(ActivityConfigUtils::TrimStrings(&blankFirst), nullptr);
    EXPECT_EQ(blankFirst[1], " a ");
    // The list is edited in place and the same pointer comes back. Blanks go from the ends here,
    // so 'big dog' keeps its inner space, unlike with TrimString.
    std::vector<std::string> words{" cat ", "big dog\t"};
    EXPECT_EQ(ActivityConfigUtils::TrimStrings(&words), &words);
    EXPECT_EQ(words, (std::vector<std::string>{"cat", "big dog"}));
}

}  // namespace
