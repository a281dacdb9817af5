#pragma once

#include "engine/engine.h"

class TracingActivity;
namespace Tc {
class RainbowWellDone;
}

/// The end of the activity: the shared reward shows, and its buttons play again or go on.
class TracingStateReward : public State {
public:
    void Bind(Fields& fields) override;

    void Continue();
    void Replay();

    Ref<TracingActivity> m_tracingActivity;
    Ref<Tc::RainbowWellDone> m_reward;

private:
    void OnEnable() override;
    void OnDisable() override;
};
