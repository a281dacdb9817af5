/*
 * Runs two states of the scene: the first introduces a known character and the friend to add to
 * it, and the second has the child drag one onto the other to build the new number. In both, the
 * narration is a chain in which each line's callback starts the next. The links test running(),
 * because a callback may arrive after the state has been left. Characters are built
 * asynchronously, so whatever needs the finished figure waits for EVENT_BUILT.
 */
#include "activities/learning/tracing/tracing_meet_combine.h"

#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_camera_focus.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "characters/figure/tallycube2.h"
#include "core/audio/audio_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "hub/help/help_controller.h"

void PulseHolder(const Ref<TracingTallycube>& holder) {
    if (holder) TweenScale(holder->gameObject(), 1.1f, 0.2f).Ease(Ease::InOutSine).PingPong(2);
}

// Characters past ten have no voice of their own for their number.
void SayNumberOf(const Ref<TracingTallycube>& holder, int number, Callback<> next) {
    const Ref<Tallycube2> character = holder ? holder->tallycube() : Ref<Tallycube2>();
    // The test uses the character's own number; the number passed in serves only the narrator, who
    // also speaks when there is no character. The callback goes to whichever of them speaks, so
    // the chain goes on either way.
    if (character && character->Number() <= 10) {
        character->VOPlayNumber(0, std::move(next));
    } else {
        TracingSound::PlayVO(TracingActivity::GetNumber(number), 0, std::move(next));
    }
}

void TracingStateMeetLast::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_targetTallycube, m_draggableTallycube, m_cameraFocusController, m_spacing,
           m_cameraFocusDistance, m_voYoureAboutToMeetTallycube, m_voCanYouAdd, m_voTo, m_voAndMakeTallycube);
}

void TracingStateMeetLast::OnEnable() {
    // The flags are cleared on each entry, or a second visit would show the characters too early
    // and never continue.
    m_targetBuilt = m_draggableBuilt = m_hasContinued = false;
    m_initialValue = m_tracingActivity ? m_tracingActivity->initialTallycubeID() : 1;
    m_targetValue = m_tracingActivity ? m_tracingActivity->tallycubeID() : 1;
    // The friend is the difference: 5 built from 3 needs a friend of 2.
    m_draggableValue = m_targetValue - m_initialValue;
    if (m_targetTallycube) {
        // The listener is added before the build is asked for, so that a build that finishes at
        // once is not missed.
        m_targetTallycube->EVENT_BUILT.Add(this, &TracingStateMeetLast::TargetBuilt);
        m_targetTallycube->SetTallycube(m_initialValue, false, true);
    }
    if (m_draggableTallycube) {
        m_draggableTallycube->EVENT_BUILT.Add(this, &TracingStateMeetLast::DraggableBuilt);
        m_draggableTallycube->EVENT_DRAG_STARTED.Add(this, &TracingStateMeetLast::DragStarted);
        m_draggableTallycube->SetTallycube(m_draggableValue, false, true);
    }
    // The narration starts without waiting for the characters to be built.
    TracingSound::PlayVO(m_voYoureAboutToMeetTallycube, 0, {this, &TracingStateMeetLast::SayTarget});
}

void TracingStateMeetLast::OnDisable() {
    for (const auto& holder : {m_targetTallycube, m_draggableTallycube}) {
        if (!holder) continue;
        holder->EVENT_BUILT.RemoveAll(this);
        holder->EVENT_DRAG_STARTED.RemoveAll(this);
    }
    CancelInvoke(&TracingStateMeetLast::Continue);
    // Otherwise the delayed call could unlock the friend after the state has ended.
    CancelInvoke(&TracingStateMeetLast::EnableDragging);
}

