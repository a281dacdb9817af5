#pragma once

#include <vector>

#include "engine/engine.h"

class CountingActivity;
class CountingDraggableTarget;
class CountingQuizPopover;
class CountingTargetDotling;
class GeneralUIQuestionButton;
class QuizAnswerButton;
class Tallycube2;
namespace Hub {
class HelpController;
}
namespace Tc {
class RainbowWellDone;
}

/// After counting one by one: the child picks how many they counted among characters on a rising panel.
class CountingStateQuiz : public State {
public:
    void Bind(Fields& fields) override;

    bool answerSelected() const { return m_answerSelected; }

    Ref<CountingActivity> m_activity;
    Ref<Hub::HelpController> m_helpController;
    Ref<CountingQuizPopover> m_quizPopover;
    Ref<GeneralUIQuestionButton> m_questionButton;
    std::vector<Ref<QuizAnswerButton>> m_answerButtons;
    AssetReference m_voQuestion, m_voQuestionHelp, m_voCorrectFeedbackAssetReference,
        m_voIncorrectFeedbackAssetReference, m_sfxButtonClickAssetReference, m_sfxCorrectAssetReference,
        m_sfxIncorrectAssetReference;

private:
    void OnEnable() override;
    void OnDisable() override;
    void PlayQuestionVO();
    void QuestionEnded();
    void SetupHelp();
    void HandleHelpStarted();
    void HelpEnded();
    void QuestionButtonClicked();
    void AnswerClicked(QuizAnswerButton* button, int value);
    void FigureArrived(QuizAnswerButton* button);
    void AllowAnotherPick();
    void Correct();
    void GoToCount();

    bool m_answerSelected = false, m_answered = false;
    Ref<QuizAnswerButton> m_selectedButton;
};

/// Counts the blobs in the targets aloud, a group at a time, and lights them up as the whole number.
class CountingStateCount : public State {
public:
    void Bind(Fields& fields) override;

    Ref<CountingActivity> m_activity;
    float m_countDelay = 1;  // seconds between counts

private:
    void OnEnable() override;
    void OnDisable() override;
    void Count();
    void CountNext();

    int m_groupsOf = 1, m_countTarget = 0, m_currentCount = 0;
    std::vector<Ref<CountingDraggableTarget>> m_countingTargets;
    std::vector<Ref<CountingTargetDotling>> m_dotlings;
};

/// The character of the counted number drops into view and celebrates while the count is said again.
class CountingStateReveal : public State {
public:
    void Bind(Fields& fields) override;

    /// The place and size the character shows at, by its number.
    struct Placing {
        float y, scale;
    };
    static Placing PlacingFor(int number);

    Ref<CountingActivity> m_activity;
    Shared<Template> m_tallycubeTemplate;
    Ref<GameObject> m_tallycubeContainer;
    AssetReference m_sfxReveal, m_sfxDotlingReaction, m_voFeedback, m_voYouveCounted, m_voDotling, m_voDotlings;

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleTallycubeReady(Tallycube2& tallycube);
    void SayNumber();
    void SayDotlings();
    void VOComplete();
    void Celebrate();
    void ReadyToContinue();
    void TryContinue();

    Ref<Tallycube2> m_tallycube;
    int m_tallycubeID = 0;
    float m_targetScale = 1;
    bool m_readyToContinue = false, m_voComplete = false;
};

/// Clears the question away before the next one.
class CountingStateReset : public State {
public:
    void Bind(Fields& fields) override;

    Ref<CountingActivity> m_activity;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Continue();
};

/// The end: the shared reward, then on to the pathway or the same game again.
class CountingStateComplete : public State {
public:
    void Bind(Fields& fields) override;

    Ref<CountingActivity> m_activity;
    Ref<Tc::RainbowWellDone> m_reward;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Continue();
    void Replay();
};
