/*
 * Plays out the end of a counting round: a quiz on the number, a count aloud, the reveal of a
 * character for that number, the clearing of the targets and a reward. A state begins its work in
 * OnEnable, moves on through timers and the callbacks of spoken lines, and hands over by calling
 * the activity, so the states don't know one another. What they share is the activity's current
 * question and its active targets, whose blobs the count walks through before the reset hides
 * them. OnDisable takes back the timers and listeners, which lets a state be entered again without
 * old calls reaching it.
 */
#include "activities/learning/counting/counting_states.h"

#include <algorithm>

#include "activities/learning/counting/counting_activity.h"
#include "activities/learning/counting/counting_sound.h"
#include "activities/learning/counting/counting_target.h"
#include "activities/learning/counting/counting_widgets.h"
#include "characters/figure/tallycube2.h"
#include "core/hub_globals/hub_globals.h"
#include "core/widgets/general_ui_question_button.h"
#include "hub/help/help_controller.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"
#include "hub/widgets/quiz_answer_button.h"

using namespace CountingSound;
using Gesture = Hub::HelpController::AnimationStates;
using Trigger = Tallycube2::AnimationTrigger;

namespace {
/// Seconds after which a state moves on even if the line that should move it was cut off by a later one.
constexpr float kLineSafety = 4;
// Runs from the opening of the reveal and has to cover its whole chain of four lines, so it is
// longer than the allowance for a single line.
constexpr float kRevealLinesSafety = 12;
}  // namespace

// The quiz.

void CountingStateQuiz::Bind(Fields& fields) {
    FIELDS(m_activity, m_helpController, m_quizPopover, m_questionButton, m_answerButtons, m_voQuestion,
           m_voQuestionHelp, m_voCorrectFeedbackAssetReference, m_voIncorrectFeedbackAssetReference,
           m_sfxButtonClickAssetReference, m_sfxCorrectAssetReference, m_sfxIncorrectAssetReference);
}

// The question button stays disabled until the question has been heard once; QuestionEnded enables
// it.
void CountingStateQuiz::OnEnable() {
    m_answerSelected = false;
    m_answered = false;
    m_selectedButton = nullptr;
    if (m_questionButton) {
        m_questionButton->Disable();
        m_questionButton->EVENT_CLICK.Add(this, &CountingStateQuiz::QuestionButtonClicked);
    }
    // Listening starts before the figures are set up below, so a figure that arrives during that
    // call is not missed.
    for (const auto& button : m_answerButtons) {
        if (!button) continue;
        button->EVENT_CLICK.Add(this, &CountingStateQuiz::AnswerClicked);
        button->EVENT_FIGURE_ARRIVED.Add(this, &CountingStateQuiz::FigureArrived);
    }
    // Sorting a copy leaves the question untouched and lays the answers out from small to large:
    // 7, 4, 5 appear as 4, 5, 7.
    std::vector<int> answers = m_activity ? m_activity->currentQuestion().quizAnswers() : std::vector<int>{};
    std::ranges::sort(answers);
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        const auto& button = m_answerButtons[i];
        if (!button) continue;
        // Buttons beyond the answers are hidden. With no activity the list is empty, so every
        // button leaves the loop here and the use of m_activity below is not reached.
        if (i >= answers.size()) {
            button->ForceHide();
            continue;
        }
        // A character that is not loaded still shows its numeral, so every answer can be picked.
        // Whole friends side by side, at one cube size, so that the bigger number looks bigger.
        if (const auto asset = m_activity->GetTallycube(answers[i])) {
            button->SetupFigure(asset);
        } else {
            button->SetupPipling(answers[i]);
        }
    }
    Invoke(&CountingStateQuiz::PlayQuestionVO, 0.15f);
    if (m_quizPopover) m_quizPopover->Show();
    // Buttons appear one after another, at 0, 0.1, 0.2 seconds and so on.
    for (size_t i = 0; i < m_answerButtons.size() && i < answers.size(); ++i) {
        if (m_answerButtons[i]) m_answerButtons[i]->Show(0.1f * float(i));
    }
}

