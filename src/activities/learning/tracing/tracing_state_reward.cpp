/*
 * Shows the reward at the end of the activity and turns its two events into finishing the activity
 * or loading the scene again.
 */
#include "activities/learning/tracing/tracing_state_reward.h"

#include "activities/learning/tracing/tracing_activity.h"
#include "core/hub_globals/hub_globals.h"
#include "hub/reward/rainbow_well_done.h"

void TracingStateReward::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_reward);
    ACTIONS(Continue, Replay);
}

void TracingStateReward::OnEnable() {
    if (!m_reward) {
        Log::Error("[TracingStateReward] has no reward to show");
        // Nothing would ever raise the continue event, so the activity is finished here instead of
        // waiting.
        Continue();
        return;
    }
    // Both handlers are in place before the reward shows, and OnDisable takes them off again.
    m_reward->Event_Replay.Add(this, &TracingStateReward::Replay);
    m_reward->Event_Continue.Add(this, &TracingStateReward::Continue);
    m_reward->Show(0, true);
}

void TracingStateReward::OnDisable() {
    if (!m_reward) return;
    m_reward->Event_Replay.RemoveAll(this);
    m_reward->Event_Continue.RemoveAll(this);
}

void TracingStateReward::Continue() {
    if (m_tracingActivity) m_tracingActivity->Finished();
}

// The scene starts again from the top, behind the loading overlay.
void TracingStateReward::Replay() {
    const std::string scene = Scenes::activeName();
    Hub::HubGlobals::LoadScene(scene);
}
