#pragma once

#include <vector>

#include "characters/assets/character_game_asset.h"
#include "engine/content/handle.h"
#include "engine/engine.h"
#include "hub/reward/rainbow_well_done.h"

namespace TCDebugging {

/// Plays the reward sequence again and again with the drawn stickers of the characters it is given.
class RewardPreview : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnStart() override;
    void Loaded(const std::vector<Shared<CharacterGameAsset>>& assets);
    void Again();

    Ref<Tc::RainbowWellDone> m_reward;
    std::vector<AssetReference> m_characters;
    float m_delay = 0.5f;  // seconds
    BatchHandle<CharacterGameAsset> m_handle;
};

}  // namespace TCDebugging