// Each arrival refits the whole row, because the figures share one cube size and a newcomer can
// change it.
void CountingStateQuiz::FigureArrived(QuizAnswerButton*) { QuizAnswerButton::FitFigures(m_answerButtons); }

void CountingStateQuiz::PlayQuestionVO() {
    if (m_answered) return;
    if (m_questionButton) m_questionButton->Playing();
    PlayVO(m_voQuestion, {this, &CountingStateQuiz::QuestionEnded});
}

// Runs after every hearing of the question, replays included. Cancelling first keeps a single
// timer, so the hint comes one second after the latest hearing.
void CountingStateQuiz::QuestionEnded() {
    if (m_answered) return;
    if (m_questionButton) m_questionButton->Enable();
    CancelInvoke(&CountingStateQuiz::SetupHelp);
    Invoke(&CountingStateQuiz::SetupHelp, 1);
}

void CountingStateQuiz::SetupHelp() {
    if (!m_helpController || m_answered) return;
    std::vector<Vec3> places;
    for (const auto& button : m_answerButtons) {
        if (button && button->isShowing()) places.push_back(button->transform().position());
    }
    // This method runs again after each replay of the question; removing the listener first keeps
    // one help line per start.
    m_helpController->EventHelpStarted.RemoveAll(this);
    m_helpController->EventHelpStarted.Add(this, &CountingStateQuiz::HandleHelpStarted);
    m_helpController->Setup(Gesture::default_click, places, 1, true);
    m_helpController->ShowHelp();
}

void CountingStateQuiz::HandleHelpStarted() {
    if (m_answered) return;
    if (m_questionButton) m_questionButton->Playing();
    PlayVO(m_voQuestionHelp, {this, &CountingStateQuiz::HelpEnded});
}

// Closes the help cycle: the controller's start event plays the help line, and the end of that
// line starts the help again until the right answer is picked.
void CountingStateQuiz::HelpEnded() {
    if (m_answered) return;
    if (m_questionButton) m_questionButton->Enable();
    if (m_helpController) m_helpController->StartHelp();
}

void CountingStateQuiz::QuestionButtonClicked() {
    if (m_answered) return;
    PlaySFX(m_sfxButtonClickAssetReference);
    PlayQuestionVO();
}

void CountingStateQuiz::AnswerClicked(QuizAnswerButton* button, int value) {
    if (m_answerSelected || m_answered || !button) return;
    m_answerSelected = true;
    PlaySFX(m_sfxButtonClickAssetReference);
    m_selectedButton = button;
    const bool correct = m_activity && value == m_activity->currentQuestion().count();
    button->Select(correct);
    if (correct) {
        Correct();
        return;
    }
    // This line may cut the question off before QuestionEnded could enable the question button, so
    // its own end enables the button too.
    PlayVO(m_voIncorrectFeedbackAssetReference, {this, [this] {
                                                     if (m_questionButton && !m_answered) m_questionButton->Enable();
                                                 }});
    PlaySFX(m_sfxIncorrectAssetReference);
    button->Disable(2);
    Invoke(&CountingStateQuiz::AllowAnotherPick, 1.5f);
}

void CountingStateQuiz::Correct() {
    // Set before anything else, since the question and help callbacks test it and do nothing once
    // it is true.
    m_answered = true;
    CancelInvoke(&CountingStateQuiz::SetupHelp);
    if (m_helpController) m_helpController->StopHelp();
    for (const auto& other : m_answerButtons) {
        if (other && !other->selected()) other->Disable(0);
    }
    if (m_questionButton) m_questionButton->Disable();
    if (m_quizPopover) m_quizPopover->Hide(0.5f);
    PlayVO(m_voCorrectFeedbackAssetReference, {this, &CountingStateQuiz::GoToCount});
    // The end of the line and this timer both lead to GoToCount, and whichever comes first moves
    // the game on.
    Invoke(&CountingStateQuiz::GoToCount, kLineSafety);
    PlaySFX(m_sfxCorrectAssetReference);
}

