/*
 * Runs RideRecordCheck::CheckRecord over a table of ride questions and compares the problems it
 * reports with those expected. Each row is one question in YAML, which the fixture wraps in an
 * otherwise valid record, parses and checks. The game's pack has to be mounted before a record is
 * checked, because a row can fail for want of a picture; it is unmounted again before the base
 * fixture is torn down.
 */
#include "activities/play/rides/ride_record_check.h"

#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "support/paths.h"
#include "support/record_fixture.h"

namespace {

using ActivityData::ActivityConfigSideScroller;

/// The bake's check of ride records, against the game's own pictures.
class RideRecordCheckTest : public RecordFixture {
protected:
    void SetUp() override {
        RecordFixture::SetUp();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
    }
    void TearDown() override {
        Content::Unmount();
        RecordFixture::TearDown();
    }
    // The question is spliced in after a list dash, so it has to be a mapping in braces on one
    // line. The other record fields are fixed, which leaves the question to decide the outcome.
    static std::vector<std::string> Problems(const std::string& question) {
        const auto record = Make<ActivityConfigSideScroller>(
            "m_label: ride_test\nm_level: 1\nm_maxDistractor: 6\nm_questions:\n  - " + question + "\n");
        std::vector<std::string> problems;
        RideRecordCheck::CheckRecord(*record, problems);
        return problems;
    }
};

TEST_F(RideRecordCheckTest, RefusesARiderWithoutAPictureAndMorePicturesThanTheBarHasStars) {
    struct Case {
        const char* question;
        const char* problem;  // a piece of the one problem expected, or none
    };
    // The rows sit near the limits: 5 pictures pass and 6 fail. Several rows leave
    // m_distractorFrequency out and still expect a single problem, so its default has to pass.
    const Case cases[] = {
        {"{m_id: 1, m_collect: 2, m_tallycube: 3, m_spawnDistance: 9, m_distractorFrequency: 30, m_formation: Dice}",
         nullptr},
        {"{m_id: 1, m_collect: 5, m_tallycube: 20, m_spawnDistance: 6, m_distractorFrequency: 60, m_formation: "
         "Fingers}",
         nullptr},
        {"{m_id: 1, m_collect: 2, m_tallycube: 21, m_spawnDistance: 9, m_formation: Tenframes}",
         "no picture of 21 as tenframes"},
        {"{m_id: 1, m_collect: 6, m_tallycube: 3, m_spawnDistance: 9, m_formation: Dice}", "collects 6 pictures"},
        {"{m_id: 1, m_collect: 0, m_tallycube: 3, m_spawnDistance: 9, m_formation: Dice}", "collects 0 pictures"},
        {"{m_id: 1, m_collect: 2, m_tallycube: 0, m_spawnDistance: 9, m_formation: Dice}", "from 1 to 100"},
        {"{m_id: 1, m_collect: 2, m_tallycube: 3, m_spawnDistance: 0, m_formation: Dice}", "m_spawnDistance"},
        {"{m_id: 1, m_collect: 2, m_tallycube: 3, m_spawnDistance: 9, m_distractorFrequency: 120, m_formation: Dice}",
         "percentage"},
    };
    for (const auto& each : cases) {
        const auto problems = Problems(each.question);
        if (!each.problem) {
            EXPECT_TRUE(problems.empty()) << each.question << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        // Stops the test before front() could be called on an empty list, and fails a row that
        // raises a second problem.
        ASSERT_EQ(problems.size(), 1u) << each.question;
        EXPECT_NE(problems.front().find(each.problem), std::string::npos) << problems.front();
    }
}

}  // namespace
