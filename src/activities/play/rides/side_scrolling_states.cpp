/*
 * Takes a question from its introduction through the ride to the celebration, and ends with the
 * reward. Each state is a component that starts its work in OnEnable and moves on by calling
 * SideScrollingActivity. Spoken lines set the pace: a line's callback starts the next line or
 * leaves the state. Such a callback can arrive after its state has ended, so the steps that follow
 * a line check running() first. Events of the player and the reward are subscribed in OnEnable and
 * removed in OnDisable.
 */
#include "activities/play/rides/side_scrolling_states.h"

#include "activities/play/rides/side_scrolling_activity.h"
#include "activities/play/rides/side_scrolling_camera.h"
#include "activities/play/rides/side_scrolling_player.h"
#include "activities/play/rides/side_scrolling_spawner.h"
#include "activities/play/rides/side_scrolling_star_bar.h"
#include "characters/figure/tallycube2.h"
#include "core/audio/audio_manager.h"
#include "core/loading/loading_screen.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"

using ActivityData::ActivityNumberFormationType;

namespace {

// Without the sound service, or with nothing to say, the line counts as said at once.
void PlayVO(const AssetReference& line, Callback<> complete = {}, float delay = 0) {
    // The callback then runs inside this call and the delay is not waited for. Callers must
    // therefore have their own state ready before they call.
    if (!line || !AudioManager::HasInstance()) {
        if (complete) complete();
        return;
    }
    AudioManager::Instance()->PlayVO(line, delay, std::move(complete));
}

void PlaySFX(const AssetReference& sound, float delay = 0) {
    if (sound && AudioManager::HasInstance()) AudioManager::Instance()->PlaySFX(sound, delay);
}

}  // namespace

// Intro.

void SideScrollingStateIntro::Bind(Fields& fields) {
    FIELDS(m_activity, m_player, m_starBar, m_voCanYouMatchAssetReference, m_voPickUpThePicturesAssetReference,
           m_voPickUpTheDiceAssetReference, m_voPickUpTheDominoAssetReference, m_voPickUpTheFingersAssetReference,
           m_voPickUpTheFingersAndToesAssetReference, m_voPickUpTheDotlingsAssetReference,
           m_voReadySteadyGoAssetReference);
}

// Seats the rider, brings in the star bar and builds the list of lines that SayNext works through.
// For dice the list is: can you match, the number, pick up the dice, ready steady go. In the
// default case it is: pick up the pictures, the number, ready steady go.
void SideScrollingStateIntro::OnEnable() {
    if (!m_activity) return;
    const auto& question = m_activity->currentQuestion();
    if (m_player) {
        m_player->SetCharacter(question.tallycube());
        m_player->Show();
    }
    if (m_starBar) m_starBar->Show();

    // Who says what: a line, then the rider's number (an empty entry), then the lines after it.
    m_chain.clear();
    const auto formation = question.formation();
    switch (formation) {
        case ActivityNumberFormationType::Dice:
        case ActivityNumberFormationType::Domino:
        case ActivityNumberFormationType::Fingers:
        case ActivityNumberFormationType::Dotlings: {
            m_chain.push_back(m_voCanYouMatchAssetReference);
            m_chain.push_back({});
            // Fingers alone reach up to 10, so 10 still gets the fingers line and 11 gets fingers
            // and toes.
            const AssetReference pickUp =
                formation == ActivityNumberFormationType::Dice     ? m_voPickUpTheDiceAssetReference
                : formation == ActivityNumberFormationType::Domino ? m_voPickUpTheDominoAssetReference
                : formation == ActivityNumberFormationType::Dotlings
                    ? m_voPickUpTheDotlingsAssetReference
                    : (question.tallycube() > 10 ? m_voPickUpTheFingersAndToesAssetReference
                                                 : m_voPickUpTheFingersAssetReference);
            m_chain.push_back(pickUp);
            break;
        }
        default:
            m_chain.push_back(m_voPickUpThePicturesAssetReference);
            m_chain.push_back({});
            break;
    }
    m_chain.push_back(m_voReadySteadyGoAssetReference);
    // The position goes back to the start before the first SayNext, since this component is
    // enabled again for later questions.
    m_said = 0;
    SayNext();
}

// Says one entry and passes itself on as the callback, so each line waits for the one before it.
// When the list is used up, it sets the ride going.
void SideScrollingStateIntro::SayNext() {
    if (!running()) return;
    if (m_said >= m_chain.size()) {
        Go();
        return;
    }
    // The position moves on before the line is played. A line that cannot be played calls back at
    // once, and would otherwise repeat the same entry without end.
    const AssetReference line = m_chain[m_said++];
    if (!line) {
        const auto rider = m_player ? m_player->Tallycube() : Ref<Tallycube2>();
        if (rider) {
            rider->VOPlayNumber(0, {this, &SideScrollingStateIntro::SayNext});
        } else {
            // Without a rider the number is skipped and the chain goes on.
            SayNext();
        }
        return;
    }
    PlayVO(line, {this, &SideScrollingStateIntro::SayNext});
}

