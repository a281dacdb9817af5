#pragma once

#include "engine/scene/component.h"
#include "hub/activity_data/activity_config.h"

class Image;
class Text;

namespace TCDebugging {

using ActivityData::ActivityConfigBase;
using ActivityData::ActivityType;
using Configs = std::vector<Shared<ActivityConfigBase>>;

/// The developers' list of activity records: level headers and one launch button a record, for one kind at a time.
class DebugMenu : public Component {
public:
    void Bind(Fields& fields) override;

    void ChangeActivity(ActivityType type, const Configs& configs);
    void RemoveChildren();
    void CreateButtons(ActivityType type, const Configs& configs);
    void CreateNoActivities();
    void CreateBreak(ActivityType type, int level);
    void CreateButton(ActivityType type, const Shared<ActivityConfigBase>& config);

    Ref<GameObject> container() const { return m_containerTransform; }
    /// For lists that are built in code.
    void SetParts(Ref<GameObject> container, Shared<Template> button, Shared<Template> header, Shared<Template> none) {
        m_containerTransform = container;
        m_buttonPrefab = std::move(button);
        m_breakPrefab = std::move(header);
        m_noActivitiesPrefab = std::move(none);
    }

private:
    // What the activity just left behind is let go of as the list opens, and again once it is up.
    void OnWake() override;
    void OnStart() override;
    Ref<GameObject> Add(const Shared<Template>& source);

    Ref<GameObject> m_containerTransform;
    Shared<Template> m_buttonPrefab, m_breakPrefab, m_noActivitiesPrefab;
};

/// One kind's button on the debug list; it fills the list with that kind's records.
class DebugMenuButton : public Component {
public:
    void Bind(Fields& fields) override;
    void OnClick();
    void UpdateValues();
    void ClearConfigs() { m_configs.clear(); }
    /// The authored records, or when none are authored every record of the kind in the pack.
    Configs Records() const;

private:
    void OnWake() override;

    ActivityType m_activityType = ActivityType::Counting;
    Ref<DebugMenu> m_menu;
    Configs m_configs;
};

/// A launch button of the debug list; a record that has been played shows green.
class DebugActivityButton : public Component {
public:
    void Bind(Fields& fields) override;
    void Setup(const std::string& label, const Shared<ActivityConfigBase>& config);
    void OnClick();
    const Shared<ActivityConfigBase>& config() const { return m_config; }

private:
    Ref<Text> m_label;
    Shared<ActivityConfigBase> m_config;
    bool m_enabled = true;
};

}  // namespace TCDebugging
