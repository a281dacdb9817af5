/*
 * Binds the authored activity lists and checks them for entries that point at no record. Both list
 * types pass each of their vectors through one helper, which appends a line to the caller's
 * problems and changes nothing else, so one validation pass can gather the faults of several
 * assets.
 */
#include "hub/activity_data/activity_lists.h"

#include <fmt/format.h>

#include "engine/content/fields.h"

namespace Hub {
namespace {

void RefuseEmptyEntries(const std::vector<Shared<ActivityConfigBase>>& list, const char* name,
                        std::vector<std::string>& problems) {
    for (size_t i = 0; i < list.size(); ++i) {
        // The index counts from 0, so a gap in the second place is reported as entry 1. The loop
        // goes on after a find, giving one line for each gap.
        if (!list[i]) problems.push_back(fmt::format("entry {} of {} names no activity record", i, name));
    }
}

}  // namespace

void ActivityStepList::Bind(Fields& fields) { FIELDS(_stepNumber, _name, _activityList); }

void ActivityStepList::Validate(std::vector<std::string>& problems) const {
    RefuseEmptyEntries(_activityList, "_activityList", problems);
}

void FilterActivityList::Bind(Fields& fields) {
    FIELDS(_activityList00, _activityList01, _activityList02, _activityList03, _activityList04, _activityList_Specials);
}

void FilterActivityList::Validate(std::vector<std::string>& problems) const {
    RefuseEmptyEntries(_activityList00, "_activityList00", problems);
    RefuseEmptyEntries(_activityList01, "_activityList01", problems);
    RefuseEmptyEntries(_activityList02, "_activityList02", problems);
    RefuseEmptyEntries(_activityList03, "_activityList03", problems);
    RefuseEmptyEntries(_activityList04, "_activityList04", problems);
    RefuseEmptyEntries(_activityList_Specials, "_activityList_Specials", problems);
}

// The vectors are copied but their Shared entries still refer to the same records, so changing the
// returned lists leaves this asset's own lists as they were.
std::vector<std::vector<Shared<ActivityConfigBase>>> FilterActivityList::List() const {
    return {_activityList00, _activityList01, _activityList02,
            _activityList03, _activityList04, _activityList_Specials};
}

}  // namespace Hub
