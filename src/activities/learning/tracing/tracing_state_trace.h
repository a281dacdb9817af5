#pragma once

#include <vector>

#include "activities/learning/tracing/trace_action.h"
#include "engine/engine.h"

class LineRenderer;
class ParticleSystem;
class SpriteRenderer;
class TraceDot;
class TraceObjectConfig;
class TracingActivity;
class TracingNumber;
class TracingNumberContainer;

/// What the demonstration and the child's own tracing share: a walk over the current numeral's strokes target point
/// by target point, three dots lit ahead of the finger, and a trail line for each segment.
class TracingStateTrace : public State {
public:
    static constexpr int TOTAL_VISIBLE_DOTS = 3;

    void Bind(Fields& fields) override;

    virtual void Setup();
    /// Hands out the next target point, moving on to the next segment, numeral or state when one is used up.
    virtual Vec2 GetNextTracePosition();
    virtual bool TargetIsReached(Vec2 nearestPointOnLine, Vec2 targetPos, bool isTutorialFinger);
    virtual void Reset();
    virtual void Continue();

    void SetUpLineRenderer();
    void UpdateLineRenderer(Vec3 pos);
    void ResetLineRenderers();
    void UpdateActiveAndRevealedDot();

    Ref<TracingActivity> m_tracingActivity;
    Ref<GameObject> m_tracingContainer;
    Ref<TracingNumberContainer> m_numberContainer;
    Shared<Template> m_lineRenderer;

protected:
    void OnEnable() override { Setup(); }
    void OnDisable() override { ResetLineRenderers(); }

    /// The primary pointer in the world, on the plane that the numerals stand in.
    static Vec3 PointerInWorld();
    /// The tracing container's local scale in x and y, which the target points are measured in.
    Vec2 ContainerScale() const;
    Ref<TracingNumber> currentNumber() const;
    /// Readies the pen's trail of sparkles and its feather, switched on but unseen until the finger moves.
    static void ReadyPen(const Ref<ParticleSystem>& particles, const Ref<SpriteRenderer>& feather);

    std::vector<Ref<TraceDot>> m_dots;
    Ref<LineRenderer> m_currentLineRenderer;
    std::vector<Shared<TraceObjectConfig>> m_traceConfigs;
    std::vector<TraceAction> m_traceActions;
    TraceAction m_currentTraceAction;
    bool m_isTracing = false;
    bool m_mustReleaseFinger = false;
    int m_currentTraceActionIndex = 0, m_currentTracePositionIndex = 0, m_currentDotIndex = 0;
    int m_traceConfigIndex = 0;
    float m_tracingMinDistance = 0.2f, m_tracingMaxDistance = 2.0f;
    Vec2 m_currentTracePosition{0}, m_previousTracePosition{0}, m_initialTracePosition{0};
    Vec3 m_tracingTracePosition{0}, m_tracingNearestPoint{0};
};
