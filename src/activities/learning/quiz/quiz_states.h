#pragma once

#include <vector>

#include "engine/engine.h"
#include "hub/activity_data/activity_config.h"

class GeneralUIQuestionButton;
class QuizActivity;
class QuizAnswerButton;
class QuizUIEquationPanel;
class QuizUIStarBoard;
class Tallycube2;
class TextRenderer;
class SimpleVideoPlayer;
namespace Tc {
class RainbowWellDone;
}

/// The short clip that opens the quiz: it drops in, plays, and lifts away at its end or at a tap.
class QuizStateVideoIntro : public State {
public:
    void Bind(Fields& fields) override;

    Ref<QuizActivity> m_activity;
    Ref<SimpleVideoPlayer> m_simpleVideoPlayer;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void FirstFrameReady();
    void HandleFinished();
    void End();

    bool _videoComplete = false;
};

/// The host grows onto the stage, waves and says hello in two lines; a tap skips ahead.
class QuizStateIntro : public State {
public:
    void Bind(Fields& fields) override;

    Ref<QuizActivity> m_activity;
    Ref<QuizUIStarBoard> m_starBoard;
    Ref<GameObject> m_tallycube6Container;
    Ref<Tallycube2> m_tallycube;
    AssetReference m_voTC6Intro01AssetRef, m_voTC6Intro02AssetRef, m_sfxPopIn;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void SayLineTwo();
    void Continue();

    bool _introComplete = false;
};

/// The first time only, the host says how to play, then steps aside.
class QuizStateInstructions : public State {
public:
    void Bind(Fields& fields) override;

    Ref<QuizActivity> m_activity;
    Ref<GameObject> m_tallycube6Container;
    Ref<Tallycube2> m_tallycube;
    AssetReference m_voInstructions;

private:
    void OnEnable() override;
    void InstructionsEnded();
};

/// One question: the equation slides in and the question is spoken, then the answers pop up. A wrong pick is greyed
/// and another may be tried; the right one moves on.
class QuizStateQuestion : public State {
public:
    void Bind(Fields& fields) override;

    Ref<TextRenderer> m_debugText;
    Ref<QuizActivity> m_activity;
    Ref<GeneralUIQuestionButton> m_questionButton;
    Ref<QuizUIEquationPanel> m_equationPanel;
    std::vector<Ref<QuizAnswerButton>> m_answerButtons;
    /// Local x of the buttons, world units.
    std::vector<float> m_answerButtonPositions3, m_answerButtonPositions2;
    AssetReference m_voIncorrectFeedbackAssetReference, m_sfxButtonClickAssetReference, m_sfxCorrectAssetReference,
        m_sfxIncorrectAssetReference;

    bool isPlayingVO() const { return m_isPlayingVO; }
    bool answerSelected() const { return m_answerSelected; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Setup();
    void PlayQuestion();
    void QuestionEnded();
    void QuestionButtonClicked();
    void AnswerClicked(QuizAnswerButton* button, int value);
    void Continue();
    void AllowAnotherPick();

    ActivityData::ActivityQuizQuestion m_question;
    bool m_isPlayingVO = false, m_answerSelected = false;
    /// Counts the question's lines: one that ends after it was cut short, or after the question was left, is not
    /// the line being waited for.
    int m_line = 0;
    Ref<QuizAnswerButton> m_selectedButton;
};

/// A right answer: the host cheers, the board awards the next star and the stars so far are counted aloud.
class QuizStateAnswer : public State {
public:
    void Bind(Fields& fields) override;

    Ref<QuizActivity> m_activity;
    Ref<QuizUIStarBoard> m_starBoard;
    Ref<GameObject> m_tallycube6Container;
    Ref<Tallycube2> m_tallycube;
    AssetReference m_voYouWonAssetReference, m_voShinyStarsAssetReference, m_voShinyStarAssetReference, m_sfxPopIn;
    std::vector<AssetReference> m_tc6WallaAssetref;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Cheer();
    void PlayNext();
    void LinesEnded();

    std::vector<AssetReference> m_chain;
    size_t m_next = 0;
};

/// The end of the quiz: the reward, then on to the pathway or the same quiz again.
class QuizStateComplete : public State {
public:
    void Bind(Fields& fields) override;

    Ref<QuizActivity> m_activity;
    Ref<Tc::RainbowWellDone> m_reward;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Continue();
    void Replay();
};
