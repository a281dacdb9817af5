#include "hub/pathway/level_zone.h"

#include "core/hub_globals/hub_globals.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "hub/pathway/activity_button.h"
#include "hub/pathway/pathway_path.h"
#include "hub/pathway/pathway_state_manager.h"

namespace Hub {
namespace {

Player::PlayerManager* Players() {
    return Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
}

}  // namespace

void PathwayButtonManager::Bind(Fields& fields) {
    FIELDS(_activityButtonPrefab, _activityLCButtonPrefab, _btnHolder, _levelColor);
}

void PathwayButtonManager::Reset() {
    _buttons.clear();
    _activities.clear();
}

void PathwayButtonManager::CreateButtons(Component& owner, const std::vector<Shared<ActivityConfigBase>>& activities) {
    Reset();
    _activities = activities;
    if (!_btnHolder) return;
    for (const auto& child : _btnHolder->children()) DestroyNow(*child);
    const auto* players = Players();
    const int level = PathwayStateManager::CURRENT_LEVEL_INDEX;
    const int highest = players ? std::max(players->GetPathwayHighest(level), 0) : 0;
    for (size_t i = 0; i < activities.size(); ++i) {
        const auto& activity = activities[i];
        if (!activity) {
            Log::Error("[ButtonManager] Activity is null. Check the Scriptable Objects for an empty cell.");
            continue;
        }
        const bool meet = activity->type() == ActivityData::ActivityType::MeetTheTC && _activityLCButtonPrefab;
        const auto& prefab = meet ? _activityLCButtonPrefab : _activityButtonPrefab;
        if (!prefab) continue;
        const auto made = Instantiate(prefab, *_btnHolder);
        const auto button = made ? made->Get<ActivityButton>() : nullptr;
        if (!button) continue;
        const int index = int(i);
        button->Init(index, activity, _levelColor);
        button->Show(index > highest && !HubGlobals::IS_UNLOCKED_ALL, index < highest);
        button->Event_ButtonClickLaunchActivity.Add(
            &owner, [this](Shared<ActivityConfigBase> record, int at) { Launch(std::move(record), at); });
        button->Event_ButtonClickShowPreview.Add(&owner, [this](ActivityButton* tapped) { Preview(tapped); });
        _buttons.push_back(button);
    }
}

void PathwayButtonManager::EnableButtons() {
    for (const auto& button : _buttons) {
        if (button) button->SetInteractive(true);
    }
}

void PathwayButtonManager::Preview(ActivityButton* tapped) {
    for (const auto& button : _buttons) {
        if (button && button.get() != tapped) button->HidePreview();
    }
    if (!tapped) return;
    tapped->Selected();
    if (auto* players = Players()) players->PathwaySetIndex(tapped->Index(), PathwayStateManager::CURRENT_LEVEL_INDEX);
}

void PathwayButtonManager::Launch(Shared<ActivityConfigBase> activity, int index) {
    Event_OpenActivity(std::move(activity), index);
    for (const auto& button : _buttons) {
        if (button) button->HidePreview();
    }
}

void LevelZone::Bind(Fields& fields) {
    FIELDS(_activitySteps, _path, _pathOffset, _pathSpacing);
    fields("_pathwayButtonManager", _pathwayButtonManager);
}

void LevelZone::OnDestroy() { _pathwayButtonManager.Reset(); }

void LevelZone::Init() {
    std::vector<Shared<ActivityConfigBase>> activities;
    for (const auto& step : _activitySteps) {
        if (!step) continue;
        activities.insert(activities.end(), step->List().begin(), step->List().end());
    }
    _pathwayButtonManager.CreateButtons(*this, activities);
    PositionButtons();
    Event_Ready();
}

void LevelZone::PositionButtons() {
    float previous = -1000;
    const auto& buttons = _pathwayButtonManager.Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        Vec3 at = _path ? _path->PointAt(_pathOffset + _pathSpacing * float(i))
                        : Vec3(_pathOffset + _pathSpacing * float(i), 0, 0);
        at.z = 0;
        if (at.x <= previous) Log::Warning("NOT ENOUGH PATH");
        previous = at.x;
        buttons[i]->transform().SetPosition(at);
    }
}

Vec3 LevelZone::PointAfterLast() const {
    // A little further than a button would stand, since the sign is taller than a button.
    const float distance = _pathOffset + _pathSpacing * (float(ActivityCount()) + 0.75f);
    return _path ? _path->PointAt(distance) : Vec3(distance, 0, 0);
}

Ref<ActivityButton> LevelZone::GetButtonForActivity(int index) const {
    const auto& buttons = _pathwayButtonManager.Buttons();
    if (index < 0 || index >= int(buttons.size())) {
        Log::Error("[LevelZone] GetActivityForButton failed.");
        return nullptr;
    }
    return buttons[size_t(index)];
}

}  // namespace Hub
