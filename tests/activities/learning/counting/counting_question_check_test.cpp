/*
 * Checks two things about counting questions built in memory: which ones the checker refuses and
 * with what wording, and which template keys a question's sizes lead to. A fake lookup answers
 * whether templates exist, so no pack is needed. Refusals are matched by a piece of their text,
 * which ties these tests to the wording of the messages.
 */
#include "activities/learning/counting/counting_question_check.h"

#include <gtest/gtest.h>

#include "activities/learning/counting/counting_question_states.h"

using ActivityData::ActivityCountingQuestion;

namespace {

// With the answers left empty, the check asks nothing about a quiz, as the rows of twos and tens
// show.
ActivityCountingQuestion Question(int count, int blobs, int groupsOf, std::vector<int> answers = {}) {
    ActivityCountingQuestion question(1);
    question.m_count = count;
    question.m_totalDotlings = blobs;
    question.m_groupsOf = groupsOf;
    question.m_quizAnswers = std::move(answers);
    return question;
}

// The lookup gives the same answer for any address, so one flag makes all templates present or all
// missing.
std::vector<std::string> Problems(const ActivityCountingQuestion& question, int level, bool templates = true) {
    std::vector<std::string> problems;
    CountingQuestionCheck::Check(question, level, [templates](const std::string&) { return templates; }, problems);
    return problems;
}

}  // namespace

TEST(CountingQuestionCheck, RefusesCountsThatCannotBeMadeAndAcceptsThoseThatCan) {
    struct Case {
        const char* what;
        ActivityCountingQuestion question;
        int level;
        const char* refusal;  // a piece of a problem expected, or empty for none
    };
    // Count and blobs must each divide by the group size: 15 in twos is seven and a half groups,
    // and 15 blobs in twos leave one over even though the count of 10 divides.
    const std::vector<Case> cases = {
        {"one by one within five", Question(3, 5, 1, {2, 3, 4}), 1, ""},
        {"twos to twenty", Question(16, 20, 2), 3, ""},
        {"tens to a hundred", Question(100, 100, 10), 5, ""},
        {"not a whole number of groups", Question(15, 20, 2), 3, "not a whole number of groups"},
        {"fewer blobs than the count", Question(8, 5, 1, {7, 8, 9}), 2, "too few to count"},
        {"blobs that split a group", Question(10, 15, 2), 3, "do not make whole groups"},
        {"beyond the characters met", Question(12, 15, 1, {11, 12, 13}), 2, "beyond the characters met"},
        {"an answer missing from the quiz", Question(4, 5, 1, {1, 2, 3}), 1, "exactly once"},
        {"too few answers for the quiz", Question(4, 5, 1, {3, 4}), 1, "needs 3 answers"},
        {"groups of nothing", Question(4, 5, 0), 1, "cannot be dragged"},
    };
    for (const auto& each : cases) {
        const auto problems = Problems(each.question, each.level);
        if (std::string(each.refusal).empty()) {
            EXPECT_TRUE(problems.empty()) << each.what << ": " << (problems.empty() ? "" : problems.front());
            continue;
        }
        // One matching line is enough, since a bad question may be refused for several reasons at
        // once.
        const bool said = std::ranges::any_of(problems, [&](const auto& line) { return line.find(each.refusal) != std::string::npos; });
        EXPECT_TRUE(said) << each.what << ": " << (problems.empty() ? "accepted" : problems.front());
    }
}

TEST(CountingQuestionCheck, RefusesAQuestionWhoseTemplatesAreMissing) {
    // Thirty blobs in tens need the group template 10-30 and both a bed and a bus of 30. The
    // problems must come in that order, as they are read by index below.
    const auto problems = Problems(Question(30, 30, 10), 4, false);
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_NE(problems[0].find("activities/counting/objects/10-30"), std::string::npos);
    EXPECT_NE(problems[1].find("bed_30"), std::string::npos);
    EXPECT_NE(problems[2].find("bus_30"), std::string::npos);
}

TEST(CountingQuestionCheck, TemplatesArePickedByTheSizesOfTheQuestion) {
    struct Case {
        int blobs, groupsOf;
        const char *targets, *objects;
    };
    // The target size is rounded up to a size that exists, 7 to 10 and 23 to 30, while the object
    // key keeps the exact number of blobs. Its parts are padded to two digits, so 4 becomes 04 and
    // 100 stays as it is.
    for (const auto& [blobs, groupsOf, targets, objects] :
         std::vector<Case>{{4, 1, "5", "01-04"}, {5, 1, "5", "01-05"}, {7, 1, "10", "01-07"}, {23, 1, "30", "01-23"},
                           {10, 2, "10", "02-10"}, {30, 10, "30", "10-30"}, {100, 5, "100", "05-100"}}) {
        const auto question = Question(blobs, blobs, groupsOf);
        EXPECT_EQ(CountingStateQuestion::TargetsKey(question), targets) << blobs;
        EXPECT_EQ(CountingStateQuestion::ObjectsKey(question), objects) << blobs;
    }
}