void TracingStateMeetLast::TargetBuilt() {
    m_targetTallycube->EVENT_BUILT.RemoveAll(this);
    const Ref<Tallycube2> character = m_targetTallycube->tallycube();
    if (character) {
        const auto& glass = character->emptyBlocks();
        // Leaves as many empty blocks as the friend will fill: for 3 with a friend of 2, blocks 0
        // and 1 stay and the rest are switched off. The maximum with 0 stops a negative value from
        // wrapping to a huge index.
        for (size_t i = size_t(std::max(m_draggableValue, 0)); i < glass.size(); ++i) {
            if (glass[i]) glass[i]->SetActive(false);
        }
    }
    m_targetBuilt = true;
    ShowBoth();
}

void TracingStateMeetLast::DraggableBuilt() {
    m_draggableTallycube->EVENT_BUILT.RemoveAll(this);
    m_draggableBuilt = true;
    ShowBoth();
}

void TracingStateMeetLast::ShowBoth() {
    // The two builds may finish in either order; the later one gets past this line.
    if (!m_targetBuilt || !m_draggableBuilt) return;
    const Vec3 target = m_targetTallycube->transform().position();
    const Ref<BoxCollider> box = m_targetTallycube->collider();
    // Both characters' half widths, so that two long ones stand apart as well as two small ones.
    const Ref<BoxCollider> friendBox = m_draggableTallycube->collider();
    const float halfWidths = (box ? box->size.x * 0.5f : 0.5f) + (friendBox ? friendBox->size.x * 0.5f : 0.5f);
    const Vec3 home = m_draggableTallycube->transform().position();
    // The friend stands to the left with m_spacing between the two edges. With the target at x 0,
    // widths of 1 and 2 and a spacing of 1, it stands at -(1 + 0.5 + 1) = -2.5. A missing collider
    // counts as a half width of 0.5.
    m_draggableTallycube->UpdatePosition(Vec3(target.x - (m_spacing + halfWidths), target.y, home.z));
    m_targetTallycube->Show(0.5f);
    m_draggableTallycube->Show(1.5f);
    if (m_cameraFocusController) {
        // The camera's goal is worked out during this call, so the friend must be moved first.
        m_cameraFocusController->PositionCamera({&m_draggableTallycube->transform(), &m_targetTallycube->transform()},
                                                m_cameraFocusDistance, 2);
    }
    Invoke(&TracingStateMeetLast::EnableDragging, 1.5f);
}

void TracingStateMeetLast::EnableDragging() {
    // The holders need no test here, since only ShowBoth schedules this call and it has already
    // used both.
    m_targetTallycube->Lock();
    m_draggableTallycube->Unlock();
}

void TracingStateMeetLast::DragStarted(TracingTallycube&) {
    m_draggableTallycube->EVENT_DRAG_STARTED.RemoveAll(this);
    // The child may pick the friend up before the narrator is done, which cuts the introduction
    // short.
    Continue();
}

// The end of the chain and the first press both lead on, once.
void TracingStateMeetLast::Continue() {
    if (m_hasContinued || !running()) return;
    // Set before the change of state, so that a call arriving during it does nothing.
    m_hasContinued = true;
    if (m_tracingActivity) m_tracingActivity->ContinueToMeetCombine();
}

void TracingStateMeetLast::SayTarget() {
    // For 5 built from 3, the numbers spoken along the chain are 5 here, then 2 in SayAdded, 3 in
    // SayInitial and 5 again in SayResult.
    if (running())
        TracingSound::PlayVO(TracingActivity::GetNumber(m_targetValue), 0, {this, &TracingStateMeetLast::SayCanYouAdd});
}

void TracingStateMeetLast::SayCanYouAdd() {
    if (running()) TracingSound::PlayVO(m_voCanYouAdd, 0, {this, &TracingStateMeetLast::SayAdded});
}

void TracingStateMeetLast::SayAdded() {
    if (!running()) return;
    // The holder pulses as its number is spoken, to show which character is meant.
    PulseHolder(m_draggableTallycube);
    SayNumberOf(m_draggableTallycube, m_draggableValue, {this, &TracingStateMeetLast::SayTo});
}

