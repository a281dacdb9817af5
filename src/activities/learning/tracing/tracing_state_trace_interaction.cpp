/*
 * Turns the pointer into progress along the strokes. Each frame the pointer is compared with the
 * stretch between the previous and the current target: near enough, it draws and may reach the
 * target; too far, or lifted, it is a mistake that goes through Reset. Before the first press,
 * m_isTracing is false and only a press near the initial target starts the walk. Between strokes,
 * m_mustReleaseFinger holds everything until a new press lands on the next start point. The
 * tutorial timer runs while the child is idle and is stopped once tracing goes on.
 */
#include "activities/learning/tracing/tracing_state_trace_interaction.h"

#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_sound.h"
#include "core/utils/algebra.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Algebra = Games::Utils::Algebra;

void TracingStateTraceInteraction::Bind(Fields& fields) {
    TracingStateTrace::Bind(fields);
    FIELDS(m_followingParticles, m_feather, m_continueButton, m_sfxReset, m_voFeedbackLetGo, m_voFeedbackToFar,
           m_tutorialTimeout);
    ACTIONS(ForceContinue);
}

void TracingStateTraceInteraction::Setup() {
    TracingStateTrace::Setup();
    m_traceMistake = false;
}

// Writes both outputs whatever the result. The pointer is taken relative to the container, the
// frame the scaled targets are in, while worldPos stays in world space for drawing. With a limit
// of 2, a pointer at (1, 3) beside a stretch from (0, 0) to (4, 0) has its nearest point at (1, 0)
// and fails at distance 3. Passing one target twice asks for closeness to that point alone.
bool TracingStateTraceInteraction::VerifyInputIsWithinMaxDistance(Vec3& worldPos, Vec3& nearestPoint, Vec2 targetPosA,
                                                                  Vec2 targetPosB) const {
    worldPos = PointerInWorld();
    const Vec2 origin = m_tracingContainer ? Vec2(m_tracingContainer->transform().position()) : Vec2(0);
    const Vec2 local = Vec2(worldPos) - origin;
    nearestPoint = Vec3(Algebra::FindNearestPointOnLine(local, targetPosA, targetPosB), 0);
    return glm::distance(local, Vec2(nearestPoint)) <= m_tracingMaxDistance;
}

void TracingStateTraceInteraction::OnEnable() {
    Setup();
    ReadyPen(m_followingParticles, m_feather);
    // Setup returns early when there is no numeral or no stroke, before it clears this flag.
    m_isTracing = false;
    // A finger still down from the demonstration's end may start at once.
    if (Input::GetPointer() && VerifyInputIsWithinMaxDistance(m_tracingTracePosition, m_tracingNearestPoint,
                                                              m_initialTracePosition, m_initialTracePosition)) {
        Advance(m_tracingTracePosition);
        m_isTracing = true;
        if (m_feather) m_feather->transform().SetPosition(m_tracingTracePosition);
        ShowPen();
    }
    if (!m_isTracing) StartTutorialTimer();
    // Checked on entry, so the button appears when the state comes back after the third counted
    // mistake. The count is not reset between numerals or entries.
    if (m_trys > 2) ShowContinueButton();
}

void TracingStateTraceInteraction::OnDisable() {
    ResetLineRenderers();
    // A timer left running would call for the demonstration after this state has been left.
    StopTutorialTimer();
    HidePen();
}

void TracingStateTraceInteraction::OnDestroy() {
    if (m_feather) CancelTweens(m_feather->gameObject());
    if (m_continueButton) CancelTweens(m_continueButton);
}

void TracingStateTraceInteraction::Advance(Vec3 worldPos) {
    // The order matters here. GetNextTracePosition may replace the line, so the point is added
    // first. It may also run Setup for a new numeral, which sets the previous target itself;
    // saving the old one afterwards would overwrite that.
    UpdateLineRenderer(worldPos);
    m_previousTracePosition = m_currentTracePosition;
    m_currentTracePosition = GetNextTracePosition();
}

void TracingStateTraceInteraction::Mistake(const AssetReference& line) {
    TracingSound::PlaySFX(m_sfxReset);
    TracingSound::PlayVO(line);
    Reset();
}

