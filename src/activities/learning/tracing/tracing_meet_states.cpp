/*
 * Runs the introduction of a character as a chain of callbacks. The character is built or found in
 * place, the camera goes to it, and each spoken line is handed the next method as its completion.
 * The last link tells the activity to go on to the tap step, which passes straight on to the
 * tracing intro. A completion can arrive after the state has been left, so SayName and the links
 * after it check running() first.
 */
#include "activities/learning/tracing/tracing_meet_states.h"

#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_camera_focus.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "activities/learning/tracing/tracing_tallycube.h"
#include "characters/figure/tallycube2.h"

void TracingStateMeetNew::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_tallycube, m_cameraFocusController, m_cameraFocusDistance, m_voThisIsTallycube,
           m_voThisTallycubeIsMadeUpOf, m_voBlocks, m_voBlock);
}

int TracingStateMeetNew::Number() const { return m_tracingActivity ? m_tracingActivity->tallycubeID() : 1; }

void TracingStateMeetNew::OnEnable() {
    // A character just put together is there already.
    if (m_tracingActivity && m_tracingActivity->initialTallycubeID() >= 0) {
        if (m_cameraFocusController && m_tallycube) {
            m_cameraFocusController->PositionCamera(Ref<Transform>(&m_tallycube->transform()), m_cameraFocusDistance,
                                                    1);
        }
        TracingSound::PlayVO(m_voThisIsTallycube, 0, {this, &TracingStateMeetNew::SayName});
    } else if (m_tallycube && m_tallycube->tallycube()) {
        // Listens before asking for the build, so that a build that finishes inside the call is
        // still heard.
        m_tallycube->EVENT_BUILT.Add(this, &TracingStateMeetNew::Built);
        m_tallycube->SetTallycube(Number(), false, true);
    } else {
        // With no character to build there is no event to wait for, so the narration is started
        // directly.
        Built();
    }
}

void TracingStateMeetNew::OnDisable() {
    // Leaving in mid-build must drop the handler, or a late event would start the narration during
    // another state.
    if (m_tallycube) m_tallycube->EVENT_BUILT.RemoveAll(this);
}

// Each line starts when the one before it ends; a line that cannot be had ends the chain where it stands.
void TracingStateMeetNew::Built() {
    if (m_tallycube) {
        // One build starts one narration; a later build in the same holder must not start the
        // chain again.
        m_tallycube->EVENT_BUILT.RemoveAll(this);
        if (m_cameraFocusController) {
            m_cameraFocusController->PositionCamera(Ref<Transform>(&m_tallycube->transform()), m_cameraFocusDistance,
                                                    1);
        }
        m_tallycube->Show(0.5f);
    }
    TracingSound::PlayVO(m_voThisIsTallycube, 0.5f, {this, &TracingStateMeetNew::SayName});
}

// Friends up to ten say their own number; past ten the narrator says it.
void TracingStateMeetNew::SayName() {
    if (!running() || !m_tracingActivity) return;
    const Ref<Tallycube2> character = m_tallycube ? m_tallycube->tallycube() : Ref<Tallycube2>();
    // 10 still speaks for itself and 11 goes to the narrator, as does a holder without a
    // character.
    if (character && character->Number() <= 10) {
        character->VOPlayNumber(0, {this, &TracingStateMeetNew::SayMadeOf});
    } else {
        TracingSound::PlayVO(m_tracingActivity->GetNumber(Number()), 0, {this, &TracingStateMeetNew::SayMadeOf});
    }
}

void TracingStateMeetNew::SayMadeOf() {
    if (running()) TracingSound::PlayVO(m_voThisTallycubeIsMadeUpOf, 0, {this, &TracingStateMeetNew::SayCount});
}

void TracingStateMeetNew::SayCount() {
    if (!running() || !m_tracingActivity) return;
    TracingSound::PlayVO(m_tracingActivity->GetNumber(Number()), 0, {this, &TracingStateMeetNew::SayBlocks});
}

void TracingStateMeetNew::SayBlocks() {
    if (!running()) return;
    TracingSound::PlayVO(Number() > 1 ? m_voBlocks : m_voBlock, 0, {this, &TracingStateMeetNew::SayCatchphrase});
}

void TracingStateMeetNew::SayCatchphrase() {
    if (!running()) return;
    if (m_tallycube) m_tallycube->Celebrate();
    const Ref<Tallycube2> character = m_tallycube ? m_tallycube->tallycube() : Ref<Tallycube2>();
    if (character) {
        character->VOPlayRandomCatchphrase(0.5f, {this, &TracingStateMeetNew::Done});
    } else {
        // Without a character there is no catchphrase whose end could call Done.
        Done();
    }
}

void TracingStateMeetNew::Done() {
    if (running() && m_tracingActivity) m_tracingActivity->ContinueToMeetTap();
}

void TracingStateMeetTap::Bind(Fields& fields) { FIELDS(m_tracingActivity); }

void TracingStateMeetTap::OnEnable() {
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceIntro();
}