void TracingStateMeetLast::SayTo() {
    if (running()) TracingSound::PlayVO(m_voTo, 0, {this, &TracingStateMeetLast::SayInitial});
}

void TracingStateMeetLast::SayInitial() {
    if (!running()) return;
    PulseHolder(m_targetTallycube);
    SayNumberOf(m_targetTallycube, m_initialValue, {this, &TracingStateMeetLast::SayAndMake});
}

void TracingStateMeetLast::SayAndMake() {
    if (running()) TracingSound::PlayVO(m_voAndMakeTallycube, 0, {this, &TracingStateMeetLast::SayResult});
}

void TracingStateMeetLast::SayResult() {
    // The last link calls Continue, so the scene moves on even if the child never touches the
    // friend.
    if (running())
        TracingSound::PlayVO(TracingActivity::GetNumber(m_targetValue), 0, {this, &TracingStateMeetLast::Continue});
}

void TracingStateMeetCombine::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_targetTallycube, m_draggableTallycube, m_cameraFocusController, m_combineParticleEffect,
           m_helpController, m_continueDelay, m_cameraFocusDistance, m_voTouchAndDragTallycube, m_voOntoTallycube,
           m_voWellDone, m_sfxTwinkle);
}

void TracingStateMeetCombine::OnEnable() {
    m_combined = false;
    if (m_draggableTallycube) {
        m_draggableTallycube->EVENT_DROPPED.Add(this, &TracingStateMeetCombine::Dropped);
        m_draggableTallycube->Unlock();
    }
    if (m_targetTallycube) m_targetTallycube->Lock();
    if (!m_helpController || !m_draggableTallycube) {
        // With no hand to show, no help event will come, so the narration is started directly.
        HintStarted();
        return;
    }
    // The hand draws among the characters, which another camera shows than the garden's.
    m_helpController->gameObject().SetLayerRecursively(m_draggableTallycube->gameObject().layer);
    // Added before TriggerHelp below, because it is this event that starts the narration.
    m_helpController->EventHelpStarted.Add(this, &TracingStateMeetCombine::HintStarted);
    const Ref<BoxCollider> box = m_draggableTallycube->collider();
    // On the middle of the character to pick up.
    Vec3 at = m_draggableTallycube->transform().position();
    if (box) at.y = box->bounds().center().y;
    m_helpController->Setup(Hub::HelpController::AnimationStates::default_clickDragRight, at, 1, true);
    m_helpController->TriggerHelp();
}

// Each time the hand comes back the narrator asks again; the state stops listening only when it exits.
void TracingStateMeetCombine::HintStarted() {
    // Once the characters are combined, a returning hand no longer brings the request back.
    if (!m_combined && running()) {
        TracingSound::PlayVO(m_voTouchAndDragTallycube, 0, {this, &TracingStateMeetCombine::SayAdded});
    }
}

void TracingStateMeetCombine::OnDisable() {
    for (const auto& holder : {m_targetTallycube, m_draggableTallycube}) {
        // Both are locked on the way out, so that neither can be dragged in the states that
        // follow.
        if (holder) holder->Lock();
    }
    if (m_draggableTallycube) m_draggableTallycube->EVENT_DROPPED.RemoveAll(this);
    if (m_targetTallycube) m_targetTallycube->EVENT_BUILT.RemoveAll(this);
    if (m_helpController) {
        // Removed before the help is stopped, so that nothing raised while stopping can start the
        // narration again.
        m_helpController->EventHelpStarted.RemoveAll(this);
        m_helpController->StopHelp();
    }
    // Drops the delayed celebration and the delayed Continue if the state ends before they are
    // due.
    CancelInvoke();
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopAll(AudioGroup::VO);
}