void SideScrollingStateIntro::Go() {
    if (m_player) m_player->PlayParticles();
    if (m_activity) m_activity->ContinueToInstructions();
}

// Instructions.

void SideScrollingStateInstructions::Bind(Fields& fields) {
    FIELDS(m_activity, m_player, m_voInstructionTapAboveOrBelowAssetReference);
}

// Sets the vehicle moving while the line is spoken. Without a player or an activity, the line is
// still said.
void SideScrollingStateInstructions::OnEnable() {
    if (m_player && m_activity) {
        m_player->SetTargetSpeed(m_activity->playerSpeed());
        m_player->Begin();
    }
    PlayVO(m_voInstructionTapAboveOrBelowAssetReference, {this, &SideScrollingStateInstructions::Done});
}

void SideScrollingStateInstructions::Done() {
    if (running() && m_activity) m_activity->ContinueToPlayLevel();
}

// Play.

void SideScrollingStatePlay::Bind(Fields& fields) {
    FIELDS(m_activity, m_camera, m_player, m_spawner, m_starBar, m_voCollectFeedbackAssetReference,
           m_voDistractorFeedbackAssetReference, m_voWatchOutObstaclesAssetReference,
           m_voCollectInstructionsAssetReference, m_sfxObstacleHit, m_sfxDistractorHit, m_sfxCollectableHit,
           m_sfxBoostHit);
}

// Subscribes to the player, restarts the count and prepares the spawner for this question. Nothing
// is subscribed unless both the activity and the player are there, which is why the event handlers
// below use them without a check.
void SideScrollingStatePlay::OnEnable() {
    if (!m_activity || !m_player) return;
    m_player->Event_CollisionCollected.Add(this, &SideScrollingStatePlay::HandleCollected);
    m_player->Event_CollisionDistractor.Add(this, &SideScrollingStatePlay::HandleDistractor);
    m_player->Event_CollisionObsticle.Add(this, &SideScrollingStatePlay::HandleObstacle);
    m_player->Event_Boost.Add(this, &SideScrollingStatePlay::HandleBoost);
    m_player->Event_Complete.Add(this, &SideScrollingStatePlay::HandleComplete);
    m_player->Event_Stopped.Add(this, &SideScrollingStatePlay::HandleStopped);

    m_foundCounter = 0;
    m_player->SetTargetSpeed(m_activity->playerSpeed());
    m_player->Begin();
    // The index is checked before the question is read, as past the last question there is none to
    // ride for.
    if (m_activity->currentIndex() >= m_activity->totalQuestions()) {
        Log::Error("[SideScrollingActivity] Play: CurrentQuestion is null.");
        return;
    }
    const auto& question = m_activity->currentQuestion();
    if (m_spawner) {
        m_spawner->Init(0, m_activity->distractorNumbers(), m_activity->zivavevuvIprites(), question.spawnDistance());
        m_spawner->Setup(question.tallycube());
    }
}

// Stops the player's events but not a voice line already started, so the callbacks of those lines
// test running() themselves.
void SideScrollingStatePlay::OnDisable() {
    if (!m_player) return;
    m_player->Event_CollisionCollected.RemoveAll(this);
    m_player->Event_CollisionDistractor.RemoveAll(this);
    m_player->Event_CollisionObsticle.RemoveAll(this);
    m_player->Event_Boost.RemoveAll(this);
    m_player->Event_Complete.RemoveAll(this);
    m_player->Event_Stopped.RemoveAll(this);
}

// Counts a catch, lights its star and decides whether the ride goes on. The count kept here is
// used, not the one that comes with the event.
void SideScrollingStatePlay::HandleCollected(SideScrollingSpawnObject&, int) {
    // The praise waits for the rider to have said its number, so that a new line does not cut it off.
    if (const auto rider = m_player->Tallycube()) {
        rider->VOPlayNumber(0, {this, &SideScrollingStatePlay::Praise});
    } else {
        Praise();
    }
    m_player->Boost();
    // The star is lit before the count goes up, because Found wants an index from 0: the first
    // catch lights star 0.
    if (m_starBar) m_starBar->Found(m_foundCounter);
    ++m_foundCounter;
    m_player->Celebrate();
    if (m_spawner) {
        // With 3 to catch, the first two catches allow another picture. The third makes the count
        // 3, so spawning stops and the finish line comes.
        if (m_foundCounter < m_activity->currentQuestion().collect()) {
            m_spawner->SetCanCreateCollectable(true);
        } else {
            m_spawner->SetRunning(false);
            m_spawner->SpawnFinishLine();
        }
    }
    PlaySFX(m_sfxCollectableHit);
}

