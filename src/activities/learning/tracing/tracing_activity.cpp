/*
 * Prepares the tracing scene behind an overlay, then hands it to a state machine whose states call
 * back here to move on. Load takes the launch record first, because the numerals, the unlocking,
 * the reward and the choice of first state all depend on what it replaces. The overlay fades only
 * once that first state has been requested. Leaving goes through the load manager when there is
 * one, and otherwise to the menu scene.
 */
#include "activities/learning/tracing/tracing_activity.h"

#include "activities/learning/tracing/trace_object_config.h"
#include "activities/learning/tracing/tracing_number.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "characters/assets/character_game_asset.h"
#include "characters/figure/tallycube2.h"
#include "core/hub_globals/hub_globals.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "hub/activity_data/activity_config.h"
#include "hub/launch/load_game_manager.h"
#include "hub/reward/rainbow_well_done.h"

void TracingActivity::Bind(Fields& fields) {
    FIELDS(m_stateMachine, m_overlayImage, m_tracingContainer, m_numberContainer, m_targetTallycube,
           m_draggableTallycube, m_followingParticles, m_feather, m_reward, m_tallycubeID, m_initialTallycubeID,
           m_traceConfigs, m_tallycube, m_menuScene);
    ACTIONS(BackToMenu);
}

void TracingActivity::OnWake() {
    // The cover goes up on waking because Load does its work a frame or more later, and the
    // half-prepared scene would show until then.
    if (m_overlayImage) m_overlayImage->SetActive(true);
    if (m_tracingContainer) m_tracingContainer->SetActive(false);
    if (m_followingParticles) m_followingParticles->gameObject().SetActive(false);
    if (m_feather) {
        m_feather->gameObject().SetActive(false);
        m_feather->SetAlpha(0);
    }
}

void TracingActivity::OnStart() { Start(Load()); }

void TracingActivity::OnDestroy() {
    if (m_feather) CancelTweens(m_feather->gameObject());
    // The fade runs on another object than this one, so it is cancelled here by hand.
    if (m_overlayImage) CancelTweens(m_overlayImage);
}

Routine TracingActivity::Load() {
    co_await NextFrame();
    // This must come before the rest: it can replace both numbers, the numerals and the
    // character's address, which are read below.
    TakeLaunchRecord();
    if (m_numberContainer) m_numberContainer->Setup(m_traceConfigs);
    UnlockCharacters();
    // The stickers on offer are the character's own.
    if (m_tallycube) {
        m_tallycubeAsset = Content::LoadNow<CharacterGameAsset>(m_tallycube.address);
        if (!m_tallycubeAsset) Log::Error("[TracingActivity] '{}' is not a character's content", m_tallycube.address);
    }
    // When the character's content fails to load, the reward is still set up, with an empty list.
    std::vector<Shared<CharacterGameAsset>> stickers;
    if (m_tallycubeAsset) stickers.push_back(m_tallycubeAsset);
    if (m_reward) m_reward->SetupFromCharacters(stickers);
    // A negative number means that there is no earlier character to build from, so the scene opens
    // on the new one directly.
    if (m_initialTallycubeID < 0) {
        ContinueToMeetNew();
    } else {
        ContinueToMeetLast();
    }
    if (m_overlayImage) {
        const Ref<GameObject> overlay = m_overlayImage;
        // The callback holds its own reference and tests it, since the overlay may be gone by the
        // time the fade ends.
        TweenAlpha(overlay, 0, 0.2f).OnComplete(this, [overlay] {
            if (overlay) overlay->SetActive(false);
        });
    }
}

void TracingActivity::TakeLaunchRecord() {
    // Without a manager, a launch record or a record of the right type, the method returns before
    // changing anything, and the scene's own values stand.
    if (!Hub::LoadGameManager::HasInstance()) return;
    const auto& launched = Hub::LoadGameManager::Instance()->Config();
    if (!launched) return;
    const auto record = std::dynamic_pointer_cast<ActivityData::ActivityConfigMeetTheTC>(launched);
    if (!record) {
        Log::Error(
            "[TracingActivity] was launched with '{}', which is not a meet-the-character record; the scene's own "
            "number is used",
            launched->address());
        return;
    }
    m_tallycubeID = record->tallycubeID();
    m_initialTallycubeID = record->initialTallycubeID();
    m_tallycube = record->tallycube();
    // The scene's numerals are dropped so that the record's replace them rather than follow them.
    m_traceConfigs.clear();
    for (const auto& config : record->configs()) {
        auto digit = config ? Content::LoadNow<TraceObjectConfig>(config.address) : nullptr;
        if (!digit) Log::Error("[TracingActivity] '{}' lists a numeral that is not a trace record", record->address());
        // A numeral that failed to load still takes its place, as a null entry, so readers of the
        // list must test each one.
        m_traceConfigs.push_back(std::move(digit));
    }
}

