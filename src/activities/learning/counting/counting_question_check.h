#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hub/activity_data/activity_config.h"

/// What the bake asks of every counting question, so that a child is never set a count that cannot be made: the
/// count is a whole number of groups, there are blobs and places enough for it, its templates exist, the number
/// stays within the characters met by the record's level, and a count made one by one offers its answer in the quiz.
namespace CountingQuestionCheck {

/// The content folders of the group and target templates.
inline constexpr const char* kObjectsFolder = "activities/counting/objects/";
inline constexpr const char* kTargetsFolder = "activities/counting/targets/";
/// How many answers the quiz after a count one by one shows.
inline constexpr int kAnswerButtons = 3;

/// The places that the targets of a question hold, by the rule that picks their template.
int Places(int totalDotlings);

/// Adds a line to `problems` for each fault of the question; `exists` tells whether an address is in the pack.
void Check(const ActivityData::ActivityCountingQuestion& question, int level,
           const std::function<bool(const std::string&)>& exists, std::vector<std::string>& problems);

void CheckRecord(const ActivityData::ActivityConfigCounting& record, std::vector<std::string>& problems);

}  // namespace CountingQuestionCheck
