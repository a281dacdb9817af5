/*
 * Covers the two halves of checking a quiz question. Holds decides whether an equation is true for
 * a given value, and Check collects the problems of a whole question for a level and a set of
 * available picture counts. The second test starts from a good question and spoils one thing at a
 * time, so the number of problems shows what each fault costs.
 */
#include "activities/learning/quiz/quiz_question_check.h"

#include <gtest/gtest.h>

namespace {

using ActivityData::ActivityQuizQuestion;
using ActivityData::ActivityQuizQuestionVisualType;

// The value takes the place of the question mark; with none in the equation, as in a bare 4, it
// must equal the number itself.
struct HoldsCase {
    const char* equation;
    int value;
    bool holds;
};

TEST(QuizQuestionCheck, ReadsSumsComparisonsCountingRowsAndPictures) {
    // A counting row goes on by its own step, so 10, 20 leads to 30 and not 21. Repeated words
    // count as one each. A row with nothing to work out holds for neither value tried.
    const HoldsCase cases[] = {
        {"[2] + [3] = ?", 5, true},
        {"[2] + [3] = ?", 4, false},
        {"5 - 1 = ?", 4, true},
        {"? = 2 + 2", 4, true},
        {"? > 3", 4, true},
        {"? > 3", 2, false},
        {"? < 2", 1, true},
        {"5 > ?", 5, false},
        {"1, 2, ?", 3, true},
        {"1, 2, ?", 4, false},
        {"10, 20, ?", 30, true},
        {"apple apple apple = ?", 3, true},
        {"apple apple = ?", 3, false},
        {"4", 4, true},
        {"4", 3, false},
        {"+ = ?", 1, false},
        {"", 0, false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(QuizQuestionCheck::Holds(each.equation, each.value), each.holds)
            << each.equation << " with " << each.value;
    }
}

TEST(QuizQuestionCheck, RefusesAQuestionWithoutExactlyOneRightAnswer) {
    // Takes the question by value and starts a new list on each call, so no problems carry over.
    auto problems = [](ActivityQuizQuestion question, int level = 1, std::vector<int> counts = {1, 2, 3, 4, 5}) {
        std::vector<std::string> found;
        QuizQuestionCheck::Check(question, level, counts, found);
        return found;
    };
    ActivityQuizQuestion sum(1);
    sum.m_visualType = ActivityQuizQuestionVisualType::Tallycube;
    sum.m_equation = "[2] + [1] = ?";
    sum.m_equationZivavevuvi = {2, 1};
    sum.m_answer = 3;
    sum.m_options = {3, 4, 2};
    EXPECT_TRUE(problems(sum).empty());

    auto wrongSum = sum;
    // Two plus one is 3, so the answer 4 fails, and the option 3 is also reported because it makes
    // the equation true.
    wrongSum.m_answer = 4;
    EXPECT_EQ(problems(wrongSum).size(), 2u) << "wrong for its answer, and right for another option";

    auto twice = sum;
    twice.m_options = {3, 3};
    EXPECT_FALSE(problems(twice).empty());

    auto unlisted = sum;
    unlisted.m_equationZivavevuvi = {2};
    EXPECT_EQ(problems(unlisted).size(), 1u) << "a character the quiz would not load";

    auto tooBig = sum;
    tooBig.m_equation = "[9] + [1] = ?";
    tooBig.m_equationZivavevuvi = {9, 1};
    tooBig.m_answer = 10;
    tooBig.m_options = {10, 9};
    EXPECT_EQ(problems(tooBig).size(), 1u) << "ten is not met in the first land";
    EXPECT_TRUE(problems(tooBig, 2).empty());

    ActivityQuizQuestion picture(2);
    picture.m_visualType = ActivityQuizQuestionVisualType::Image;
    picture.m_equation = "3";
    picture.m_imageKey = "apple";
    picture.m_answer = 3;
    picture.m_options = {3, 2, 4};
    EXPECT_TRUE(problems(picture).empty());
    // The options are 3, 2 and 4, and each needs a picture with that many things; 4 is not among
    // the counts.
    EXPECT_EQ(problems(picture, 1, {2, 3}).size(), 1u) << "no picture of four apples";
    // Two apples shown no longer agree with the answer 3.
    picture.m_equation = "2";
    EXPECT_EQ(problems(picture).size(), 1u);
}

}  // namespace
