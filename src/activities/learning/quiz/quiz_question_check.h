#pragma once

#include <string>
#include <vector>

#include "hub/activity_data/activity_config.h"

/// What the bake asks of every quiz question, so that a child is never shown a question without exactly one right
/// answer: the equation holds for the answer and for no other option, the answer is among two or three options, the
/// numbers stay within the characters met by the record's level, and a picture question has a picture of each count.
namespace QuizQuestionCheck {

/// Whether the equation holds when its gap is `value`; false when it cannot be read as a sum, a comparison, a
/// counting row or a single number.
bool Holds(const std::string& equation, int value);

/// Adds a line to `problems` for each fault of the question; `pictureCounts` are the counts that the question's
/// picture object has pictures of.
void Check(const ActivityData::ActivityQuizQuestion& question, int level, const std::vector<int>& pictureCounts,
           std::vector<std::string>& problems);

/// Checks every question of the record, loading the picture objects it names from the pack.
void CheckRecord(const ActivityData::ActivityConfigQuiz& record, std::vector<std::string>& problems);

}  // namespace QuizQuestionCheck
