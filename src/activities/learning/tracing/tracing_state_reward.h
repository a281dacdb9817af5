#pragma once

#include "engine/engine.h"

class TracingActivity;

/// The end of the activity: the reward shows, and its buttons play again or go on.
class TracingStateReward : public State {
public:
    void Bind(Fields& fields) override;

    void Continue();
    void Replay();

    Ref<TracingActivity> m_tracingActivity;
    Ref<GameObject> m_reward;
    AssetReference m_voReward;

private:
    void OnEnable() override;
    void OnDisable() override;
};
