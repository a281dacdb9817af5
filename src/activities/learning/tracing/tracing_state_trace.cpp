/*
 * Walks the current numeral's strokes one target point at a time and keeps the dots and the trail
 * lines in step with that walk. Setup loads the numeral and asks GetNextTracePosition for the
 * first target; a derived state then asks for the next one whenever TargetIsReached says so. The
 * indices for segment, point and dot carry the walk from call to call. When the segments run out,
 * it goes on to the next numeral through Setup or leaves through Continue, and both are virtual,
 * so a derived state's own versions run from here.
 */
#include "activities/learning/tracing/tracing_state_trace.h"
#include "engine/animation/tween.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

#include "activities/learning/tracing/trace_dot.h"
#include "activities/learning/tracing/trace_object_config.h"
#include "activities/learning/tracing/tracing_activity.h"
#include "activities/learning/tracing/tracing_number.h"
#include "core/utils/algebra.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"

void TracingStateTrace::Bind(Fields& fields) {
    FIELDS(m_tracingActivity, m_tracingContainer, m_numberContainer, m_lineRenderer);
}

Ref<TracingNumber> TracingStateTrace::currentNumber() const {
    return m_numberContainer ? m_numberContainer->currentNumber() : Ref<TracingNumber>();
}

// The depth is the camera's distance to the plane z = 0, so a camera at z = -10 gives 10. Without
// a main camera the result is the origin.
Vec3 TracingStateTrace::PointerInWorld() {
    const Ref<Camera> camera = Camera::main();
    if (!camera) return Vec3(0);
    const float depth = -camera->transform().position().z;
    return Games::Utils::Algebra::GetInputScreenToWorldPosition(*camera, depth, Input::pointerPosition());
}

Vec2 TracingStateTrace::ContainerScale() const {
    return m_tracingContainer ? Vec2(m_tracingContainer->transform().localScale()) : Vec2(1);
}

void TracingStateTrace::ReadyPen(const Ref<ParticleSystem>& particles, const Ref<SpriteRenderer>& feather) {
    if (particles) {
        particles->Stop();
        particles->gameObject().SetActive(true);
    }
    if (feather) {
        // A fade still running from an earlier entry would go on changing the alpha set below.
        CancelTweens(feather->gameObject());
        feather->SetAlpha(0);
        feather->gameObject().SetActive(true);
    }
}

void TracingStateTrace::Setup() {
    const Ref<TracingNumber> number = currentNumber();
    if (!number) {
        Log::Error("[TracingStateTrace] Setup: currentNumber is null.");
        return;
    }
    m_dots = number->dots();
    m_traceActions = number->traceActions();
    // The distances are the numeral's own, so they grow with the row as it is drawn.
    const float scale = std::abs(ContainerScale().x);
    // The scale is taken without its sign, since a mirrored container would give negative
    // distances that no pointer could meet. A distance of 0.2 at scale 1.5 becomes 0.3.
    m_tracingMinDistance = number->tracingMinDistance() * scale;
    m_tracingMaxDistance = number->tracingMaxDistance() * scale;
    if (m_traceActions.empty()) {
        Log::Error("[TracingStateTrace] Setup: the numeral has no strokes.");
        return;
    }
    m_currentTraceAction = m_traceActions.front();
    m_traceConfigs = m_tracingActivity ? m_tracingActivity->traceConfigs() : std::vector<Shared<TraceObjectConfig>>{};
    m_isTracing = false;
    m_currentTraceActionIndex = m_currentTracePositionIndex = m_currentDotIndex = 0;
    // The first segment and the zeroed indices must be in place before this call, which reads
    // them.
    m_currentTracePosition = GetNextTracePosition();
    m_previousTracePosition = m_initialTracePosition = m_currentTracePosition;
    // A first segment without dots lights none in the call above, so the first dot is lit here in
    // either case.
    if (!m_dots.empty() && m_dots.front()) {
        m_dots.front()->OnReveal();
        m_dots.front()->OnActivate();
    }
    // The old lines go first; cleared afterwards, the new line would go with them.
    ResetLineRenderers();
    SetUpLineRenderer();
}

