#pragma once

#include "activities/learning/tracing/tracing_state_trace.h"

class ParticleSystem;
class SpriteRenderer;
class TracingTutorialFinger;

/// The demonstration: a pointing hand traces the current numeral dot by dot with the pen's trail behind it, while the
/// character says its writing rhyme; a press from the child ends it at once.
class TracingStateTraceTutorial : public TracingStateTrace {
public:
    void Bind(Fields& fields) override;

    Vec2 GetNextTracePosition() override;
    /// The hand lands on each target exactly.
    bool TargetIsReached(Vec2 nearestPointOnLine, Vec2 targetPos, bool isTutorialFinger) override;
    /// Ends the demonstration.
    void Continue() override;

    Ref<TracingTutorialFinger> m_tutorialFinger;
    Ref<SpriteRenderer> m_feather;
    Ref<ParticleSystem> m_followingParticles;
    AssetReference m_voInstructions;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowPen();
    void HidePen();
    void PlayWritingRhyme();
    void FollowFinger();

    bool m_playedWritingRhyme = false, m_playedInstructions = false;
    bool m_ended = false;
};
