#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

/// Creates the game's services when the start-up scene wakes, one template after another in a fixed order, so that
/// each has registered before the next is made. A service that exists already is not made again.
class Launcher : public Component {
public:
    void Bind(Fields& fields) override;

    /// The remote settings come last, so that their fetch starts once everything else exists.
    static constexpr size_t kRemoteConfigSlot = 5;

    /// Instantiates each template that is set and whose service has no instance yet, in the order given.
    static void CreateServices(const std::vector<Shared<Template>>& templates);

private:
    void OnWake() override;

    Shared<Template> m_playerManager;
    Shared<Template> m_analyticsHelper;
    Shared<Template> m_loadGameManager;
    Shared<Template> m_assetManager;
    Shared<Template> m_audioManager;
    Shared<Template> m_remoteConfig;
};