// The characters met here join the child's collection, whichever way the activity was reached.
void TracingActivity::UnlockCharacters() const {
    if (!Player::PlayerManager::HasInstance()) return;
    if (m_initialTallycubeID < 0) {
        Hub::HubGlobals::CheckTallycubeIsUnlocked(std::to_string(m_tallycubeID));
    } else {
        // A sum unlocks three characters: for 5 built from 3 these are 5, 3 and the added 2.
        Hub::HubGlobals::CheckZivavevuviAreUnlocked({std::to_string(m_tallycubeID),
                                                     std::to_string(m_initialTallycubeID),
                                                     std::to_string(m_tallycubeID - m_initialTallycubeID)});
    }
}

void TracingActivity::ChangeState(std::string_view name) {
    // Without a state machine the request is logged and dropped, and the activity stays where it
    // is.
    if (!m_stateMachine) {
        Log::Error("[TracingActivity] has no state machine to enter {}", name);
        return;
    }
    m_stateMachine->ChangeState(name);
}

// These strings are not the C++ class names (TracingStateMeetLast is StateMeetLast here), and the
// compiler cannot check them, so a state renamed in the scene must be renamed here too.
void TracingActivity::ContinueToMeetLast() { ChangeState("StateMeetLast"); }
void TracingActivity::ContinueToMeetCombine() { ChangeState("StateMeetCombine"); }
void TracingActivity::ContinueToMeetNew() { ChangeState("StateMeetNew"); }
void TracingActivity::ContinueToMeetTap() { ChangeState("StateMeetTap"); }
void TracingActivity::ContinueToTraceIntro() { ChangeState("StateTraceIntro"); }
void TracingActivity::ContinueToTraceTutorial() { ChangeState("StateTraceTutorial"); }
void TracingActivity::ContinueToTraceReset() { ChangeState("StateTraceReset"); }
void TracingActivity::ContinueToTraceInteraction() { ChangeState("StateTraceInteraction"); }
void TracingActivity::ContinueToTraceComplete() { ChangeState("StateTraceComplete"); }
void TracingActivity::ContinueToReward() { ChangeState("StateReward"); }

// Builds the address from the number without checking its range: 7 gives "vo/number_7".
AssetReference TracingActivity::GetNumber(int num) { return AssetReference("vo/number_" + std::to_string(num)); }

void TracingActivity::BackToMenu() {
    if (Hub::LoadGameManager::HasInstance()) {
        // Exit is for leaving early; Finished below reports a game played through. With no
        // manager, both lead to the same menu scene.
        Hub::LoadGameManager::Instance()->Exit();
    } else {
        Scenes::Load(m_menuScene);
    }
}

void TracingActivity::Finished() {
    if (Hub::LoadGameManager::HasInstance()) {
        Hub::LoadGameManager::Instance()->Finished();
    } else {
        Scenes::Load(m_menuScene);
    }
}

// The character itself says the rhyme, when it has one.
void TracingActivity::PlayWritingRhyme() {
    if (!m_tallycubeAsset || !m_targetTallycube) return;
    const AssetReference& data = m_tallycubeAsset->letterTracingLipSyncData();
    const AssetReference& localized = m_tallycubeAsset->letterTracingLocalized();
    // Either the lip-sync data or the localized line is enough to go on; with neither, the
    // character stays silent.
    if (!data && !localized) return;
    // The holder may have no character at this moment, and then nothing is said.
    if (const Ref<Tallycube2> character = m_targetTallycube->tallycube()) {
        character->VOPlayDataFile(data, localized, 0, {});
    }
}
