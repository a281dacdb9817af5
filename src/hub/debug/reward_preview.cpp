/*
 * Loads the given characters as one batch at start, hands them to the reward when they arrive, and
 * from then on answers each continue or replay event by showing it again.
 */
#include "hub/debug/reward_preview.h"

#include "engine/animation/tween.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"

namespace TCDebugging {

void RewardPreview::Bind(Fields& fields) { FIELDS(m_reward, m_characters, m_delay); }

void RewardPreview::OnStart() {
    if (!m_reward) return;
    m_handle = Content::LoadBatch<CharacterGameAsset>(m_characters);
    m_handle.Then(this, &RewardPreview::Loaded);
}

void RewardPreview::Loaded(const std::vector<Shared<CharacterGameAsset>>& assets) {
    if (!m_reward) return;
    m_reward->SetupFromCharacters(assets);
    m_reward->Event_Continue.Add(this, &RewardPreview::Again);
    m_reward->Event_Replay.Add(this, &RewardPreview::Again);
    m_reward->Show(m_delay, true);
}

void RewardPreview::Again() {
    TweenDelay(gameObject(), 1.5f, Callback<>(this, [this] {
                   // The reward may have gone during the wait, so it is checked again.
                   if (m_reward) m_reward->Show(0, true);
               }));
}

}  // namespace TCDebugging
