#pragma once

#include <array>
#include <vector>

#include "engine/scene/maths.h"

class Fields;

/// One stroke segment of a traced digit: a point to tap, a straight line or a cubic curve, and the points sampled
/// along it that the dots stand on and the finger must reach in turn. Units are the numeral's own, y up.
struct TraceAction {
    bool hasStartPoint = false;
    bool displayDots = true;
    bool isSinglePoint = false;
    Vec2 startPosition{0}, endPosition{0};
    bool isCurve = false;
    /// The curve's control points, next to the start and next to the end.
    Vec2 apexPositionA{0}, apexPositionB{0};
    /// Interior points between the start and the end.
    int subsections = 5;

    // Worked out from the fields above by `UpdateValues`.
    float length = 0;
    /// The smallest corner, then the largest, of the sub-positions.
    std::array<Vec2, 2> bounds{Vec2(0), Vec2(0)};
    std::vector<Vec2> subsectionPositions;

    TraceAction() = default;
    /// Takes the authored fields and samples them afresh.
    TraceAction(const TraceAction& copy);
    TraceAction& operator=(const TraceAction& copy);

    void Bind(Fields& fields);

    void UpdateValues();
    /// Moves the segment along x alone.
    void ShiftLeft(Vec3 offset);
    void ShiftRight(Vec3 offset);

    bool HasStartPoint() const { return hasStartPoint; }
    bool DisplayDots() const { return displayDots; }
    bool IsCurve() const { return isCurve; }
    Vec2 ApexPositionA() const { return apexPositionA; }
    Vec2 ApexPositionB() const { return apexPositionB; }
    float Length() const { return length; }
    const std::array<Vec2, 2>& Bounds() const { return bounds; }
    const std::vector<Vec2>& SubsectionPositions() const { return subsectionPositions; }

private:
    void SampleCurve(int count);
    void SampleLine(int count);
};
