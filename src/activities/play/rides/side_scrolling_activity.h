#pragma once

#include <vector>

#include "engine/content/handle.h"
#include "engine/engine.h"
#include "hub/activity_data/activity_config.h"

class CharacterGameAsset;
class Sprite;
class StateMachine;
namespace Tc {
class RainbowWellDone;
}

/// The ride's controller: it takes the launched ride record, loads the pictures of the numbers and the riders'
/// records, and moves the ride through intro, instructions, play and complete for each question, then the reward.
class SideScrollingActivity : public Component {
public:
    void Bind(Fields& fields) override;

    void StartLevel();
    void ContinueToInstructions();
    void ContinueToPlayLevel();
    void ContinueToLevelComplete();
    void CompleteLevel();
    void Complete();
    void BackToMenu();
    /// The counting sound of that number's character; none, logged, when it has none.
    AssetReference GetZivavevuvIound(int id) const;
    /// The address of a number's picture in a formation, by the naming rule that the pictures are made by.
    static std::string FormationPictureAddress(ActivityData::ActivityNumberFormationType formation, int number);
    static const char* FormationName(ActivityData::ActivityNumberFormationType formation);

    float playerSpeed() const { return float(m_playerSpeed); }
    const std::vector<int>& distractorNumbers() const { return m_distractorZivavevuvi; }
    const std::vector<Shared<CharacterGameAsset>>& characterGameAssets() const { return m_characterGameAssets; }
    const std::vector<Shared<Sprite>>& zivavevuvIprites() const { return m_zivavevuvIprites; }
    const Shared<ActivityData::ActivityConfigSideScroller>& activityConfig() const { return m_activityConfig; }
    const ActivityData::ActivitySideScrollingQuestion& currentQuestion() const;
    Shared<CharacterGameAsset> currentCharacter() const;
    int currentIndex() const { return m_currentIndex; }
    int totalQuestions() const { return m_totalQuestions; }

    Shared<ActivityData::ActivityConfigSideScroller> m_defaultActivityConfig;
    int m_maxQuestions = 5;
    int m_playerSpeed = 1;
    int m_maxDistractors = 5;
    Ref<StateMachine> m_gameStateMachine;
    AssetReference m_voGameTitleAssetReference;
    AssetReference m_voGameMusic;
    Ref<Tc::RainbowWellDone> m_reward;
    /// Where a character's content asset is found when the catalogue has no entry for it.
    std::string m_characterAddressPattern = "characters/game/character_{:03}";

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void LoadPictures();
    void LoadCharacters();
    void TitleComplete();
    void Ready();
    void ChangeState(std::string_view name);

    Shared<ActivityData::ActivityConfigSideScroller> m_activityConfig;
    std::vector<ActivityData::ActivitySideScrollingQuestion> m_questions;
    int m_currentIndex = 0, m_totalQuestions = 0;
    std::vector<int> m_distractorZivavevuvi;
    std::vector<Shared<Sprite>> m_zivavevuvIprites;
    std::vector<Shared<CharacterGameAsset>> m_characterGameAssets;
    bool m_titleVOComplete = false, m_characterAssetsLoaded = false, m_zivavevuvIpritesLoaded = false,
         m_playedInstruction = false, m_hasSetupRewards = false;
    BatchHandle<Sprite> m_spriteHandle;
    BatchHandle<CharacterGameAsset> m_characterHandle;
};
