/*
 * Runs the quiz stage one state at a time: clip, hello, instructions, question, star and reward. A
 * state begins its work in OnEnable and hands over by calling the activity, which chooses what
 * comes next; the reward state instead leaves the stage or reloads the scene. Between those points
 * control travels through callbacks from voice lines, tweens and timed calls, so flags and line
 * numbers keep a late or repeated callback from acting twice. Where a player, host container or
 * sound is missing, its step is skipped and the stage still moves on.
 */
#include "activities/learning/quiz/quiz_states.h"

#include "activities/learning/quiz/quiz_activity.h"
#include "activities/learning/quiz/quiz_ui_equation_panel.h"
#include "activities/learning/quiz/quiz_ui_star_board.h"
#include "characters/face/tallycube_face.h"
#include "characters/figure/tallycube2.h"
#include "core/audio/audio_manager.h"
#include "core/extensions/list_extensions.h"
#include "core/hub_globals/hub_globals.h"
#include "core/widgets/general_ui_question_button.h"
#include "engine/input/input.h"
#include "engine/render/text_renderer.h"
#include "hub/launch/load_game_manager.h"
#include "hub/media/simple_video_player.h"
#include "hub/reward/rainbow_well_done.h"
#include "hub/widgets/quiz_answer_button.h"
#include "hub/widgets/quiz_question_object.h"

using ActivityData::ActivityQuizQuestionVisualType;
using Trigger = Tallycube2::AnimationTrigger;

namespace {

constexpr float kVideoHideY = 9.5f;

// Without the sound service, or with nothing to say, the line counts as said at once.
void PlayVO(const AssetReference& line, Callback<> complete = {}, float delay = 0) {
    if (!line || !AudioManager::HasInstance()) {
        // The callback then runs inside this call, before PlayVO returns. Callers therefore finish
        // setting their own state first, since the next step may already have happened by the
        // following statement.
        if (complete) complete();
        return;
    }
    AudioManager::Instance()->PlayVO(line, delay, std::move(complete));
}

void PlaySFX(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}

void StopVO() {
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll(AudioGroup::VO);
}

// The host's mouth moves while it says its own lines.
void Talk(const Ref<Tallycube2>& host, bool talking) {
    // A missing host, face or TallycubeFace component just means that no mouth moves.
    const auto face = host ? host->face() : Ref<GameObject>();
    if (auto* mouth = face ? face->FindComponent<TallycubeFace>() : nullptr) mouth->SetTalking(talking);
}

void HostSays(Object* owner, const Ref<Tallycube2>& host, const AssetReference& line, Callback<> then) {
    // The mouth starts before the line is played. In the other order, a line that counts as said
    // at once would close the mouth first and leave it moving afterwards.
    Talk(host, true);
    PlayVO(line, {owner, [host, then] {
                      Talk(host, false);
                      then();
                  }});
}

// A press counts with one finger down or with none, as with a mouse, but a second finger landing
// does not.
bool OneNewTouch() { return Input::GetPointerDown() && Input::touchCount() <= 1; }

}  // namespace

// The clip.

void QuizStateVideoIntro::Bind(Fields& fields) { FIELDS(m_activity, m_simpleVideoPlayer); }

void QuizStateVideoIntro::OnEnable() {
    // Cleared on each entry so that the clip can be ended again if the state is entered a second
    // time.
    _videoComplete = false;
    if (!m_simpleVideoPlayer) {
        End();
        return;
    }
    m_simpleVideoPlayer->gameObject().SetActive(true);
    // Both handlers are added before the first frame is asked for, so that an event raised
    // straight away is not missed.
    m_simpleVideoPlayer->EVENT_COMPLETE.Add(this, &QuizStateVideoIntro::HandleFinished);
    m_simpleVideoPlayer->EVENT_FIRSTFRAME_READY.Add(this, &QuizStateVideoIntro::FirstFrameReady);
    m_simpleVideoPlayer->ShowFirstFrame();
}

void QuizStateVideoIntro::FirstFrameReady() {
    // The first frame may arrive after a touch has skipped the clip. Without this test it would
    // slide the player back in and start it while End is sliding it out.
    if (!m_simpleVideoPlayer || _videoComplete) return;
    TweenMoveLocal(m_simpleVideoPlayer->gameObject(), Axis::Y, 0, 0.75f).Ease(Ease::OutBack);
    m_simpleVideoPlayer->PlayVideo(false);
}

