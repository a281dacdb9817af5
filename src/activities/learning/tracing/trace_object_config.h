#pragma once

#include <array>
#include <vector>

#include "activities/learning/tracing/trace_action.h"
#include "engine/content/asset.h"
#include "engine/scene/maths.h"

class Sprite;

/// One traceable digit, as authored: its outline and fill pictures, the colour of each place in a row, how near the
/// finger must come and how far it may stray, and its strokes in the order they are written.
class TraceObjectConfig : public DataAsset {
public:
    void Bind(Fields& fields) override;
    /// A digit must start a stroke at its first segment and keep its reach inside its leeway.
    void Validate(std::vector<std::string>& problems) const override;

    /// Appends a new default segment.
    void AddTouchAction();
    /// The sums and the bounds over the segments as they are stored; needs at least one segment.
    void UpdateTotalValues();

    const Shared<Sprite>& backingSprite() const { return m_backingSprite; }
    const Shared<Sprite>& filledSpriteUnit() const { return m_fillSpriteUnit; }
    const Shared<Sprite>& filledSpriteTen() const { return m_fillSpriteTen; }
    const Shared<Sprite>& filledSpriteHundred() const { return m_fillSpriteHundred; }
    Color fillColorUnit() const { return m_fillColorUnit; }
    Color fillColorTen() const { return m_fillColorTen; }
    Color fillColorHundred() const { return m_fillColorHundred; }
    const std::vector<TraceAction>& TraceActions() const { return traceActions; }
    const AssetReference& voRhymingAssetReference() const { return m_voRhymingAssetReference; }
    float tracingMinDistance() const { return m_tracingMinDistance; }
    float tracingMaxDistance() const { return m_tracingMaxDistance; }
    int id() const { return m_id; }
    float TotalLength() const { return totalLength; }
    int TotalSubpositions() const { return totalSubpositions; }
    const std::array<Vec2, 2>& TracingBounds() const { return tracingBounds; }

    int m_id = 0;
    Shared<Sprite> m_backingSprite;
    Shared<Sprite> m_fillSpriteUnit, m_fillSpriteTen, m_fillSpriteHundred;
    Color m_fillColorUnit{0, 0, 0, 0}, m_fillColorTen{0, 0, 0, 0}, m_fillColorHundred{0, 0, 0, 0};
    AssetReference m_voRhymingAssetReference;
    /// In the numeral's units: how close the finger's path must pass a target to reach it.
    float m_tracingMinDistance = 0.2f;
    /// How far the finger may be from the segment that it is tracing.
    float m_tracingMaxDistance = 2.5f;
    float totalLength = 0;
    int totalSubpositions = 0;
    std::array<Vec2, 2> tracingBounds{Vec2(0), Vec2(0)};
    std::vector<TraceAction> traceActions;
};
