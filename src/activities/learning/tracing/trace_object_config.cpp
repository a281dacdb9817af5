/*
 * Loads one digit's record, checks it, and sums its segments. Bind reads the segments before it
 * totals them, and UpdateTotalValues relies on each segment's own derived values being up to date.
 */
#include "activities/learning/tracing/trace_object_config.h"

#include "engine/content/fields.h"
#include "engine/render/texture.h"

void TraceObjectConfig::Bind(Fields& fields) {
    FIELDS(m_id, m_backingSprite, m_fillSpriteUnit, m_fillSpriteTen, m_fillSpriteHundred, m_fillColorUnit,
           m_fillColorTen, m_fillColorHundred, m_voRhymingAssetReference, m_tracingMinDistance, m_tracingMaxDistance,
           traceActions);
    if (!traceActions.empty()) UpdateTotalValues();
}

void TraceObjectConfig::Validate(std::vector<std::string>& problems) const {
    const std::string name = "trace record '" + address() + "': ";
    if (traceActions.empty()) problems.push_back(name + "has no traceActions");
    if (!traceActions.empty() && !traceActions.front().hasStartPoint) {
        problems.push_back(name + "its first segment must have hasStartPoint, or nothing starts the first stroke");
    }
    // Written as a negated whole so that a NaN distance is refused too. Equal distances also fail;
    // the defaults 0.2 and 2.5 pass.
    if (!(m_tracingMinDistance > 0 && m_tracingMinDistance < m_tracingMaxDistance)) {
        problems.push_back(name + "needs 0 < m_tracingMinDistance < m_tracingMaxDistance");
    }
    if (!m_backingSprite) problems.push_back(name + "has no m_backingSprite");
}

void TraceObjectConfig::AddTouchAction() {
    TraceAction action;
    action.UpdateValues();
    // The totals do not include the new segment until UpdateTotalValues is called.
    traceActions.push_back(action);
}

void TraceObjectConfig::UpdateTotalValues() {
    if (traceActions.empty()) return;
    totalLength = 0;
    totalSubpositions = 0;
    // Starting from the first segment rather than from zero keeps the origin out of the bounds
    // when no stroke goes near it.
    tracingBounds = traceActions.front().bounds;
    for (const TraceAction& action : traceActions) {
        totalLength += action.length;
        // Both ends of a segment count, even where two segments meet: two segments of 5
        // subsections give 7 + 7 = 14.
        totalSubpositions += int(action.subsectionPositions.size());
        tracingBounds[0] = glm::min(tracingBounds[0], action.bounds[0]);
        tracingBounds[1] = glm::max(tracingBounds[1], action.bounds[1]);
    }
}
