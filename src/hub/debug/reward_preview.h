#pragma once

#include "engine/scene/component.h"
#include "hub/reward/rainbow_well_done.h"

namespace TCDebugging {

/// Shows the reward on its own, with stand-in stickers, so that it can be looked at and tried without a game; each
/// end button shows it again.
class RewardPreview : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void Again();

    Ref<Tc::RainbowWellDone> m_reward;
    std::vector<Tc::RewardItem> m_items;
    float m_delay = 0.5f;  // seconds
};

}  // namespace TCDebugging