void QuizStateVideoIntro::OnDisable() {
    if (!m_simpleVideoPlayer) return;
    // Pairs with the Add calls in OnEnable; otherwise a second entry would have each handler
    // called twice.
    m_simpleVideoPlayer->EVENT_COMPLETE.RemoveAll(this);
    m_simpleVideoPlayer->EVENT_FIRSTFRAME_READY.RemoveAll(this);
}

void QuizStateVideoIntro::OnDestroy() {
    // The slides run on the player's object rather than being tied to this state, so they are
    // cancelled through that object.
    if (m_simpleVideoPlayer) CancelTweens(m_simpleVideoPlayer->gameObject());
}

void QuizStateVideoIntro::OnUpdate() {
    if (!_videoComplete && OneNewTouch()) End();
}

void QuizStateVideoIntro::HandleFinished() { End(); }

void QuizStateVideoIntro::End() {
    // Both the end of the clip and a touch lead here, and either can follow the other during the
    // half-second slide. The flag lets only the first one move the stage on.
    if (_videoComplete) return;
    _videoComplete = true;
    if (!m_simpleVideoPlayer) {
        if (m_activity) m_activity->ContinueToIntro();
        return;
    }
    const Ref<SimpleVideoPlayer> player = m_simpleVideoPlayer;
    TweenMoveLocal(player->gameObject(), Axis::Y, kVideoHideY, 0.5f)
        .Ease(Ease::InSine)
        .OnComplete(this, [this, player] {
            // The player is tested again because it may have gone during the slide; the stage
            // continues either way.
            if (player) {
                player->StopVideo();
                player->gameObject().SetActive(false);
            }
            if (m_activity) m_activity->ContinueToIntro();
        });
}

// The host's hello.

void QuizStateIntro::Bind(Fields& fields) {
    FIELDS(m_activity, m_starBoard, m_tallycube6Container, m_tallycube, m_voTC6Intro01AssetRef, m_voTC6Intro02AssetRef,
           m_sfxPopIn);
}

void QuizStateIntro::OnEnable() {
    _introComplete = false;
    // The board learns how many stars there are here, before QuizStateAnswer awards the first one.
    if (m_starBoard && m_activity) m_starBoard->Setup(m_activity->totalQuestions());
    // The host pops up from 0.4 to 0.7 seconds, the sound comes at 0.5, and the wave waits until
    // 1, when the host is at full size. The first line does not wait for any of them.
    if (m_tallycube6Container) TweenScale(m_tallycube6Container, 1, 0.3f).Delay(0.4f).Ease(Ease::OutBack);
    PlaySFX(m_sfxPopIn, 0.5f);
    if (m_tallycube) {
        const Ref<Tallycube2> host = m_tallycube;
        TweenDelay(gameObject(), 1, {this, [host] {
                                         if (host) host->PlayAnimation(Trigger::TriggerWave);
                                     }});
    }
    HostSays(this, m_tallycube, m_voTC6Intro01AssetRef, {this, &QuizStateIntro::SayLineTwo});
}

void QuizStateIntro::SayLineTwo() {
    // A touch may have ended the hello while the first line was playing; its callback must not
    // then start the second line over the instructions.
    if (!_introComplete) HostSays(this, m_tallycube, m_voTC6Intro02AssetRef, {this, &QuizStateIntro::Continue});
}

void QuizStateIntro::OnUpdate() {
    if (!_introComplete && OneNewTouch()) {
        StopVO();
        // The mouth is closed here as well, so that it stops whether or not the cut line still
        // calls back.
        Talk(m_tallycube, false);
        Continue();
    }
}

void QuizStateIntro::Continue() {
    // Reached from the end of the second line and from a touch, but the stage may move on only
    // once.
    if (_introComplete) return;
    _introComplete = true;
    if (m_activity) m_activity->ContinueToInstructions();
}

// How to play.

void QuizStateInstructions::Bind(Fields& fields) {
    FIELDS(m_activity, m_tallycube6Container, m_tallycube, m_voInstructions);
}

