/*
 * Checks how a trace segment turns its authored fields into sample points and a length, and how a
 * config sums its segments. The derived values exist only after an update, so the helper fills in
 * the fields first and updates last, and tests that set fields by hand do the same. Lines, curves
 * and single points are covered, along with shifting, copying and subsection counts out of range.
 */
#include <gtest/gtest.h>

#include "activities/learning/tracing/trace_action.h"
#include "activities/learning/tracing/trace_object_config.h"
#include "engine/scene/log.h"

namespace {

TraceAction Segment(bool curve, int subsections, Vec2 start, Vec2 end, Vec2 apexA = Vec2(0), Vec2 apexB = Vec2(0)) {
    TraceAction action;
    action.isCurve = curve;
    action.subsections = subsections;
    action.startPosition = start;
    action.endPosition = end;
    action.apexPositionA = apexA;
    action.apexPositionB = apexB;
    action.UpdateValues();
    return action;
}

TEST(TraceAction, SamplesStartInteriorPointsAndEnd) {
    struct Case {
        const char* what;
        TraceAction action;
        size_t count;
    };
    // Subsections count only the interior points: 5 of them plus the two ends make 7, and 0 leaves
    // just the ends.
    const Case cases[] = {
        {"line", Segment(false, 5, {0, 0}, {6, 0}), 7},
        {"curve", Segment(true, 5, {0, 0}, {3, 0}, {0, 2}, {3, 2}), 7},
        {"line without subsections", Segment(false, 0, {0, 0}, {1, 1}), 2},
        {"curve without subsections", Segment(true, 0, {0, 0}, {1, 1}, {0, 1}, {1, 0}), 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        const auto& points = each.action.SubsectionPositions();
        ASSERT_EQ(points.size(), each.count);
        EXPECT_EQ(points.front(), each.action.startPosition);
        EXPECT_EQ(points.back(), each.action.endPosition);
    }
    // A curve without subsections measures 0, although its ends lie about 1.41 apart.
    EXPECT_FLOAT_EQ(cases[3].action.Length(), 0);
    // A line's interior points are evenly spaced.
    EXPECT_NEAR(cases[0].action.SubsectionPositions()[3].x, 3, 1e-5);
}

TEST(TraceAction, SpacesCurvePointsEvenlyAlongTheCurveNotInT) {
    // Control points bunched at the start make t run fast there; the dots must not bunch up at the end.
    const TraceAction curve = Segment(true, 4, {0, 0}, {10, 0}, {0.2f, 0}, {0.4f, 0});
    const auto& points = curve.SubsectionPositions();
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_NEAR(points[i].x - points[i - 1].x, 2, 0.3) << "gap " << i;
    }
}

TEST(TraceAction, StraightCurveLengthLeavesOutItsLastPiece) {
    // With control points at the thirds x is exactly 3t, so the true length is 3 and the shortfall
    // is the missing piece alone.
    const TraceAction curve = Segment(true, 5, {0, 0}, {3, 0}, {1, 0}, {2, 0});
    EXPECT_LT(curve.Length(), 3);
    EXPECT_GT(curve.Length(), 2.95f);
}

TEST(TraceAction, SinglePointIsTwoEqualPointsOfNoLength) {
    TraceAction point;
    point.isSinglePoint = true;
    point.startPosition = {1, 2};
    // The update overwrites this end with the start, so a single point ignores whatever end was
    // authored.
    point.endPosition = {5, 5};
    point.UpdateValues();
    EXPECT_EQ(point.endPosition, point.startPosition);
    EXPECT_EQ(point.SubsectionPositions(), (std::vector<Vec2>{{1, 2}, {1, 2}}));
    EXPECT_FLOAT_EQ(point.Length(), 0);
}

TEST(TraceAction, ShiftingMovesOnlyX) {
    TraceAction curve = Segment(true, 3, {0, 0}, {2, 1}, {0, 1}, {2, 2});
    // A copy, not a reference, so it keeps the points from before the shift.
    const auto before = curve.SubsectionPositions();
    // The 9s in y and z must have no effect. Both shifts take a positive amount, and the left one
    // undoes the right.
    curve.ShiftRight(Vec3(1.5f, 9, 9));
    ASSERT_EQ(curve.SubsectionPositions().size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(curve.SubsectionPositions()[i].x, before[i].x + 1.5f, 1e-5);
        EXPECT_FLOAT_EQ(curve.SubsectionPositions()[i].y, before[i].y);
    }
    EXPECT_EQ(curve.apexPositionB, Vec2(3.5f, 2));
    curve.ShiftLeft(Vec3(1.5f, 0, 0));
    EXPECT_NEAR(curve.startPosition.x, 0, 1e-6);
}

TEST(TraceAction, CopyResamplesFromTheAuthoredFields) {
    TraceAction line = Segment(false, 2, {0, 0}, {3, 0});
    line.subsectionPositions.clear();  // stale derived data must not travel with a copy
    const TraceAction copy(line);
    EXPECT_EQ(copy.SubsectionPositions().size(), 4u);
}

TEST(TraceAction, OutOfRangeSubsectionsLogAnErrorAndSampleOnlyTheEnds) {
    // Empties the log of earlier tests' errors, since each pass below expects exactly one of its
    // own.
    Log::TakeErrors();
    for (int subsections : {-3, 100000}) {
        const TraceAction curve = Segment(true, subsections, {0, 0}, {1, 0}, {0, 1}, {1, 1});
        EXPECT_EQ(curve.SubsectionPositions().size(), 2u);
        EXPECT_EQ(Log::TakeErrors().size(), 1u) << subsections;
    }
}

TEST(TraceObjectConfig, TotalsAndBoundsCoverEverySegment) {
    TraceObjectConfig config;
    config.traceActions = {Segment(false, 1, {-1, 0}, {1, 0}), Segment(false, 0, {0, -2}, {0, 3})};
    config.UpdateTotalValues();
    // Lengths 2 and 5 make 7, and 3 points and 2 make 5. The bounds hold the lowest corner first,
    // then the highest.
    EXPECT_FLOAT_EQ(config.TotalLength(), 7);
    EXPECT_EQ(config.TotalSubpositions(), 5);
    EXPECT_EQ(config.TracingBounds()[0], Vec2(-1, -2));
    EXPECT_EQ(config.TracingBounds()[1], Vec2(1, 3));
}

}  // namespace
