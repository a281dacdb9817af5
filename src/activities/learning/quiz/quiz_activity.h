#pragma once

#include <vector>

#include "engine/content/handle.h"
#include "engine/engine.h"
#include "hub/activity_data/activity_config.h"

class CharacterGameAsset;
class QuizQuestionObject;
class StateMachine;
class Tallycube2;
namespace Tc {
class RainbowWellDone;
}

/// The quiz stage's controller: it takes the launched quiz record, loads the characters and pictures its questions
/// need, builds the host and moves the stage from the intro through each question and its star to the reward.
class QuizActivity : public Component {
public:
    void Bind(Fields& fields) override;

    void StartLevel();
    void ContinueToIntro();
    void ContinueToInstructions();
    void ContinueToQuestion();
    void ContinueToAnswer();
    void ContinueToLevelComplete();
    void CompleteQuestion();
    void BackToMenu();

    /// The loaded character of that number; none, logged, when it is not loaded.
    Shared<CharacterGameAsset> GetTallycube(int id) const;
    /// That character's counting sound; empty, logged, when it has none.
    AssetReference GetZivavevuvIound(int id) const;
    /// The loaded picture object of that key; none, logged, when it is not loaded.
    Shared<QuizQuestionObject> GetObject(const std::string& id) const;

    const Shared<ActivityData::ActivityConfigQuiz>& activityConfig() const { return m_activityConfig; }
    const Shared<ActivityData::ActivityConfigQuiz>& defaultActivityConfig() const { return m_defaultActivityConfig; }
    const ActivityData::ActivityQuizQuestion& currentQuestion() const { return m_currentQuestion; }
    int currentQuestionIndex() const { return m_currentQuestionIndex; }
    int totalQuestions() const { return m_totalQuestions; }
    bool started() const { return m_started; }
    bool debugging() const;

    Shared<ActivityData::ActivityConfigQuiz> m_defaultActivityConfig;
    int m_maxQuestions = 3;
    Ref<StateMachine> m_gameStateMachine;
    Ref<GameObject> m_videoPlayer;
    Ref<Tallycube2> m_tallycube;
    Ref<Tc::RainbowWellDone> m_reward;
    AssetReference m_voGameMusic;
    /// Where a character's content asset is found when the catalogue has no entry for it; {} stands for the number
    /// in three digits.
    std::string m_characterAddressPattern = "characters/game/character_{:03}";

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void LoadCharacterAssets();
    void LoadQuestionObjects();
    AssetReference CharacterReference(int number) const;
    void Ready();
    void ChangeState(std::string_view name);
    void HandleTallycubeReady(Tallycube2& tallycube);

    Shared<ActivityData::ActivityConfigQuiz> m_activityConfig;
    std::vector<ActivityData::ActivityQuizQuestion> m_questions;
    int m_totalQuestions = 0, m_currentQuestionIndex = 0;
    ActivityData::ActivityQuizQuestion m_currentQuestion;
    bool m_started = false, m_characterAssetsLoaded = false, m_otherCharacterAssetsLoaded = false,
         m_starCharacterAssetsLoaded = false, m_objectAssetsLoaded = false, m_playedInstruction = false;
    BatchHandle<CharacterGameAsset> m_characterHandle, m_otherCharacterHandle, m_starCharacterHandle;
    BatchHandle<QuizQuestionObject> m_objectHandle;
    std::vector<Shared<CharacterGameAsset>> m_characterGameAssets, m_otherCharacterGameAssets;
    std::vector<Shared<QuizQuestionObject>> m_objectAssets;
};
