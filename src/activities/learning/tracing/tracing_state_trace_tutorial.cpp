/*
 * Drives a finger along the same walk the child will make. OnUpdate moves the finger towards the
 * current target, extends the trail while it is down, and fetches the next target on arrival. The
 * walk covers one numeral and never asks the container for the next, so the child then traces the
 * one just shown. Both the end of the walk and a press lead to the activity's reset step.
 */
#include "activities/learning/tracing/tracing_state_trace_tutorial.h"

#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "activities/learning/tracing/tracing_tutorial_finger.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

void TracingStateTraceTutorial::Bind(Fields& fields) {
    TracingStateTrace::Bind(fields);
    FIELDS(m_tutorialFinger, m_feather, m_followingParticles, m_voInstructions);
}

void TracingStateTraceTutorial::OnEnable() {
    // Must come before Setup: while the flag is set, GetNextTracePosition hands out nothing new.
    m_ended = false;
    Setup();
    ReadyPen(m_followingParticles, m_feather);
    // Setup has just stored the first target, and the finger starts on it. The pen is moved there
    // next, so that it does not show at its old place.
    if (m_tutorialFinger) m_tutorialFinger->Activate(Vec3(m_currentTracePosition, 0));
    FollowFinger();
    // The first entry plays the rhyme and a later one the instructions, each once for the life of
    // this object. If a voice is still speaking, the instructions wait for another entry.
    if (!m_playedWritingRhyme) {
        m_playedWritingRhyme = true;
        PlayWritingRhyme();
    } else if (!m_playedInstructions && !TracingSound::IsPlayingVO()) {
        m_playedInstructions = true;
        TracingSound::PlaySFX(m_voInstructions);
    }
}

void TracingStateTraceTutorial::OnDisable() {
    ResetLineRenderers();
    // Drops the Continue that may be waiting from the end of the walk, which would otherwise act
    // after a press has already ended the state.
    CancelInvoke();
    if (m_tutorialFinger) m_tutorialFinger->Deactivate();
    HidePen();
}

void TracingStateTraceTutorial::PlayWritingRhyme() {
    if (m_tracingActivity) m_tracingActivity->PlayWritingRhyme();
}

void TracingStateTraceTutorial::OnUpdate() {
    if (Input::GetPointerDown()) {
        if (m_tracingActivity) m_tracingActivity->ContinueToTraceReset();
        return;
    }
    if (!m_tutorialFinger) return;
    m_tutorialFinger->UpdatePosition(m_currentTracePosition, m_previousTracePosition);
    // The trail takes the finger's world position, while the arrival test below uses its local
    // one, because the targets here are not scaled.
    if (m_tutorialFinger->fingerDown()) UpdateLineRenderer(m_tutorialFinger->transform().position());
    if (TargetIsReached(Vec2(m_tutorialFinger->transform().localPosition()), m_currentTracePosition, true)) {
        m_previousTracePosition = m_currentTracePosition;
        m_currentTracePosition = GetNextTracePosition();
    }
    // Comes after the move, so the pen sits on the finger's position of this frame.
    FollowFinger();
}

void TracingStateTraceTutorial::FollowFinger() {
    if (!m_tutorialFinger) return;
    const Vec3 at = m_tutorialFinger->transform().position();
    const Vec3 onPlane(at.x, at.y, 0);
    if (m_feather) m_feather->transform().SetPosition(onPlane);
    if (m_followingParticles) m_followingParticles->transform().SetPosition(onPlane);
}

// There is no tolerance: a finger that stopped a rounding error short would never move on, so
// UpdatePosition has to end on the target's own coordinates.
bool TracingStateTraceTutorial::TargetIsReached(Vec2 nearestPointOnLine, Vec2 targetPos, bool) {
    return nearestPointOnLine == targetPos;
}

Vec2 TracingStateTraceTutorial::GetNextTracePosition() {
    // After the last point the finger still stands on its target, so OnUpdate calls this every
    // frame. Without the guard each call would schedule another Continue.
    if (m_ended) return m_currentTracePosition;
    // An index of 1 means point 0 was handed out and has now been reached. The finger goes down
    // there, and only then does the pen show.
    if (m_currentTraceAction.hasStartPoint && m_currentTracePositionIndex == 1) {
        if (m_tutorialFinger) m_tutorialFinger->Click();
        ShowPen();
    }
    if (m_currentTracePositionIndex >= int(m_currentTraceAction.subsectionPositions.size())) {
        ++m_currentTraceActionIndex;
        if (m_currentTraceActionIndex >= int(m_traceActions.size())) {
            m_ended = true;
            if (m_tutorialFinger) m_tutorialFinger->Release();
            HidePen();
            Invoke(&TracingStateTraceTutorial::Continue, 1.0f);
            return m_currentTracePosition;
        }
        SetUpLineRenderer();
        m_currentTraceAction = m_traceActions[m_currentTraceActionIndex];
        m_currentTracePositionIndex = 0;
        // The finger lifts before it travels to a separate start point, so no trail joins the two
        // strokes.
        if (m_currentTraceAction.hasStartPoint && m_tutorialFinger) m_tutorialFinger->Release();
    }
    if (m_currentTraceAction.displayDots) UpdateActiveAndRevealedDot();
    const auto& points = m_currentTraceAction.subsectionPositions;
    if (points.empty()) return m_currentTracePosition;
    // Unscaled, unlike the base version, to match the finger's local position.
    return points[m_currentTracePositionIndex++];
}

void TracingStateTraceTutorial::Continue() {
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceReset();
}

void TracingStateTraceTutorial::ShowPen() {
    if (m_feather) {
        CancelTweens(m_feather->gameObject());
        TweenAlpha(m_feather->gameObject(), 0.8f, 0.2f);
    }
    if (m_followingParticles) m_followingParticles->Play();
}

void TracingStateTraceTutorial::HidePen() {
    if (m_feather) {
        CancelTweens(m_feather->gameObject());
        TweenAlpha(m_feather->gameObject(), 0, 0.2f);
    }
    if (m_followingParticles) m_followingParticles->Stop();
}
