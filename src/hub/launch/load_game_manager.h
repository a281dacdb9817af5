#pragma once

#include "core/hub_globals/hub_globals.h"
#include "core/service.h"
#include "hub/activity_data/activity_config.h"

namespace Hub {

/// Launches an activity from its record, keeps that record for the activity scene to read, and brings the child back
/// to the menu they came from when the activity ends.
class LoadGameManager : public Service<LoadGameManager> {
public:
    void Bind(Fields& fields) override;

    /// Marks the record viewed, remembers where the child came from and opens the record's scene behind the overlay.
    void LoadGame(Shared<ActivityData::ActivityConfigBase> config, HubGlobals::MenuType menuType, bool debug);
    /// Played to its end, and Continue tapped: the pathway will give a star.
    void Finished();
    /// Left by the back button: the pathway moves on without a star.
    void Exit();

    /// The record of the last launch; it is never cleared.
    const Shared<ActivityData::ActivityConfigBase>& Config() const { return m_config; }
    int Level() const { return m_level; }
    bool Debugging() const { return m_debugging; }

    static inline const std::string kDebugScene = "Debug_ActivityMenu";

private:
    void Return();

    Shared<ActivityData::ActivityConfigBase> m_config;
    int m_level = 0;
    bool m_debugging = false;
};

}  // namespace Hub
