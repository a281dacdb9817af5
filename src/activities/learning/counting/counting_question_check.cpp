/*
 * Tests counting questions against the rules the game relies on and collects a line of text for
 * each one broken. CheckRecord passes each question of a record to Check, with the record's level
 * and a lookup in the content; Check takes that lookup as a function, so it can also run against
 * another list of addresses. The template keys come from CountingStateQuestion, so that the check
 * and the game ask for the same ones.
 */
#include "activities/learning/counting/counting_question_check.h"

#include <fmt/format.h>

#include <algorithm>

#include "activities/learning/counting/counting_question_states.h"
#include "engine/content/content.h"

using ActivityData::ActivityCountingQuestion;

namespace CountingQuestionCheck {

// Rounds up to whole tens above five: 6 gives 10, 10 stays 10 and 11 gives 20. It must stay in
// step with CountingStateQuestion::TargetsKey, which repeats the sum.
int Places(int totalDotlings) { return totalDotlings <= 5 ? 5 : (totalDotlings + 9) / 10 * 10; }

void Check(const ActivityCountingQuestion& question, int level, const std::function<bool(const std::string&)>& exists,
           std::vector<std::string>& problems) {
    const std::string where = fmt::format("question {}", question.id());
    const int count = question.count(), groups = question.groupsOf(), blobs = question.totalDotlings();
    auto refuse = [&](std::string what) { problems.push_back(where + ": " + std::move(what)); };
    // Returns at once because the remainders below would divide by zero.
    if (groups < 1) {
        refuse(fmt::format("groups of {} cannot be dragged; groups hold 1 or more blobs", groups));
        return;
    }
    if (count < 1) refuse(fmt::format("there is nothing to count in a count of {}", count));
    if (count % groups != 0) {
        refuse(fmt::format("a count of {} is not a whole number of groups of {}", count, groups));
    }
    if (blobs < count) refuse(fmt::format("{} blobs are too few to count to {}", blobs, count));
    if (blobs % groups != 0) refuse(fmt::format("{} blobs do not make whole groups of {}", blobs, groups));
    if (Places(blobs) < count) refuse(fmt::format("{} places are too few to count to {}", Places(blobs), count));
    const int highest = ActivityData::HighestNumber(level);
    if (count > highest) {
        refuse(fmt::format("{} is beyond the characters met by level {} (up to {})", count, level, highest));
    }
    const std::string objects = kObjectsFolder + CountingStateQuestion::ObjectsKey(question);
    if (!exists(objects)) refuse(fmt::format("there are no groups of {} blobs at '{}'", blobs, objects));
    // The question does not say which family it is played with, as the state's target type picks
    // that, so both must exist.
    for (const char* family : {"bed", "bus"}) {
        const std::string targets = kTargetsFolder + std::string(family) + "_" + CountingStateQuestion::TargetsKey(question);
        if (!exists(targets)) refuse(fmt::format("there are no places for {} blobs at '{}'", blobs, targets));
    }
    if (groups != 1) return;
    const auto& answers = question.quizAnswers();
    if (int(answers.size()) < kAnswerButtons) {
        refuse(fmt::format("the quiz after the count needs {} answers, not {}", kAnswerButtons, answers.size()));
    }
    // For a count of 4, the answers 3, 5 and 6 hold no right one and 4, 4 and 5 hold two; both are
    // refused.
    if (std::ranges::count(answers, count) != 1) {
        refuse(fmt::format("the quiz answers must hold {} exactly once", count));
    }
    for (const int answer : answers) {
        if (answer < 1 || answer > highest) refuse(fmt::format("the quiz answer {} is beyond level {}", answer, level));
    }
}

void CheckRecord(const ActivityData::ActivityConfigCounting& record, std::vector<std::string>& problems) {
    for (const auto& question : record.questions()) {
        Check(question, record.level(), [](const std::string& address) { return Content::Exists(address); },
              problems);
    }
}

}  // namespace CountingQuestionCheck