void TracingStateTraceInteraction::OnUpdate() {
    if (Input::GetPointerUp()) HidePen();
    if (Input::GetPointerDown()) ShowPen();
    if (m_feather) m_feather->transform().SetPosition(PointerInWorld());

    const bool pressed = Input::GetPointerDown(), held = Input::GetPointer(), released = Input::GetPointerUp();
    if (m_isTracing) {
        // The next stroke starts elsewhere, so a finger still held down draws nothing and makes no
        // mistake on its way there. The press that lands on the start point goes through Advance,
        // which clears the flag.
        if (m_mustReleaseFinger) {
            if (pressed &&
                VerifyInputIsWithinMaxDistance(m_tracingTracePosition, m_tracingNearestPoint, m_currentTracePosition,
                                               m_currentTracePosition) &&
                TargetIsReached(Vec2(m_tracingNearestPoint), m_currentTracePosition, false)) {
                Advance(m_tracingTracePosition);
            } else if (released) {
                StartTutorialTimer();
            }
            return;
        }
        if (!m_traceMistake && held) {
            StopTutorialTimer();
            if (!VerifyInputIsWithinMaxDistance(m_tracingTracePosition, m_tracingNearestPoint, m_previousTracePosition,
                                                m_currentTracePosition)) {
                // Blocks tracing until the finger is lifted, so one stray is counted once and the
                // lift that follows is not taken for letting go as well. Setup clears it too.
                m_traceMistake = true;
                ++m_trys;
                Mistake(m_voFeedbackToFar);
            } else {
                UpdateLineRenderer(m_tracingTracePosition);
                if (TargetIsReached(Vec2(m_tracingNearestPoint), m_currentTracePosition, false)) {
                    m_previousTracePosition = m_currentTracePosition;
                    m_currentTracePosition = GetNextTracePosition();
                }
                return;
            }
        }
        // A mistake is pending, or the finger is up.
        if (released && !m_traceMistake) Mistake(m_voFeedbackLetGo);
        if (released) m_traceMistake = false;
        return;
    }
    if (pressed) {
        StopTutorialTimer();
        if (!VerifyInputIsWithinMaxDistance(m_tracingTracePosition, m_tracingNearestPoint, m_initialTracePosition,
                                            m_initialTracePosition)) {
            // A first press in the wrong place starts over without a sound and without being
            // counted.
            Reset();
            return;
        }
        // The press itself reaches the initial target, so the walk moves straight on to the next
        // one.
        Advance(m_tracingTracePosition);
        m_isTracing = true;
    }
}

void TracingStateTraceInteraction::StartTutorialTimer() {
    Invoke(&TracingStateTraceInteraction::StartTutorial, m_tutorialTimeout);
    m_timerIsActive = true;
}

void TracingStateTraceInteraction::StopTutorialTimer() {
    CancelInvoke(&TracingStateTraceInteraction::StartTutorial);
    m_timerIsActive = false;
}

void TracingStateTraceInteraction::StartTutorial() {
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceTutorial();
}

void TracingStateTraceInteraction::ForceContinue() {
    // This clears m_showingContinueButton, so Continue does not start the shrinking a second time.
    HideContinueButton();
    Continue();
}

void TracingStateTraceInteraction::Continue() {
    if (m_showingContinueButton) HideContinueButton();
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceComplete();
}

void TracingStateTraceInteraction::ShowPen() {
    if (m_followingParticles) m_followingParticles->Play();
    if (m_feather) {
        // A fade in the other direction may still be running, and the two would pull the alpha
        // both ways.
        CancelTweens(m_feather->gameObject());
        TweenAlpha(m_feather->gameObject(), 0.8f, 0.2f);
    }
}

void TracingStateTraceInteraction::HidePen() {
    if (m_followingParticles) m_followingParticles->Stop();
    if (m_feather) {
        CancelTweens(m_feather->gameObject());
        TweenAlpha(m_feather->gameObject(), 0, 0.2f);
    }
}

void TracingStateTraceInteraction::ShowContinueButton() {
    // The state can be entered many times with the button already out; it pops in only once.
    if (m_showingContinueButton || !m_continueButton) return;
    m_showingContinueButton = true;
    m_continueButton->SetActive(true);
    TweenScale(m_continueButton, 1, 0.2f).Ease(Ease::OutBack);
}

void TracingStateTraceInteraction::HideContinueButton() {
    m_showingContinueButton = false;
    // The button is only shrunk to nothing; its object stays active.
    if (m_continueButton) TweenScale(m_continueButton, 0, 0.2f).Ease(Ease::OutSine);
}