void CountingStateQuiz::GoToCount() {
    // Drops the safety timer when the line ended first. In the opposite case, running() is what
    // holds back a line that ends after the state was left.
    CancelInvoke(&CountingStateQuiz::GoToCount);
    if (m_activity && running()) m_activity->ContinueToCount();
}

void CountingStateQuiz::AllowAnotherPick() { m_answerSelected = false; }

void CountingStateQuiz::OnDisable() {
    CancelInvoke(&CountingStateQuiz::PlayQuestionVO);
    CancelInvoke(&CountingStateQuiz::SetupHelp);
    CancelInvoke(&CountingStateQuiz::AllowAnotherPick);
    CancelInvoke(&CountingStateQuiz::GoToCount);
    if (m_questionButton) {
        m_questionButton->Disable();
        m_questionButton->Hide();
        m_questionButton->EVENT_CLICK.RemoveAll(this);
    }
    if (m_helpController) {
        m_helpController->Hide();
        m_helpController->StopHelp();
        m_helpController->EventHelpStarted.RemoveAll(this);
    }
    for (const auto& button : m_answerButtons) {
        if (!button) continue;
        button->EVENT_CLICK.RemoveAll(this);
        button->EVENT_FIGURE_ARRIVED.RemoveAll(this);
        button->Hide();
    }
}

// The count aloud.

void CountingStateCount::Bind(Fields& fields) { FIELDS(m_activity, m_countDelay); }

void CountingStateCount::OnEnable() {
    if (!m_activity) return;
    const auto& question = m_activity->currentQuestion();
    // The step must be at least 1, or CountNext would never get past the target number.
    m_groupsOf = std::max(1, question.groupsOf());
    m_countTarget = question.count();
    m_countingTargets = m_activity->activeDraggableTargets();
    // Counting starts at the total of the first group, not at 1: groups of five up to 20 are
    // counted 5, 10, 15, 20.
    m_currentCount = m_groupsOf;
    // The blobs are flattened target by target, so the blob at index i is the one counted as
    // number i + 1.
    m_dotlings.clear();
    for (const auto& target : m_countingTargets) {
        if (!target) continue;
        for (const auto& slot : target->children()) m_dotlings.push_back(slot);
    }
    Invoke(&CountingStateCount::Count, m_countDelay);
}

void CountingStateCount::Count() {
    const int n = m_currentCount;
    AssetReference sound = m_activity ? m_activity->GetDotlingSound(n) : AssetReference();
    // A sound whose content does not exist is replaced by the activity's other sound for the
    // number, and the blobs are told through the flag which case applies.
    const bool speak = sound && Content::Exists(sound.address);
    if (!speak && m_activity) sound = m_activity->GetZivavevuvIound(n);
    PlayVO(sound);
    // Only the newest group reacts: for n = 10 in fives, k runs from 5 to 9, the sixth to tenth
    // blobs. The size check covers targets that hold fewer blobs than the count.
    for (int k = std::max(0, n - m_groupsOf); k < n && k < int(m_dotlings.size()); ++k) {
        if (m_dotlings[size_t(k)]) m_dotlings[size_t(k)]->Count(std::to_string(n), speak, 0);
    }
    // The pace comes from m_countDelay, not from the end of the spoken number, so a missing sound
    // does not hold up the count.
    Invoke(&CountingStateCount::CountNext, m_countDelay);
}

void CountingStateCount::CountNext() {
    m_currentCount += m_groupsOf;
    if (m_currentCount <= m_countTarget) {
        Count();
        return;
    }
    // Reached when the next step passes the target, as 25 does for 20. Each counted blob gets the
    // full number and its own place, counted from 1.
    for (int i = 0; i < m_countTarget && i < int(m_dotlings.size()); ++i) {
        if (m_dotlings[size_t(i)]) m_dotlings[size_t(i)]->UpdateColor(m_countTarget, i + 1);
    }
    for (const auto& target : m_countingTargets) {
        if (target) target->Reveal();
    }
    if (m_activity) m_activity->ContinueToReveal();
}

void CountingStateCount::OnDisable() {
    CancelInvoke(&CountingStateCount::Count);
    CancelInvoke(&CountingStateCount::CountNext);
}

// The reveal.