void QuizStateInstructions::OnEnable() { PlayVO(m_voInstructions, {this, &QuizStateInstructions::InstructionsEnded}); }

// Shrinks the host away before asking for the question, so that the cards do not share the stage
// with it. With no container there is nothing to wait for and the question comes at once.
void QuizStateInstructions::InstructionsEnded() {
    if (m_tallycube) m_tallycube->PlayAnimation(Trigger::TriggerIdle);
    if (!m_tallycube6Container) {
        if (m_activity) m_activity->ContinueToQuestion();
        return;
    }
    TweenScale(m_tallycube6Container, 0, 0.3f).Ease(Ease::InBack).OnComplete(this, [this] {
        if (m_activity) m_activity->ContinueToQuestion();
    });
}

// The question.

void QuizStateQuestion::Bind(Fields& fields) {
    FIELDS(m_debugText, m_activity, m_questionButton, m_equationPanel, m_answerButtons, m_answerButtonPositions3,
           m_answerButtonPositions2, m_voIncorrectFeedbackAssetReference, m_sfxButtonClickAssetReference,
           m_sfxCorrectAssetReference, m_sfxIncorrectAssetReference);
}

void QuizStateQuestion::OnEnable() {
    m_answerSelected = false;
    if (m_equationPanel) m_equationPanel->Show();
    if (m_questionButton) {
        // The button stays off until the question has been said; QuestionEnded turns it on.
        m_questionButton->Disable();
        m_questionButton->EVENT_CLICK.Add(this, &QuizStateQuestion::QuestionButtonClicked);
    }
    for (const auto& button : m_answerButtons) {
        if (button) button->EVENT_CLICK.Add(this, &QuizStateQuestion::AnswerClicked);
    }
    Setup();
}

void QuizStateQuestion::Setup() {
    m_selectedButton = nullptr;
    if (!m_activity) return;
    m_question = m_activity->currentQuestion();
    if (m_debugText) m_debugText->text = m_question.m_question;

    auto& options = m_question.m_options;
    // The shuffle works on this state's copy of the question, so the activity's own keeps its
    // order. From here on, button i stands for options[i].
    ListExtensions::Shuffle(options);
    Shared<QuizQuestionObject> object;
    if (m_question.m_visualType == ActivityQuizQuestionVisualType::Image) {
        object = m_activity->GetObject(m_question.m_imageKey);
    }
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        const auto& button = m_answerButtons[i];
        if (!button) continue;
        // With three buttons and two options, the third button is put away.
        if (i >= options.size()) {
            button->ForceHide();
            continue;
        }
        const int option = options[i];
        switch (m_question.m_visualType) {
            case ActivityQuizQuestionVisualType::Pipling:
                button->SetupPipling(option);
                break;
            case ActivityQuizQuestionVisualType::Image:
                button->SetupImage(option, object);
                break;
            case ActivityQuizQuestionVisualType::Tallycube:
                // If the character is not loaded, the button is set up with the same number in the
                // Pipling way, so the option can still be picked.
                if (const auto asset = m_activity->GetTallycube(option)) {
                    button->SetupTallycube(asset, m_question.m_imageKey);
                } else {
                    button->SetupPipling(option);
                }
                break;
        }
    }
    // Only x changes, so the buttons keep their height and depth. The loop stops at the shortest
    // of the three lists.
    const auto& positions = options.size() == 2 ? m_answerButtonPositions2 : m_answerButtonPositions3;
    for (size_t i = 0; i < m_answerButtons.size() && i < positions.size() && i < options.size(); ++i) {
        if (!m_answerButtons[i]) continue;
        Vec3 position = m_answerButtons[i]->transform().localPosition();
        position.x = positions[i];
        m_answerButtons[i]->transform().SetLocalPosition(position);
    }
    if (m_equationPanel) {
        m_equationPanel->SetEquation(m_question);
        m_equationPanel->Reveal(1);
    }
    // This comes last because a question with no sound ends at once, and QuestionEnded then shows
    // the buttons, which must already be set up.
    PlayQuestion();
}

void QuizStateQuestion::PlayQuestion() {
    m_isPlayingVO = true;
    if (m_questionButton) m_questionButton->Playing();
    const int line = ++m_line;
    PlayVO(m_question.m_questionVOAssetReference, {this, [this, line] {
                                                       if (line == m_line) QuestionEnded();
                                                   }});
}

