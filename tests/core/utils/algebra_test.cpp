/*
 * Holds the Algebra helpers to numbers worked out by hand: points on lines and curves, the nearest
 * point of a segment, and the layout of a row of letters. Ends, fractions out of range and
 * segments without length are among the cases. The tests share no state, and those that compare
 * points go through ExpectNear, whose label tells which case failed.
 */
#include "core/utils/algebra.h"

#include <gtest/gtest.h>

namespace {

using namespace Games::Utils;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << label;
}

TEST(Algebra, LinearPositionClampsItsFraction) {
    const std::vector<std::pair<float, Vec2>> cases{{1.5f, {2, 4}}, {-1, {0, 0}}, {0.25f, {0.5f, 1}}, {1, {2, 4}}};
    for (const auto& [t, expected] : cases) {
        ExpectNear(Algebra::GetLinearPosition(t, {0, 0}, {2, 4}), expected, "t=" + std::to_string(t));
    }
}

TEST(Algebra, CubicCurveRunsFromEndToEndPulledByTheApexes) {
    const Vec2 a(0, 0), b(10, 0), aApex(0, 8), bApex(10, 8);
    ExpectNear(Algebra::GetCubicBezierPosition(0, a, b, aApex, bApex), a, "start");
    ExpectNear(Algebra::GetCubicBezierPosition(1, a, b, aApex, bApex), b, "end");
    // At one half the weights are 1/8, 3/8, 3/8 and 1/8, which puts the middle at (5, 6).
    ExpectNear(Algebra::GetCubicBezierPosition(0.5f, a, b, aApex, bApex),
               0.125f * a + 0.375f * aApex + 0.375f * bApex + 0.125f * b, "middle");
    // Not clamped: past the end it carries on, swinging below the line where a clamp would stop at the end.
    EXPECT_LT(Algebra::GetCubicBezierPosition(1.2f, a, b, aApex, bApex).y, -1);
}

TEST(Algebra, NearestPointStaysOnTheSegment) {
    struct Case {
        Vec2 finger, a, b, expected;
    };
    // In order: a foot inside the segment, one before its start, one past its end, and one on a
    // diagonal. The last two have no length or almost none, where a plain projection would divide
    // by zero or nearly so.
    const std::vector<Case> cases{
        {{5, 5}, {0, 0}, {10, 0}, {5, 0}},   {{-3, 2}, {0, 0}, {10, 0}, {0, 0}},
        {{14, 1}, {0, 0}, {10, 0}, {10, 0}}, {{0, 10}, {0, 0}, {10, 10}, {5, 5}},
        {{7, 7}, {3, 3}, {3, 3}, {3, 3}},    {{7, 7}, {3, 3}, {3, 3.000001f}, {3, 3.000001f}},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const auto& [finger, a, b, expected] = cases[i];
        ExpectNear(Algebra::FindNearestPointOnLine(finger, a, b), expected, "case " + std::to_string(i));
    }
    EXPECT_FLOAT_EQ(Algebra::GetDistance({1, 1}, {4, 5}), 5);
}

TEST(Algebra, RowWidthCountsOneAndTwoLetterTextsWithPaddingBetween) {
    // Padding 1, one letter 2 wide, two letters 3 wide: 2 + 3 + 0 for the three texts and two gaps
    // of 1 make 7. The three-letter text adds no width, yet its gap counts.
    EXPECT_FLOAT_EQ(Algebra::GetRequiredWidthForLetters({"a", "sh", "xyz"}, 1, 2, 3), 7);
    // "ñ" is one letter though it takes two bytes in UTF-8: 2 + 3 + 0.5.
    EXPECT_FLOAT_EQ(Algebra::GetRequiredWidthForLetters({"ñ", "ch"}, 0.5f, 2, 3), 5.5f);
    EXPECT_FLOAT_EQ(Algebra::GetRequiredWidthForLetters({"a"}, 1, 2, 3), 2);
    EXPECT_FLOAT_EQ(Algebra::GetRequiredWidthForLetters({}, 1, 2, 3), 0);
}

TEST(Algebra, RowStartsAQuarterOfItsFirstElementIn) {
    // Half the row to the left and a quarter of the element back: 0 - 10/2 + 4/4 = -4, with y and
    // z kept.
    EXPECT_EQ(Algebra::GetInitialPositionOnCenteredRow({0, 1, 2}, 10, 4), Vec3(-4, 1, 2));
}

}  // namespace
