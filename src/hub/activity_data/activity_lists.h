#pragma once

#include "hub/activity_data/activity_config.h"

namespace Hub {

using ActivityData::ActivityConfigBase;

/// One step of a pathway level: a few activity records in the order they are played.
class ActivityStepList : public DataAsset {
public:
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
    const std::vector<Shared<ActivityConfigBase>>& List() const { return _activityList; }
    int StepNumber() const { return _stepNumber; }
    /// For steps that are built in code.
    void SetList(std::vector<Shared<ActivityConfigBase>> list) { _activityList = std::move(list); }

private:
    int _stepNumber = 0;
    std::string _name;
    std::vector<Shared<ActivityConfigBase>> _activityList;
};

/// The filter menu's records: one list for each level and one of specials.
class FilterActivityList : public DataAsset {
public:
    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;
    /// A new list of the six, levels first and specials last, on every call.
    std::vector<std::vector<Shared<ActivityConfigBase>>> List() const;

private:
    std::vector<Shared<ActivityConfigBase>> _activityList00, _activityList01, _activityList02, _activityList03,
        _activityList04, _activityList_Specials;
};

}  // namespace Hub
