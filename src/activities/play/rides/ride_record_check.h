#pragma once

#include <string>
#include <vector>

#include "hub/activity_data/activity_config.h"

/// What the bake refuses in a ride record: a question whose rider has no picture in its formation, that collects
/// nothing or more pictures than the star bar has stars, or whose distractors could only be the rider.
namespace RideRecordCheck {
void CheckRecord(const ActivityData::ActivityConfigSideScroller& record, std::vector<std::string>& problems);
}