void QuizStateQuestion::QuestionEnded() {
    m_isPlayingVO = false;
    if (m_questionButton) m_questionButton->Enable();
    for (size_t i = 0; i < m_answerButtons.size(); ++i) {
        // The answers come out one after another, at 0, 0.1 and 0.2 seconds for three buttons.
        if (m_answerButtons[i]) m_answerButtons[i]->Show(0.1f * float(i));
    }
}

void QuizStateQuestion::QuestionButtonClicked() {
    // A second tap while the question is being said would start it over itself.
    if (m_isPlayingVO) return;
    PlaySFX(m_sfxButtonClickAssetReference);
    PlayQuestion();
}

void QuizStateQuestion::AnswerClicked(QuizAnswerButton* button, int value) {
    if (m_answerSelected || !button) return;
    // Locks out further picks. A wrong answer opens the lock again after 1.5 seconds; a right one
    // leaves it shut until the next question.
    m_answerSelected = true;
    if (m_isPlayingVO) {
        // Answered while the question was being said again: the answers are already out, and the line, which the
        // feedback may cut short, is no longer waited for.
        ++m_line;
        m_isPlayingVO = false;
        if (m_questionButton) m_questionButton->Enable();
    }
    PlaySFX(m_sfxButtonClickAssetReference);
    m_selectedButton = button;
    const bool correct = value == m_question.m_answer;
    // Selecting comes before the loop below, which tells the chosen button from the others by
    // selected().
    button->Select(correct);
    if (correct) {
        for (const auto& other : m_answerButtons) {
            if (other && !other->selected()) other->Disable(0);
        }
        // Also undoes the Enable above, so the question cannot be started again in the second
        // before the stage moves on.
        if (m_questionButton) m_questionButton->Disable();
        PlaySFX(m_sfxCorrectAssetReference);
        Invoke(&QuizStateQuestion::Continue, 1);
        return;
    }
    PlayVO(m_voIncorrectFeedbackAssetReference);
    PlaySFX(m_sfxIncorrectAssetReference);
    button->Disable(2);
    Invoke(&QuizStateQuestion::AllowAnotherPick, 1.5f);
}

void QuizStateQuestion::AllowAnotherPick() { m_answerSelected = false; }

void QuizStateQuestion::Continue() {
    if (m_activity) m_activity->ContinueToAnswer();
}

void QuizStateQuestion::OnDisable() {
    ++m_line;  // a line still playing must not bring this question's answers back once it has gone
    // A call still waiting would otherwise fire after the state has gone, and Continue would push
    // the stage on from the wrong place.
    CancelInvoke(&QuizStateQuestion::Continue);
    CancelInvoke(&QuizStateQuestion::AllowAnotherPick);
    if (m_equationPanel) m_equationPanel->Hide();
    if (m_questionButton) {
        m_questionButton->Disable();
        m_questionButton->EVENT_CLICK.RemoveAll(this);
    }
    for (const auto& button : m_answerButtons) {
        // The click handlers come off here because OnEnable adds them again for every question;
        // left on, one tap would count several times.
        if (!button) continue;
        button->EVENT_CLICK.RemoveAll(this);
        button->Hide();
    }
    m_isPlayingVO = false;
}

// The star.

void QuizStateAnswer::Bind(Fields& fields) {
    FIELDS(m_activity, m_starBoard, m_tallycube6Container, m_tallycube, m_voYouWonAssetReference,
           m_voShinyStarsAssetReference, m_voShinyStarAssetReference, m_tc6WallaAssetref, m_sfxPopIn);
}

