/*
 * Exercises activity records at two stages: during the bake, where a faulty record must raise a
 * problem that names its line, and after loading, where a record remembers being viewed, draws
 * distractor numbers and reorders its questions. The bake test lays out a root and a cache in a
 * temporary folder, hands its sources to a Bakery and reads back the problems. The other tests
 * make records from short YAML through RecordFixture and look at them directly, closing the store
 * midway where a value has to outlive it.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/types.h"
#include "bake/bakery.h"
#include "bake/steps.h"
#include "engine/content/content_fixture.h"
#include "engine/content/fields.h"
#include "engine/platform/store.h"
#include "hub/activity_data/activity_config.h"
#include "support/record_fixture.h"
#include "support/temp_folder.h"

using namespace ActivityData;

namespace {

class ActivityRecordBake : public ContentFixture {
protected:
    // The types are registered before a test bakes, since the YAML names its records by type.
    // Creating root/content also creates root, the folder the bakery is given.
    void SetUp() override {
        ContentFixture::SetUp();
        RegisterTypes();
        std::filesystem::create_directories(m_folder / "root/content");
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& part) {
        return std::ranges::any_of(lines, [&](const auto& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(ActivityRecordBake, RefusesBadLabelsLevelsScenesThumbnailsAndEmptyListEntries) {
    Bakery bakery(m_folder / "root", m_folder / "cache");
    // The thumbnail and the Apples scene exist so that records naming them raise no problem on
    // that account, which leaves the planted faults to be found.
    bakery.Add({"pics/thumb", "text", "picture", {}});
    bakery.AddSource({"games/Apples.scene.yaml", "- name: A\n"});
    bakery.AddSource({"hub/level1/records.assets.yaml", R"(
good: {type: ActivityConfigCounting, m_label: good, m_level: 1, m_sceneName: Apples, m_thumbnail: pics/thumb}
song: {type: ActivityConfigSong, m_label: song, m_level: 5, m_thumbnail: pics/thumb}
nolabel: {type: ActivityConfigQuiz, m_level: 2, m_sceneName: Apples, m_thumbnail: pics/thumb}
twin_a: {type: ActivityConfigQuiz, m_label: twin, m_level: 2, m_sceneName: Apples, m_thumbnail: pics/thumb}
twin_b: {type: ActivityConfigVideo, m_label: twin, m_level: 2, m_thumbnail: pics/thumb}
store: {type: ActivityConfigSong, m_label: player_profiles, m_level: 1, m_thumbnail: pics/thumb}
data: {type: ActivityConfigSong, m_label: profile_data_0, m_level: 1, m_thumbnail: pics/thumb}
low: {type: ActivityConfigSong, m_label: low, m_level: 0, m_thumbnail: pics/thumb}
high: {type: ActivityConfigSong, m_label: high, m_level: 6, m_thumbnail: pics/thumb}
noscene: {type: ActivityConfigMeetTheTC, m_label: noscene, m_level: 1, m_sceneName: Pears, m_thumbnail: pics/thumb}
nothumb: {type: ActivityConfigSideScroller, m_label: nothumb, m_level: 1, m_sceneName: Apples}
step: {type: ActivityStepList, _activityList: [hub/level1/good, null]}
)"});
    BakeObjects(bakery);
    const auto& problems = bakery.problems();
    // Colons on both sides of a number keep ':2:' from matching inside ':12:'. List entries count
    // from 0, so the null after hub/level1/good is entry 1.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {":4:", "the record has no label"},
        {":5:", "the label 'twin' is used by hub/level1/twin_a, hub/level1/twin_b"},
        {":6:", "the label 'twin' is used by"},
        {":7:", "'player_profiles' is a key that the save store keeps"},
        {":8:", "'profile_data_0' is a key that the save store keeps"},
        {":9:", "the level 0 is not from 1 to 5"},
        {":10:", "the level 6 is not from 1 to 5"},
        {":11:", "there is no scene 'Pears'"},
        {":12:", "the record has no thumbnail"},
        {":13:", "entry 1 of _activityList names no activity record"},
    };
    // The line and the text must occur in the same problem; the right message reported against
    // another record does not count.
    for (const auto& [line, text] : expected) {
        EXPECT_TRUE(std::ranges::any_of(
            problems,
            [&](const auto& p) { return p.find(line) != std::string::npos && p.find(text) != std::string::npos; }))
            << line << " " << text;
    }
    // The good counting game and the song with no scene of its own pass.
    EXPECT_FALSE(Has(problems, ":2:"));
    EXPECT_FALSE(Has(problems, ":3:"));
}

using ActivityRecordTest = RecordFixture;

TEST_F(ActivityRecordTest, ViewedIsStoredUnderTheLabelOnlyEverAsTrueAndSurvivesARestart) {
    auto first = Make<ActivityConfigSong>("m_label: sunny_song");
    auto twin = Make<ActivityConfigQuiz>("m_label: sunny_song");
    auto other = Make<ActivityConfigQuiz>("m_label: other");
    EXPECT_FALSE(first->Viewed());
    // Passing false still marks the record as viewed. The quiz with the same label then reads as
    // viewed too, because the label alone, not the record's type, decides where the mark is kept.
    first->SetViewed(false);
    EXPECT_TRUE(first->Viewed());
    EXPECT_TRUE(twin->Viewed());
    EXPECT_FALSE(other->Viewed());
    // With the stores closed, the new record below has to get its answer from what was saved.
    StoreFolder::CloseAll();
    EXPECT_TRUE(Make<ActivityConfigSong>("m_label: sunny_song")->Viewed());
}

// The upper bound is left out of the draw: a maximum of 10 gives 1 to 9, and without the asked 3
// and 7 seven candidates remain. Five are drawn and the two asked numbers follow in question
// order, which makes 7 in total.
TEST_F(ActivityRecordTest, DistractorsLeaveOutTheAskedNumbersAndMayAppendThem) {
    const auto ride = Make<ActivityConfigSideScroller>(
        "m_maxDistractor: 10\nm_questions: [{m_id: 1, m_tallycube: 3}, {m_id: 2, m_tallycube: 7}]");
    // The draw is random, so it is repeated to give a stray or repeated number more chances to
    // show.
    for (int run = 0; run < 20; ++run) {
        const auto numbers = ride->GetDistractors(5, true);
        ASSERT_EQ(numbers.size(), 7u);
        const std::set<int> drawn(numbers.begin(), numbers.begin() + 5);
        EXPECT_EQ(drawn.size(), 5u);
        for (int number : drawn) EXPECT_TRUE(number >= 1 && number <= 9 && number != 3 && number != 7) << number;
        EXPECT_EQ(numbers[5], 3);
        EXPECT_EQ(numbers[6], 7);
    }
    // Asking for more than there is gives what there is: a maximum of 4 allows 1, 2 and 3, and
    // without the asked 2 just two of the five wanted can be drawn.
    const auto small = Make<ActivityConfigSideScroller>("m_maxDistractor: 4\nm_questions: [{m_id: 1, m_tallycube: 2}]");
    const auto two = small->GetDistractors(5, false);
    EXPECT_EQ(std::set<int>(two.begin(), two.end()), (std::set<int>{1, 3}));
    EXPECT_TRUE(small->GetDistractors(0, false).empty());
    EXPECT_EQ(Make<ActivityConfigSideScroller>("m_maxDistractor: 1")->GetDistractors(3, false).size(), 0u);
}

TEST_F(ActivityRecordTest, OrderingReordersTheRecordsOwnList) {
    auto quiz = Make<ActivityConfigQuiz>("m_questions: [{m_id: 3}, {m_id: 1}, {m_id: 2}]");
    std::vector<int> ids;
    for (const auto& question : quiz->questionsOrdered()) ids.push_back(question.m_id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // The list stands at 1, 2, 3 here, the one order of three with 1 in front and 3 at the back,
    // so checking both ends notices every other order. An even shuffle leaves it unchanged one
    // time in six, hence up to ten tries.
    bool moved = false;
    for (int run = 0; run < 10 && !moved; ++run) {
        quiz->questionsRandomised();
        moved = quiz->questions().front().m_id != 1 || quiz->questions().back().m_id != 3;
    }
    EXPECT_TRUE(moved) << "the shuffle should show in the record's own list";
}

}  // namespace
