#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "hub/activity_data/activity_lists.h"

namespace Hub {

class ActivityButton;
class PathwayPath;

/// Makes and keeps the buttons of one pathway level, and passes on a tap that asks to launch.
class PathwayButtonManager {
public:
    Event<Shared<ActivityConfigBase>, int> Event_OpenActivity;

    void Bind(Fields& fields);
    /// Makes a button for each activity under the holder, and sets the scene's fixed buttons to the specials by
    /// position; `owner` holds the buttons' listeners.
    void CreateButtons(Component& owner, const std::vector<Shared<ActivityConfigBase>>& allActivites,
                       const std::vector<Shared<ActivityConfigBase>>& specials = {});
    void EnableButtons();
    /// The stops take no taps, as while the route moves the child on.
    void DisableButtons();
    /// Takes the manager's listeners off every button.
    void Destroy();
    void Reset();
    const std::vector<Ref<ActivityButton>>& Buttons() const { return _buttons; }
    const std::vector<Ref<ActivityButton>>& SpecialButtons() const { return _buttonsSpecials; }
    Color levelColor() const { return _levelColor; }
    /// For levels that are built in code.
    void SetParts(Shared<Template> buttonPrefab, Ref<GameObject> holder) {
        _activityButtonPrefab = std::move(buttonPrefab);
        _btnHolder = holder;
    }
    void SetSpecialButtons(std::vector<Ref<ActivityButton>> buttons) { _activityButtonSpecials = std::move(buttons); }

private:
    friend class LevelZone;
    void SetInteractive(bool value);
    void Preview(ActivityButton* button);
    void Launch(Shared<ActivityConfigBase> activity, int index);
    void Listen(Component& owner, ActivityButton& button);
    void HideAllPreviews(const ActivityButton* except);

    Shared<Template> _activityButtonPrefab, _activityLCButtonPrefab;
    Ref<GameObject> _btnHolder;
    Color _levelColor{1, 0.54f, 0.24f, 1};
    std::vector<Ref<ActivityButton>> _activityButtonSpecials;
    std::vector<Ref<ActivityButton>> _buttons, _buttonsSpecials;
    std::vector<Shared<ActivityConfigBase>> _activities;
    Ref<Component> m_listener;
};

/// One pathway level's activities: it joins the level's step lists into one route, makes a button for each and sets
/// them along the winding path at equal spacing.
class LevelZone : public Component {
public:
    Event<> Event_Ready;

    void Bind(Fields& fields) override;
    void Init();
    /// Builds and places the buttons without telling anyone, for looking at a level while it is being laid out.
    void CreateAndPositionButtons();
    /// Destroys every button at once.
    void DeleteButtons();
    /// None, with an error, for an index outside the buttons.
    Ref<ActivityButton> GetButtonForActivity(int index) const;
    int ActivityCount() const { return int(_pathwayButtonManager.Buttons().size()); }
    PathwayButtonManager& ButtonManager() { return _pathwayButtonManager; }
    Ref<PathwayPath> path() const { return _path; }
    /// Where a button after the last would stand: the place for the sign to the next land.
    Vec3 PointAfterLast() const;
    /// The sideways distance between stops: the authored one, fitted to the view so that the screen's edges fall
    /// halfway between stops when the camera stands on one, and less when the path would not hold them all.
    float Spacing() const;
    /// Lays the stops out again for a view this many world units wide each side of its centre (0: no view).
    void FitToView(float halfWidth);
    float viewHalfWidth() const { return m_viewHalfWidth; }

    /// For levels built in code.
    void SetSteps(std::vector<Shared<ActivityStepList>> steps, Ref<PathwayPath> path) {
        _activitySteps = std::move(steps);
        _path = path;
    }
    void SetSpecials(std::vector<Shared<ActivityConfigBase>> specials) { _activitySpecials = std::move(specials); }

private:
    void OnDestroy() override;
    void Launch(Shared<ActivityConfigBase> activity, int index);
    void PositionButtons();
    float FirstX() const;
    Vec3 PointAtStop(float stop) const;

    std::vector<Shared<ActivityStepList>> _activitySteps;
    std::vector<Shared<ActivityConfigBase>> _activitySpecials;
    PathwayButtonManager _pathwayButtonManager;
    Ref<PathwayPath> _path;
    float _pathOffset = 1.5f, _pathSpacing = 2.6f;  // world units
    float m_viewHalfWidth = 0;
    float m_stopReach = 0;  // world units, the widest stop's reach from its centre
};

}  // namespace Hub