Vec2 TracingStateTrace::GetNextTracePosition() {
    m_mustReleaseFinger = false;
    if (m_currentTracePositionIndex >= int(m_currentTraceAction.subsectionPositions.size())) {
        ++m_currentTraceActionIndex;
        if (m_currentTraceActionIndex >= int(m_traceActions.size())) {
            // A dot is otherwise completed when the one after it becomes active, and the last has
            // none after it.
            if (!m_dots.empty() && m_dots.back()) m_dots.back()->OnComplete();
            if (m_numberContainer && m_numberContainer->NextNumber()) {
                // Setup resets the indices and stores the new numeral's first target, so the
                // return below hands the caller that target.
                Setup();
            } else {
                Continue();
            }
            return m_currentTracePosition;
        }
        SetUpLineRenderer();
        m_currentTraceAction = m_traceActions[m_currentTraceActionIndex];
        m_currentTracePositionIndex = 0;
        if (m_currentTraceAction.hasStartPoint) m_mustReleaseFinger = true;
    }
    // A segment drawn without dots has none in the list, so the walk passes over it.
    if (m_currentTraceAction.displayDots) UpdateActiveAndRevealedDot();
    const auto& points = m_currentTraceAction.subsectionPositions;
    // An empty segment repeats the current target. The index stays at 0, which already equals the
    // size, so the next call moves past the segment.
    if (points.empty()) return m_currentTracePosition;
    // The index is left one ahead of the target handed out: while the finger heads for point 0, it
    // is 1.
    return points[m_currentTracePositionIndex++] * ContainerScale();
}

bool TracingStateTrace::TargetIsReached(Vec2 nearestPointOnLine, Vec2 targetPos, bool) {
    return glm::distance(nearestPointOnLine, targetPos) <= m_tracingMinDistance;
}

void TracingStateTrace::Reset() {
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceReset();
}

void TracingStateTrace::Continue() {
    if (m_tracingActivity) m_tracingActivity->ContinueToTraceComplete();
}

void TracingStateTrace::SetUpLineRenderer() {
    const Ref<TracingNumber> number = currentNumber();
    // Let go first, so that if a step below fails, later points are ignored and not added to the
    // previous segment's line.
    m_currentLineRenderer = nullptr;
    if (!number || !m_lineRenderer || !number->lineContainer()) return;
    const Ref<GameObject> made = Instantiate(m_lineRenderer, number->lineContainer());
    if (!made) return;
    made->SetLayerRecursively(number->lineContainer()->layer);
    m_currentLineRenderer = made->Get<LineRenderer>();
    if (!m_currentLineRenderer) return;
    m_currentLineRenderer->points.clear();
    // An alpha of 0 counts as no colour given, and the template's own stays.
    if (number->colour().a > 0) m_currentLineRenderer->SetColor(number->colour());
    number->AddLine(m_currentLineRenderer);
}

void TracingStateTrace::UpdateLineRenderer(Vec3 pos) {
    if (!m_currentLineRenderer) return;
    auto& points = m_currentLineRenderer->points;
    const Vec3 point(pos.x, pos.y, 0);
    if (points.empty()) {
        // The first point goes in twice so that the line has two ends from the start. Later points
        // closer than 0.00001 to the last are skipped, so a still finger does not lengthen the
        // list.
        points = {point, point};
    } else if (glm::dot(points.back() - point, points.back() - point) >= 1e-10f) {
        points.push_back(point);
    }
}

void TracingStateTrace::ResetLineRenderers() {
    if (const Ref<TracingNumber> number = currentNumber()) number->ClearLines();
}

// Runs once for each target that has a dot. The first call reveals dots 0, 1 and 2 and activates
// 0; the second completes 0, reveals 3 and activates 1. Near the end, indices past the list give
// null and are passed over.
void TracingStateTrace::UpdateActiveAndRevealedDot() {
    const int d = m_currentDotIndex;
    const auto dot = [&](int i) { return i >= 0 && i < int(m_dots.size()) ? m_dots[i] : Ref<TraceDot>(); };
    if (d > 0 && dot(d - 1)) dot(d - 1)->OnComplete();
    for (int i = d; i < d + TOTAL_VISIBLE_DOTS; ++i) {
        if (dot(i) && dot(i)->State() != TraceDot::eState::Revealed) dot(i)->OnReveal();
    }
    if (dot(d)) dot(d)->OnActivate();
    ++m_currentDotIndex;
}
