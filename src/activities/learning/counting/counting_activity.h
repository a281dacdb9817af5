#pragma once

#include <vector>

#include "engine/content/handle.h"
#include "engine/engine.h"
#include "hub/activity_data/activity_config.h"

class CharacterGameAsset;
class CountingDraggableTarget;
namespace Tc {
class RainbowWellDone;
}

/// The counting game's controller: it takes the launched counting record, loads the characters its questions count
/// to, and moves the game from the intro through each question's dragging, quiz, count and reveal to the reward.
class CountingActivity : public Component {
public:
    void Bind(Fields& fields) override;

    void StartLevel();
    void ContinueToQuestion();
    void ContinueToQuiz();
    void ContinueToCount();
    void ContinueToReveal();
    void ContinueToReset();
    void ContinueToComplete();
    void BackToMenu();

    /// The loaded character of that number; none, logged, when it is not loaded.
    Shared<CharacterGameAsset> GetTallycube(int id) const;
    /// That character's counting sound; empty, logged, when there is none.
    AssetReference GetZivavevuvIound(int id) const;
    /// The blobs' own way of saying the number; it may be empty.
    AssetReference GetDotlingSound(int id) const;
    /// Every number whose character the questions in play need, each once.
    static std::vector<int> GetTallycubeList(const std::vector<ActivityData::ActivityCountingQuestion>& questions,
                                             int total);

    const Shared<ActivityData::ActivityConfigCounting>& activityConfig() const { return m_activityConfig; }
    const Shared<ActivityData::ActivityConfigCounting>& defaultActivityConfig() const {
        return m_defaultActivityConfig;
    }
    const ActivityData::ActivityCountingQuestion& currentQuestion() const { return m_currentQuestion; }
    int currentQuestionIndex() const { return m_currentQuestionIndex; }
    int totalQuestions() const { return m_totalQuestions; }
    const std::vector<Ref<CountingDraggableTarget>>& activeDraggableTargets() const { return m_activeDraggableTargets; }
    void SetActiveDraggableTargets(std::vector<Ref<CountingDraggableTarget>> targets) {
        m_activeDraggableTargets = std::move(targets);
    }
    bool started() const { return m_started; }

    Shared<ActivityData::ActivityConfigCounting> m_defaultActivityConfig;
    int m_maxQuestions = 3;
    Ref<StateMachine> m_gameStateMachine;
    Ref<Tc::RainbowWellDone> m_reward;
    AssetReference m_voGameMusic;
    /// Where a character's content asset is found when the catalogue has no entry for it; {} stands for the number.
    std::string m_characterAddressPattern = "characters/game/character_{:03}";
    /// Where a spoken count is found when the catalogue names no blob sound for the number.
    std::string m_countLinePattern = "vo/count_{}";

private:
    void OnStart() override;
    void OnDestroy() override;
    void LoadTallycubeAssets();
    void HandleCharacterAssetsLoaded(const std::vector<Shared<CharacterGameAsset>>& assets);
    AssetReference CharacterReference(int number) const;
    void Ready();
    void ChangeState(std::string_view name);

    Shared<ActivityData::ActivityConfigCounting> m_activityConfig;
    std::vector<ActivityData::ActivityCountingQuestion> m_questions;
    int m_totalQuestions = 0, m_currentQuestionIndex = 0;
    ActivityData::ActivityCountingQuestion m_currentQuestion;
    bool m_characterAssetsLoaded = false, m_started = false;
    BatchHandle<CharacterGameAsset> m_tallycubeAssetsLoadHandle;
    std::vector<Shared<CharacterGameAsset>> m_tallycubeGameAssets;
    std::vector<Ref<CountingDraggableTarget>> m_activeDraggableTargets;
};
