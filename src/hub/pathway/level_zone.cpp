/*
 * Builds a level's buttons from its activity lists, keeps their listeners, and spaces them along a
 * path to suit the width of the view. The zone joins its step lists into one run and hands it to
 * the manager, which creates and wires the buttons; the zone then places them. Placement depends
 * on state gathered beforehand: the button count, the widest button's reach and the view's half
 * width all feed the spacing. Taps travel the other way, from a button through the manager, which
 * either records the chosen stop or raises an event to open the activity.
 */
#include "hub/pathway/level_zone.h"

#include <algorithm>
#include <cmath>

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

// Checking first lets callers carry on without player data: progress then counts as 0 and a
// preview is not recorded.
Player::PlayerManager* Players() {
    return Player::PlayerManager::HasInstance() ? Player::PlayerManager::Instance() : nullptr;
}

// Room left between a stop's furthest edge and the window's, world units.
constexpr float kEdgeClearance = 0.04f;

}  // namespace

void PathwayButtonManager::Bind(Fields& fields) {
    FIELDS(_activityButtonPrefab, _activityLCButtonPrefab, _btnHolder, _levelColor, _activityButtonSpecials);
}

// Forgets the path's buttons without destroying their objects or removing listeners, and leaves
// the specials listed. Anything that needs the list must run before it.
void PathwayButtonManager::Reset() {
    _buttons.clear();
    _activities.clear();
}

// Listeners are filed under the owner, which is the key Destroy uses to remove them. They capture
// this manager, so they must be gone before it is.
void PathwayButtonManager::Listen(Component& owner, ActivityButton& button) {
    button.Event_ButtonClickLaunchActivity.Add(
        &owner, [this](Shared<ActivityConfigBase> record, int at) { Launch(std::move(record), at); });
    button.Event_ButtonClickShowPreview.Add(&owner, [this](ActivityButton* tapped) { Preview(tapped); });
}

void PathwayButtonManager::CreateButtons(Component& owner, const std::vector<Shared<ActivityConfigBase>>& allActivites,
                                         const std::vector<Shared<ActivityConfigBase>>& specials) {
    Reset();
    _buttonsSpecials.clear();
    m_listener = Ref<Component>(&owner);
    _activities = allActivites;
    if (_btnHolder) {
        for (const auto& child : _btnHolder->children()) DestroyNow(*child);
    }
    const auto* players = Players();
    const int level = PathwayStateManager::CURRENT_LEVEL_INDEX;
    // The floor of 0 keeps the first stop open when there is no player or no progress yet.
    const int highest = players ? std::max(players->GetPathwayHighest(level), 0) : 0;
    for (size_t i = 0; i < allActivites.size(); ++i) {
        const auto& activity = allActivites[i];
        if (!activity) {
            Log::Error("[ButtonManager] Activity is null. Check the Scriptable Objects for an empty cell.");
            continue;
        }
        const bool meet = activity->type() == ActivityData::ActivityType::MeetTheTC && _activityLCButtonPrefab;
        const auto& prefab = meet ? _activityLCButtonPrefab : _activityButtonPrefab;
        if (!prefab || !_btnHolder) continue;
        const auto made = Instantiate(prefab, *_btnHolder);
        const auto button = made ? made->Get<ActivityButton>() : nullptr;
        if (!button) continue;
        const int index = int(i);
        button->Init(index, activity, _levelColor);
        // With a highest of 3, stops 0 to 2 pass (false, true), stop 3 passes (false, false), and
        // stop 4 onwards passes (true, false) unless everything is unlocked.
        button->Show(index > highest && !HubGlobals::IS_UNLOCKED_ALL, index < highest);
        Listen(owner, *button);
        _buttons.push_back(button);
    }
    for (size_t i = 0; i < specials.size(); ++i) {
        if (!specials[i]) {
            Log::Error("[ButtonManager] Activity SPECIAL is null. Check the Scriptable Objects for an empty cell.");
            continue;
        }
        // Specials pair with scene buttons by position, so a special beyond the last button is
        // logged and skipped.
        const auto button = i < _activityButtonSpecials.size() ? _activityButtonSpecials[i] : nullptr;
        if (!button) {
            Log::Error("[ButtonManager] No button in the scene for special {}", i);
            continue;
        }
        button->Init(int(i), specials[i], _levelColor);
        button->Show(false, false);
        Listen(owner, *button);
        _buttonsSpecials.push_back(button);
    }
}