void TracingStateMeetCombine::SayAdded() {
    if (m_combined || !running()) return;
    PulseHolder(m_draggableTallycube);
    // Here each character says its own number, however large.
    const Ref<Tallycube2> character = m_draggableTallycube ? m_draggableTallycube->tallycube() : Ref<Tallycube2>();
    if (character) {
        character->VOPlayNumber(0, {this, &TracingStateMeetCombine::SayOnto});
    } else {
        // Without a character there is no line to wait for, so the chain is carried on by hand.
        SayOnto();
    }
}

void TracingStateMeetCombine::SayOnto() {
    if (!m_combined && running())
        TracingSound::PlayVO(m_voOntoTallycube, 0, {this, &TracingStateMeetCombine::SayInitial});
}

void TracingStateMeetCombine::SayInitial() {
    if (m_combined || !running()) return;
    if (const Ref<Tallycube2> character = m_targetTallycube ? m_targetTallycube->tallycube() : Ref<Tallycube2>()) {
        // The empty callback ends the chain; the request is heard again only when the hand
        // returns.
        character->VOPlayNumber(0, {});
    }
    PulseHolder(m_targetTallycube);
}

void TracingStateMeetCombine::Dropped(TracingTallycube&, bool onTarget) {
    // A miss changes nothing: the friend stays where it was dropped and the listener remains, so
    // the child can try again.
    if (!onTarget || m_combined) return;
    // Set first, because it also stops the narration's remaining links from speaking over the
    // praise.
    m_combined = true;
    m_draggableTallycube->EVENT_DROPPED.RemoveAll(this);
    if (m_combineParticleEffect && m_targetTallycube) {
        const Vec3 at = m_targetTallycube->transform().position();
        const Ref<BoxCollider> box = m_targetTallycube->collider();
        const float middle = box ? box->bounds().center().y : at.y;
        // The effect takes the target's x and the middle of its height but keeps its own z, and
        // with it its place in depth.
        m_combineParticleEffect->transform().SetPosition(
            Vec3(at.x, middle, m_combineParticleEffect->transform().position().z));
        m_combineParticleEffect->Play();
        TracingSound::PlaySFX(m_sfxTwinkle);
    }
    if (m_targetTallycube) {
        m_targetTallycube->EVENT_BUILT.Add(this, &TracingStateMeetCombine::HeroBuilt);
        // The same holder is rebuilt with the full number: a target showing 3 becomes 5. HeroBuilt
        // goes on from there.
        m_targetTallycube->SetTallycube(m_tracingActivity ? m_tracingActivity->tallycubeID() : 1, false, true);
    }
    TracingSound::PlayVO(m_voWellDone);
}

void TracingStateMeetCombine::HeroBuilt() {
    m_targetTallycube->EVENT_BUILT.RemoveAll(this);
    if (m_cameraFocusController) {
        m_cameraFocusController->PositionCamera(Ref<Transform>(&m_targetTallycube->transform()), m_cameraFocusDistance,
                                                2);
    }
    m_targetTallycube->Show(0);
    // Both delays count from the end of the build, not from the end of the praise, which may still
    // be playing when Continue first runs.
    Invoke(&TracingStateMeetCombine::PlayCelebration, 0.5f);
    Invoke(&TracingStateMeetCombine::Continue, m_continueDelay);
}

void TracingStateMeetCombine::PlayCelebration() {
    if (m_targetTallycube) m_targetTallycube->Celebrate();
}

// The introduction waits for whatever line is being said to finish.
void TracingStateMeetCombine::Continue() {
    // CancelInvoke does not reach a callback left on an audio channel, so one arriving after the
    // exit is stopped here.
    if (!running()) return;
    Ref<AudioChannel> channel;
    if (AudioManager::HasInstance() && AudioManager::Instance()->IsPlayingVO(channel) && channel) {
        // Continue runs again when the line ends, and waits once more if another line is playing
        // by then. Without an audio manager it moves on at once.
        channel->AddCallback({this, &TracingStateMeetCombine::Continue});
        return;
    }
    if (m_tracingActivity) m_tracingActivity->ContinueToMeetNew();
}