void QuizStateAnswer::OnEnable() {
    // The host pops up as the cards go, so that the stage is never left empty.
    if (m_tallycube6Container) TweenScale(m_tallycube6Container, 1, 0.25f).Ease(Ease::OutBack);
    PlaySFX(m_sfxPopIn);
    // The index counts from zero and the stars from one, so index 2 is the third star.
    const int index = m_activity ? m_activity->currentQuestionIndex() : 0;
    if (m_starBoard) m_starBoard->ShowAndAward(index);

    // One line at a time, so that none cuts another off: a cheer, then the stars counted.
    m_chain.clear();
    m_next = 0;
    if (!m_tc6WallaAssetref.empty()) {
        m_chain.push_back(m_tc6WallaAssetref[size_t(Random::Range(0, int(m_tc6WallaAssetref.size())))]);
    }
    if (index == 0) {
        m_chain.push_back(m_voShinyStarAssetReference);
    } else {
        // For index 2 the chain becomes the cheer, "you won", the sound for 3 and "shiny stars".
        // Without a sound for the number the sentence would have a hole in it, so the single-star
        // line is said instead.
        const AssetReference count = m_activity ? m_activity->GetZivavevuvIound(index + 1) : AssetReference();
        if (count) {
            m_chain.push_back(m_voYouWonAssetReference);
            m_chain.push_back(count);
            m_chain.push_back(m_voShinyStarsAssetReference);
        } else {
            m_chain.push_back(m_voShinyStarAssetReference);
        }
    }
    // Leaves time for the host's quarter-second pop to finish before it celebrates.
    TweenDelay(gameObject(), 0.75f, {this, &QuizStateAnswer::Cheer});
}

void QuizStateAnswer::Cheer() {
    if (m_tallycube) m_tallycube->PlayAnimation(Trigger::TriggerCelebration);
    PlayNext();
}

// Says the next line and names itself as the callback, so the chain walks itself to the end and
// then calls LinesEnded. An empty chain goes there directly.
void QuizStateAnswer::PlayNext() {
    if (m_next >= m_chain.size()) {
        LinesEnded();
        return;
    }
    // The first line is the host's own cheer.
    if (m_next == 0 && !m_tc6WallaAssetref.empty()) {
        // The position moves on before the line is played, because a silent line calls back at
        // once and would otherwise repeat this one.
        ++m_next;
        HostSays(this, m_tallycube, m_chain.front(), {this, &QuizStateAnswer::PlayNext});
        return;
    }
    PlayVO(m_chain[m_next++], {this, &QuizStateAnswer::PlayNext});
}

// The board and the host go before CompleteQuestion is called, so the next question or the reward
// finds the stage clear.
void QuizStateAnswer::LinesEnded() {
    if (m_starBoard) m_starBoard->Hide();
    if (!m_tallycube6Container) {
        if (m_activity) m_activity->CompleteQuestion();
        return;
    }
    TweenScale(m_tallycube6Container, 0, 0.25f).Ease(Ease::InBack).OnComplete(this, [this] {
        if (m_activity) m_activity->CompleteQuestion();
    });
}

void QuizStateAnswer::OnDisable() {
    // Drops the delayed Cheer if the state is left within its first 0.75 seconds; otherwise the
    // lines would start during another state.
    CancelTweens(gameObject());
    Talk(m_tallycube, false);
    if (m_tallycube) m_tallycube->PlayAnimation(Trigger::TriggerIdle);
}

// The reward.

void QuizStateComplete::Bind(Fields& fields) { FIELDS(m_activity, m_reward); }

void QuizStateComplete::OnEnable() {
    // Without a reward there are no buttons to leave by, so the stage stays here and the log says
    // why.
    if (!m_reward) {
        Log::Error("[QuizStateComplete] has no reward to show");
        return;
    }
    // The handlers are in place before the reward is shown, so that its first press is heard.
    m_reward->Event_Continue.Add(this, &QuizStateComplete::Continue);
    m_reward->Event_Replay.Add(this, &QuizStateComplete::Replay);
    m_reward->Show(0, true);
}

void QuizStateComplete::OnDisable() {
    if (!m_reward) return;
    m_reward->Event_Continue.RemoveAll(this);
    m_reward->Event_Replay.RemoveAll(this);
}

void QuizStateComplete::Continue() {
    // When the hub launched the stage, its manager decides where to go next; when the scene runs
    // by itself, the activity goes back to the menu.
    if (Hub::LoadGameManager::HasInstance()) {
        Hub::LoadGameManager::Instance()->Finished();
    } else if (m_activity) {
        m_activity->BackToMenu();
    }
}

// The scene starts again from the top, behind the loading overlay.
void QuizStateComplete::Replay() {
    // The name is read when the button is pressed, so no scene name has to be kept here.
    const std::string scene = Scenes::activeName();
    Hub::HubGlobals::LoadScene(scene);
}