void PathwayButtonManager::EnableButtons() { SetInteractive(true); }

void PathwayButtonManager::DisableButtons() { SetInteractive(false); }

void PathwayButtonManager::SetInteractive(bool value) {
    for (const auto* list : {&_buttons, &_buttonsSpecials}) {
        for (const auto& button : *list) {
            if (button) button->SetInteractive(value);
        }
    }
}

void PathwayButtonManager::Destroy() {
    // Without an owner there is no key to remove by: either no buttons were made or the owner is
    // gone.
    if (!m_listener) return;
    for (const auto* list : {&_buttons, &_buttonsSpecials}) {
        for (const auto& button : *list) {
            if (!button) continue;
            button->Event_ButtonClickLaunchActivity.RemoveAll(m_listener.get());
            button->Event_ButtonClickShowPreview.RemoveAll(m_listener.get());
        }
    }
}

// Passing null spares no button, which is how Launch closes them all.
void PathwayButtonManager::HideAllPreviews(const ActivityButton* except) {
    for (const auto* list : {&_buttons, &_buttonsSpecials}) {
        for (const auto& button : *list) {
            if (button && button.get() != except) button->HidePreview();
        }
    }
}

void PathwayButtonManager::Preview(ActivityButton* tapped) {
    HideAllPreviews(tapped);
    if (!tapped) return;
    tapped->Selected();
    // Stores the tapped stop as the player's place on the current level.
    if (auto* players = Players()) players->PathwaySetIndex(tapped->Index(), PathwayStateManager::CURRENT_LEVEL_INDEX);
}

void PathwayButtonManager::Launch(Shared<ActivityConfigBase> activity, int index) {
    Event_OpenActivity(std::move(activity), index);
    HideAllPreviews(nullptr);
}

void LevelZone::Bind(Fields& fields) {
    FIELDS(_activitySteps, _activitySpecials, _path, _pathOffset, _pathSpacing);
    fields("_pathwayButtonManager", _pathwayButtonManager);
}

void LevelZone::OnDestroy() {
    // Listeners come off first, because Reset empties the list that Destroy walks.
    _pathwayButtonManager.Destroy();
    _pathwayButtonManager.Reset();
}

void LevelZone::Init() {
    CreateAndPositionButtons();
    // Raised after placement, so a listener can already read the buttons' positions.
    Event_Ready();
}

void LevelZone::CreateAndPositionButtons() {
    std::vector<Shared<ActivityConfigBase>> activities;
    for (const auto& step : _activitySteps) {
        if (!step) continue;
        // Indices run on across the lists: lists of 4 and 3 activities give stops 0 to 6.
        activities.insert(activities.end(), step->List().begin(), step->List().end());
    }
    _pathwayButtonManager.CreateButtons(*this, activities, _activitySpecials);
    PositionButtons();
}

// Removes the path's buttons; the specials belong to the scene and stay.
void LevelZone::DeleteButtons() {
    for (const auto& button : _pathwayButtonManager.Buttons()) {
        if (button) DestroyNow(button->gameObject());
    }
    _pathwayButtonManager.Reset();
}

