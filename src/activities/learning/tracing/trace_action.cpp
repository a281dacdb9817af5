/*
 * Turns the authored fields of one segment into the points, length and bounds that
 * TraceObjectConfig adds up. UpdateValues does this through SampleCurve or SampleLine, and the
 * copy, Bind and shift methods all end by calling it. Code that writes the public fields directly
 * must call it too, or the derived values go stale.
 */
#include "activities/learning/tracing/trace_action.h"

#include "activities/learning/tracing/tracing_defines.h"
#include "core/utils/algebra.h"
#include "engine/content/fields.h"
#include "engine/scene/log.h"

namespace Algebra = Games::Utils::Algebra;

TraceAction::TraceAction(const TraceAction& copy) { *this = copy; }

TraceAction& TraceAction::operator=(const TraceAction& copy) {
    hasStartPoint = copy.hasStartPoint;
    displayDots = copy.displayDots;
    isSinglePoint = copy.isSinglePoint;
    isCurve = copy.isCurve;
    startPosition = copy.startPosition;
    endPosition = copy.endPosition;
    apexPositionA = copy.apexPositionA;
    apexPositionB = copy.apexPositionB;
    subsections = copy.subsections;
    // The derived values are sampled again rather than copied, so the copy agrees with its own
    // fields even if the source was edited without an update.
    UpdateValues();
    return *this;
}

void TraceAction::Bind(Fields& fields) {
    FIELDS(hasStartPoint, displayDots, isSinglePoint, startPosition, endPosition, isCurve, apexPositionA, apexPositionB,
           subsections);
    if (subsections < 0 || subsections > TracingDefines::MAX_SUBSECTIONS) {
        fields.Refuse("subsections must be 0 to " + std::to_string(TracingDefines::MAX_SUBSECTIONS));
    }
    UpdateValues();
}

void TraceAction::UpdateValues() {
    int count = subsections;
    // The range is tested here as well as in Bind because the field can be set directly. Only the
    // local count drops to 0; subsections keeps its value.
    if (count < 0 || count > TracingDefines::MAX_SUBSECTIONS) {
        Log::Error("[TraceAction] {} subsections is out of 0..{}; using none", count, TracingDefines::MAX_SUBSECTIONS);
        count = 0;
    }
    subsectionPositions.clear();
    if (isSinglePoint) {
        length = 0;
        // A tap overwrites its authored end, and stores the start twice so that it has a first and
        // a last point like the other kinds.
        endPosition = startPosition;
        subsectionPositions = {startPosition, startPosition};
    } else if (isCurve) {
        SampleCurve(count);
    } else {
        SampleLine(count);
    }
    // front() needs a point to exist: each branch above stores at least a start and an end.
    bounds = {subsectionPositions.front(), subsectionPositions.front()};
    for (const Vec2 point : subsectionPositions) {
        bounds[0] = glm::min(bounds[0], point);
        bounds[1] = glm::max(bounds[1], point);
    }
}

// The length runs to the last sample before the end, and each interior point is the sample just past the one whose
// running length reaches its share: the dots then fall evenly along the curve rather than evenly in t.
void TraceAction::SampleCurve(int count) {
    // For 5 subsections this gives 150 samples, with t running from 1/151 to 150/151. For 0 there
    // are none, so the length stays 0 and only the two ends are stored.
    const int samples = count * TracingDefines::BEZIER_APPROXIMATION_QUALITY;
    std::vector<Vec2> polyline{startPosition};
    polyline.reserve(samples + 1);
    length = 0;
    for (int k = 1; k <= samples; ++k) {
        const float t = float(k) / float(samples + 1);
        polyline.push_back(
            Algebra::GetCubicBezierPosition(t, startPosition, endPosition, apexPositionA, apexPositionB));
        length += glm::distance(polyline[k - 1], polyline[k]);
    }
    subsectionPositions.push_back(startPosition);
    int j = 0;
    float sum = 0;
    for (int i = 1; i <= count; ++i) {
        const float target = float(i) / float(count + 1) * length;
        // The targets only grow, so sum and j carry on from one to the next and the polyline is
        // walked once.
        while (sum < target && j < samples) {
            sum += glm::distance(polyline[j], polyline[j + 1]);
            ++j;
        }
        // When j has reached the last sample, j + 1 would index past the polyline; the minimum
        // holds it there.
        subsectionPositions.push_back(polyline[std::min(j + 1, samples)]);
    }
    subsectionPositions.push_back(endPosition);
}

void TraceAction::SampleLine(int count) {
    length = glm::distance(startPosition, endPosition);
    subsectionPositions.push_back(startPosition);
    for (int i = 1; i <= count; ++i) {
        // A count of 4 places points at 0.2, 0.4, 0.6 and 0.8 of the way, leaving the ends to the
        // lines around the loop.
        subsectionPositions.push_back(
            Algebra::GetLinearPosition(float(i) / float(count + 1), startPosition, endPosition));
    }
    subsectionPositions.push_back(endPosition);
}

void TraceAction::ShiftLeft(Vec3 offset) { ShiftRight(-offset); }

void TraceAction::ShiftRight(Vec3 offset) {
    for (Vec2* point : {&startPosition, &endPosition, &apexPositionA, &apexPositionB}) point->x += offset.x;
    UpdateValues();
}