void CountingStateReveal::Bind(Fields& fields) {
    FIELDS(m_activity, m_tallycubeTemplate, m_tallycubeContainer, m_sfxReveal, m_sfxDotlingReaction, m_voFeedback,
           m_voYouveCounted, m_voDotling, m_voDotlings);
}

namespace {
/// How many cubes of the friend at full size fit between the floor of the reveal and the top of the screen.
constexpr float kRevealRoom = 9.0f;
/// How far the number stands above the top of the friend's box, in cubes.
constexpr float kDigitAbove = 1.1f;
}  // namespace

// Gives the height and the largest scale for a number: 5 gets 1.3, 7 gets 1.0, 12 gets 1.1, and 20
// stands lower at 0.75. HandleTallycubeReady may shrink it further.
CountingStateReveal::Placing CountingStateReveal::PlacingFor(int number) {
    if (number < 7) return {-4.25f, 1.3f};
    if (number == 7) return {-4.25f, 1.0f};
    if (number <= 19) return {-4.25f, 1.1f};
    return {-4.75f, 0.75f};
}

void CountingStateReveal::OnEnable() {
    // The character is made on the first visit and reused afterwards.
    if (!m_tallycube && m_tallycubeTemplate && m_tallycubeContainer) {
        if (const Ref<GameObject> made = Instantiate(m_tallycubeTemplate, m_tallycubeContainer)) {
            m_tallycube = made->Get<Tallycube2>();
        }
    }
    m_readyToContinue = false;
    m_voComplete = false;
    m_tallycubeID = m_activity ? m_activity->currentQuestion().count() : 1;
    if (m_tallycubeContainer) {
        // The shrinking tween from the last OnDisable may still be running, and its end would
        // switch the container off in the middle of this reveal. The container then waits at
        // height 40 until the character is ready.
        CancelTweens(m_tallycubeContainer);
        m_tallycubeContainer->transform().SetLocalPosition({0, 40, 0});
        m_tallycubeContainer->transform().SetLocalScale(1);
        m_tallycubeContainer->SetActive(true);
    }
    if (m_tallycube) {
        m_tallycube->transform().SetLocalScale(1);
        m_tallycube->transform().SetLocalPosition({0, 0, 0});
        // Added before BuildHero, in case the character is ready within that call.
        m_tallycube->Event_Ready.Add(this, &CountingStateReveal::HandleTallycubeReady);
        m_tallycube->BuildHero(m_tallycubeID, false, "");
    } else {
        Log::Error("[CountingStateReveal] has no character to reveal");
        // With no character the ready event never comes, so this half of the condition in
        // TryContinue is met here and the lines alone decide when to go on.
        m_readyToContinue = true;
    }
    PlayVO(m_voFeedback, {this, [this] { PlayVO(m_voYouveCounted, {this, &CountingStateReveal::SayNumber}); }});
    Invoke(&CountingStateReveal::VOComplete, kRevealLinesSafety);
}

void CountingStateReveal::SayNumber() {
    // The character says numbers up to ten itself; larger ones come from the activity. Both ways
    // lead on to SayDotlings.
    if (m_tallycubeID <= 10 && m_tallycube) {
        m_tallycube->VOPlayNumber(0, {this, &CountingStateReveal::SayDotlings});
        return;
    }
    PlayVO(m_activity ? m_activity->GetZivavevuvIound(m_tallycubeID) : AssetReference(),
           {this, &CountingStateReveal::SayDotlings});
}

void CountingStateReveal::SayDotlings() {
    PlayVO(m_tallycubeID > 1 ? m_voDotlings : m_voDotling, {this, &CountingStateReveal::VOComplete});
}

void CountingStateReveal::VOComplete() {
    CancelInvoke(&CountingStateReveal::VOComplete);
    m_voComplete = true;
    TryContinue();
}