void LevelZone::PositionButtons() {
    float previous = -1000;
    const auto& buttons = _pathwayButtonManager.Buttons();
    if (buttons.empty()) {
        Log::Warning("Buttons are null.");
        return;
    }
    // The reach must be known before the first PointAtStop, since Spacing reads it to choose the
    // gap.
    m_stopReach = 0;
    for (const auto& button : buttons) {
        if (button) m_stopReach = std::max(m_stopReach, button->Reach());
    }
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        Vec3 at = PointAtStop(float(i));
        at.z = 0;
        // Each stop should stand to the right of the one before; if not, it is still placed, with
        // a warning.
        if (at.x <= previous) Log::Warning("NOT ENOUGH PATH");
        previous = at.x;
        buttons[i]->transform().SetPosition(at);
    }
}

void LevelZone::FitToView(float halfWidth) {
    // A negative or non-finite width becomes 0, which means no view and leaves the authored
    // spacing.
    halfWidth = std::isfinite(halfWidth) ? std::max(halfWidth, 0.0f) : 0.0f;
    if (halfWidth == m_viewHalfWidth) return;
    m_viewHalfWidth = halfWidth;
    // Before any buttons exist the width is just remembered, and it takes effect when they are
    // first placed.
    if (!_pathwayButtonManager.Buttons().empty()) PositionButtons();
}

// With a path the offset is a distance along it; without one it is the x itself.
float LevelZone::FirstX() const { return _path ? _path->PointAt(_pathOffset).x : _pathOffset; }

Vec3 LevelZone::PointAtStop(float stop) const {
    // Stops stand at equal steps sideways rather than along the curve, so that where the path climbs they are no
    // nearer to each other on screen.
    const float x = FirstX() + Spacing() * stop;
    if (!_path) return Vec3(x, 0, 0);
    Vec3 at = _path->PointAtX(x);
    // Setting x again keeps the steps equal even where the path answers with a slightly different
    // x.
    at.x = x;
    return at;
}

float LevelZone::Spacing() const {
    float spacing = _pathSpacing;
    if (m_viewHalfWidth > 0 && _pathSpacing > 0) {
        // With the camera on a stop, whole stops fill the view and its edges fall in the gaps between them.
        // Fewer and wider apart where the gap at the edge would not hold a whole stop, badges and all.
        float whole = std::max(1.0f, std::round(m_viewHalfWidth / _pathSpacing - 0.5f));
        while (whole > 1 && m_viewHalfWidth / (whole + 0.5f) < 2 * (m_stopReach + kEdgeClearance)) --whole;
        spacing = m_viewHalfWidth / (whole + 0.5f);
    }
    // A land with more stops than its path holds draws them closer together, sign and all, so that none is left
    // piled on the path's end where a finger cannot reach it.
    const float room = _path ? _path->PointAt(_path->length()).x - FirstX() : 0;
    // The same 0.75 as in PointAfterLast, so at the tightest spacing the sign lands on the path's
    // end. Ten stops in a room of 21.5 get at most 21.5 / 10.75 = 2 units each. This limit comes
    // last and overrides the fit to the view.
    const float needed = float(ActivityCount()) + 0.75f;
    return room > 0 ? std::min(spacing, room / needed) : spacing;
}

Vec3 LevelZone::PointAfterLast() const {
    // A little further than a button would stand, since the sign is taller than a button.
    return PointAtStop(float(ActivityCount()) + 0.75f);
}

// The index is a position in the manager's path buttons; specials are not searched. An index out
// of range and a button that no longer exists are logged differently, and both return null, so
// callers must check.
Ref<ActivityButton> LevelZone::GetButtonForActivity(int index) const {
    const auto& buttons = _pathwayButtonManager.Buttons();
    if (index < 0 || index >= int(buttons.size())) {
        Log::Error("[LevelZone] GetActivityForButton failed.");
        return nullptr;
    }
    if (!buttons[size_t(index)]) {
        Log::Error("[LevelZone] get button is returning null. Index= {}, Button list count={}", index, buttons.size());
        return nullptr;
    }
    return buttons[size_t(index)];
}

}  // namespace Hub
