#include "activities/learning/tracing/tracing_state_reward.h"

#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_sound.h"

void TracingStateReward::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_reward, m_voReward);
    ACTIONS(Continue, Replay);
}

void TracingStateReward::OnEnable() {
    if (m_reward) {
        m_reward->SetActive(true);
        m_reward->transform().SetLocalScale(0);
        TweenScale(m_reward, 1, 0.4f).Ease(Ease::OutBack);
    }
    TracingSound::PlayVO(m_voReward);
}

void TracingStateReward::OnDisable() {
    if (m_reward) m_reward->SetActive(false);
}

void TracingStateReward::Continue() {
    if (m_tracingActivity) m_tracingActivity->BackToMenu();
}

void TracingStateReward::Replay() { Scenes::Load(Scenes::activeName()); }