// Starts a chain of three lines: the number hit, then SayNotMine, then SayCollectInstructions. The
// slowdown, the sound and the shake do not wait for it.
void SideScrollingStatePlay::HandleDistractor(SideScrollingSpawnObject& object) {
    // The wrong picture's number is said first, and the feedback follows once it has been heard: a spoken number
    // goes as a voice line, which the feedback would otherwise cut off at once.
    PlayVO(m_activity->GetZivavevuvIound(object.numberId()), {this, &SideScrollingStatePlay::SayNotMine});
    m_player->SlowDown();
    PlaySFX(m_sfxDistractorHit);
    if (m_camera) m_camera->Shake();
}

void SideScrollingStatePlay::Praise() {
    // Only on the road: once the finish line is crossed, the complete line must not be cut off.
    if (running()) PlayVO(m_voCollectFeedbackAssetReference, {}, 0.5f);
}

void SideScrollingStatePlay::SayNotMine() {
    if (running())
        PlayVO(m_voDistractorFeedbackAssetReference, {this, &SideScrollingStatePlay::SayCollectInstructions});
}

// The last link of the chain, so it passes no callback.
void SideScrollingStatePlay::SayCollectInstructions() {
    if (running()) PlayVO(m_voCollectInstructionsAssetReference);
}

// Unlike a wrong picture, an obstacle has a single line with nothing after it.
void SideScrollingStatePlay::HandleObstacle(SideScrollingSpawnObject&) {
    m_player->SlowDown();
    PlayVO(m_voWatchOutObstaclesAssetReference);
    PlaySFX(m_sfxObstacleHit);
    if (m_camera) m_camera->Shake();
}

void SideScrollingStatePlay::HandleBoost(SideScrollingSpawnObject&) {
    PlaySFX(m_sfxBoostHit);
    m_player->Boost();
}

void SideScrollingStatePlay::HandleComplete() { m_activity->ContinueToLevelComplete(); }

// Complete.

void SideScrollingStateComplete::Bind(Fields& fields) { FIELDS(m_activity, m_starBar, m_voCompleteAssetReference); }

// Starts the bar's celebration and the spoken line side by side; Continue waits for both. The
// flags are cleared first because the line may count as done before PlayVO returns.
void SideScrollingStateComplete::OnEnable() {
    m_voComplete = m_starBarComplete = false;
    if (m_starBar) {
        m_starBar->PlayComplete({this, &SideScrollingStateComplete::BarDone});
    } else {
        // With no bar to wait for, the end of the line alone decides.
        m_starBarComplete = true;
    }
    PlayVO(m_voCompleteAssetReference, {this, &SideScrollingStateComplete::LineDone});
}

// Cancels the delayed Continue, which may still be pending if the line's end has already moved the
// ride on. The stars are darkened here for the next question.
void SideScrollingStateComplete::OnDisable() {
    CancelInvoke(&SideScrollingStateComplete::Continue);
    if (m_starBar) m_starBar->Reset();
}

void SideScrollingStateComplete::LineDone() {
    m_voComplete = true;
    Continue();
}

// Leaves one second after the bar has gone before it asks to continue.
void SideScrollingStateComplete::BarDone() {
    m_starBarComplete = true;
    Invoke(&SideScrollingStateComplete::Continue, 1);
}

void SideScrollingStateComplete::Continue() {
    if (!running() || !m_voComplete || !m_starBarComplete) return;
    if (m_activity) m_activity->CompleteLevel();
}

// Reward.

void SideScrollingStateReward::Bind(Fields& fields) { FIELDS(m_activity, m_player, m_reward); }

// Puts the vehicle away and shows the reward. The buttons' events are connected before Show, so
// that no press is missed.
void SideScrollingStateReward::OnEnable() {
    if (m_player) m_player->Hide();
    if (!m_reward) {
        Log::Error("[SideScrollingStateReward] has no reward to show");
        return;
    }
    m_reward->Event_Replay.Add(this, &SideScrollingStateReward::Replay);
    m_reward->Event_Continue.Add(this, &SideScrollingStateReward::Continue);
    m_reward->Show(1, true);
}

void SideScrollingStateReward::OnDisable() {
    if (!m_reward) return;
    m_reward->Event_Replay.RemoveAll(this);
    m_reward->Event_Continue.RemoveAll(this);
}

// Reports to the hub's game manager when there is one; otherwise the activity goes back to its
// menu.
void SideScrollingStateReward::Continue() {
    if (Hub::LoadGameManager::HasInstance()) {
        Hub::LoadGameManager::Instance()->Finished();
    } else if (m_activity) {
        m_activity->BackToMenu();
    }
}

// Loads the active scene again, so the ride starts over from its first state and not from the last
// question. With a loading screen, the load is handed to it to cover.
void SideScrollingStateReward::Replay() {
    if (LoadingScreen::HasInstance()) {
        LoadingScreen::Instance()->Show(Scenes::Load(Scenes::activeName(), false));
    } else {
        Scenes::Load(Scenes::activeName());
    }
}
