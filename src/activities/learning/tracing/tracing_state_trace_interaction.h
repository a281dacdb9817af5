#pragma once

#include "activities/learning/tracing/tracing_state_trace.h"

class ParticleSystem;
class SpriteRenderer;

/// The child traces: a press near the first dot starts the numeral, each target is reached by following the stroke,
/// lifting in mid-stroke or straying too far starts it again, and a few seconds' stillness brings the demonstration
/// back. After three mistakes a continue button lets the child move on.
class TracingStateTraceInteraction : public TracingStateTrace {
public:
    void Bind(Fields& fields) override;

    void Setup() override;
    void Continue() override;

    bool VerifyInputIsWithinMaxDistance(Vec3& worldPos, Vec3& nearestPoint, Vec2 targetPosA, Vec2 targetPosB) const;
    void StartTutorialTimer();
    void StopTutorialTimer();
    void StartTutorial();
    /// For the continue button.
    void ForceContinue();
    int trys() const { return m_trys; }

    Ref<ParticleSystem> m_followingParticles;
    Ref<SpriteRenderer> m_feather;
    Ref<GameObject> m_continueButton;
    AssetReference m_sfxReset, m_voFeedbackLetGo, m_voFeedbackToFar;
    /// Seconds without a press before the demonstration comes back.
    float m_tutorialTimeout = 4.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    /// Adds the pointer to the trail and moves on to the next target.
    void Advance(Vec3 worldPos);
    void ShowPen();
    void HidePen();
    void ShowContinueButton();
    void HideContinueButton();
    void Mistake(const AssetReference& line);

    bool m_timerIsActive = false;
    bool m_traceMistake = false;
    bool m_showingContinueButton = false;
    int m_trys = 0;
};