void CountingStateReveal::HandleTallycubeReady(Tallycube2& tallycube) {
    tallycube.Event_Ready.RemoveAll(this);
    // For number 5 the table gives 1.3. A character 5 units high allows 9 / 6.1, about 1.48, so
    // 1.3 stands; one 10 units high allows 9 / 11.1, so it shrinks to about 0.81.
    const Placing placing = PlacingFor(m_tallycubeID);
    // a tall friend is made small enough that its face and number stay in view over the floor it stands on
    m_targetScale = std::min(placing.scale, kRevealRoom / (tallycube.size().y + kDigitAbove));
    if (m_tallycubeContainer) {
        m_tallycubeContainer->transform().SetLocalScale(0);
        m_tallycubeContainer->transform().SetLocalPosition({0, placing.y, -10});
        TweenScale(m_tallycubeContainer, m_targetScale, 0.75f).Ease(Ease::OutBack);
    }
    PlaySFX(m_sfxReveal);
    // The celebration waits until the 0.75 second pop-in is over, and the character stays for at
    // least four seconds even if the lines end sooner.
    Invoke(&CountingStateReveal::Celebrate, 1);
    Invoke(&CountingStateReveal::ReadyToContinue, 4);
}

void CountingStateReveal::Celebrate() {
    PlaySFX(m_sfxDotlingReaction);
    if (m_tallycube) m_tallycube->PlayAnimation(Trigger::TriggerCelebration);
}

void CountingStateReveal::ReadyToContinue() {
    m_readyToContinue = true;
    TryContinue();
}

// Called from both sides, the lines and the character's timer; the one that finishes last moves
// the game on.
void CountingStateReveal::TryContinue() {
    if (m_voComplete && m_readyToContinue && m_activity && running()) m_activity->ContinueToReset();
}

void CountingStateReveal::OnDisable() {
    CancelInvoke(&CountingStateReveal::Celebrate);
    CancelInvoke(&CountingStateReveal::ReadyToContinue);
    CancelInvoke(&CountingStateReveal::VOComplete);
    // A build that finishes after the state was left must not start the reveal.
    if (m_tallycube) m_tallycube->Event_Ready.RemoveAll(this);
    if (!m_tallycubeContainer) return;
    // The shrinking goes on after the state has ended, so the callback holds its own reference to
    // the container.
    const Ref<GameObject> container = m_tallycubeContainer;
    CancelTweens(container);
    TweenScale(container, 0, 0.5f).Ease(Ease::InSine).OnComplete(this, [container] {
        if (container) container->SetActive(false);
    });
}

// The reset.

void CountingStateReset::Bind(Fields& fields) { FIELDS(m_activity); }

void CountingStateReset::OnEnable() {
    if (m_activity) {
        for (const auto& target : m_activity->activeDraggableTargets()) {
            if (target) target->Hide();
        }
    }
    // Leaves half a second for the targets to hide before the reward.
    Invoke(&CountingStateReset::Continue, 0.5f);
}

void CountingStateReset::OnDisable() { CancelInvoke(&CountingStateReset::Continue); }

void CountingStateReset::Continue() {
    if (m_activity) m_activity->ContinueToComplete();
}

// The reward.

void CountingStateComplete::Bind(Fields& fields) { FIELDS(m_activity, m_reward); }

void CountingStateComplete::OnEnable() {
    if (!m_reward) {
        Log::Error("[CountingStateComplete] has no reward to show");
        return;
    }
    m_reward->Event_Continue.Add(this, &CountingStateComplete::Continue);
    m_reward->Event_Replay.Add(this, &CountingStateComplete::Replay);
    m_reward->Show(0, true);
}

void CountingStateComplete::OnDisable() {
    if (!m_reward) return;
    m_reward->Event_Continue.RemoveAll(this);
    m_reward->Event_Replay.RemoveAll(this);
}

void CountingStateComplete::Continue() {
    // The load manager, when present, is told that the game is finished; otherwise the activity
    // itself goes back to the menu.
    if (Hub::LoadGameManager::HasInstance()) {
        Hub::LoadGameManager::Instance()->Finished();
    } else if (m_activity) {
        m_activity->BackToMenu();
    }
}

// The scene starts again from the top, behind the loading overlay.
void CountingStateComplete::Replay() {
    const std::string scene = Scenes::activeName();
    Hub::HubGlobals::LoadScene(scene);
}
