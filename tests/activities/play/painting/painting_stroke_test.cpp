/*
 * Checks the arithmetic that turns finger positions into brush samples, with no world or fixture.
 * Positions are fractions of the canvas, and a callback gives the brush size from which the
 * spacing is taken. GetInterpolatedBlobs replaces its output on each call and ends on the new
 * point, while Walk appends and returns the place from which the next call must go on. OnCanvas
 * finds which stretch of a move lies on the canvas.
 */
#include <gtest/gtest.h>

#include "activities/play/painting/painting_brush.h"

namespace {

std::vector<float> Across(const std::vector<PaintingBlob>& blobs) {
    std::vector<float> xs;
    for (const auto& blob : blobs) xs.push_back(blob.UV.x);
    return xs;
}

TEST(PaintingStroke, AMoveIsFilledAtATenthOfTheBrushAndEndsOnTheNewPointTwice) {
    std::vector<PaintingBlob> output;
    int asked = 0;
    // A brush of 0.1 gives a spacing of 0.01. From 0.2 the steps land on 0.21 to 0.24, the fifth
    // would be 0.25 and is clamped to 0.245, and the new point follows.
    PaintingStroke::GetInterpolatedBlobs({{Vec2(0.2f, 0.5f)}}, {{Vec2(0.245f, 0.5f)}}, output,
                                         [&](const PaintingBlob&) { return ++asked, 0.1f; });
    const std::vector<float> xs = Across(output);
    ASSERT_EQ(xs.size(), 6u);
    const float expected[] = {0.21f, 0.22f, 0.23f, 0.24f, 0.245f, 0.245f};
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(asked, 6);  // once for the start and once for each point made
}

TEST(PaintingStroke, AStrokeStartsWithOneBlobAndAStillFingerStampsOnceAFrame) {
    std::vector<PaintingBlob> output;
    const auto size = [](const PaintingBlob&) { return 0.1f; };
    // With no earlier point there is nothing to fill from, so only the first of the two new points
    // is stamped.
    PaintingStroke::GetInterpolatedBlobs({}, {{Vec2(0.3f)}, {Vec2(0.6f)}}, output, size);
    EXPECT_EQ(Across(output), std::vector<float>{0.3f});
    PaintingStroke::GetInterpolatedBlobs({{Vec2(0.3f)}}, {{Vec2(0.3f)}}, output, size);
    EXPECT_EQ(Across(output), std::vector<float>{0.3f});
    // The output still holds a blob from the call above, so this also shows that it is cleared
    // when there is nothing to draw.
    PaintingStroke::GetInterpolatedBlobs({}, {}, output, size);
    EXPECT_TRUE(output.empty());
}

TEST(PaintingStroke, ATinyBrushIsSpacedNoCloserThanAThousandthAndAFlingIsCapped) {
    std::vector<PaintingBlob> output;
    PaintingStroke::GetInterpolatedBlobs({{Vec2(0.1f, 0.5f)}}, {{Vec2(0.1105f, 0.5f)}}, output,
                                         [](const PaintingBlob&) { return 0.0f; });
    EXPECT_EQ(output.size(), 12u);  // ten steps of 0.001, the clamped end, and the point itself
    // The diagonal is about 1.41 long and would need some 1,400 steps of 0.001, more than the cap.
    // It starts just off zero because a blob at the origin does not count as valid.
    PaintingStroke::GetInterpolatedBlobs({{Vec2(0.001f, 0.001f)}}, {{Vec2(1, 1)}}, output,
                                         [](const PaintingBlob&) { return 0.0f; });
    EXPECT_EQ(output.size(), size_t(PaintingStroke::MAX_LOOP_COUNT));  // 1023 points and the new one
}

// A quick stroke is cut into frames wherever the finger happens to be; its samples run on at one spacing through
// every cut, with no knot of samples where a frame ended.
TEST(PaintingStroke, AWalkedStrokeIsEvenlySpacedWhereverTheFramesCutIt) {
    const auto size = [](const PaintingBlob&) { return 0.1f; };
    std::vector<PaintingBlob> samples;
    PaintingBlob last{Vec2(0.2f, 0.5f)};
    for (const float finger : {0.213f, 0.2305f, 0.2306f, 0.2649f}) {
        // Walk returns the last sample laid, not the finger, so the leftover carries over. The
        // four frames lay 0.21, then 0.22 and 0.23, then nothing, then 0.24 to 0.26.
        last = PaintingStroke::Walk(last, {Vec2(finger, 0.5f)}, samples, size, 1);
        EXPECT_LE(last.UV.x, finger);
        EXPECT_GT(last.UV.x, finger - 0.01f) << "less than a spacing is left for the next frame";
    }
    const std::vector<float> xs = Across(samples);
    ASSERT_EQ(xs.size(), 6u);
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], 0.21f + 0.01f * float(i), 1e-5f) << i;
    EXPECT_EQ(last.UV, samples.back().UV);
}

// On paper wider than it is high, a step across covers as many texels as a step up.
TEST(PaintingStroke, AWalkSpacesItsSamplesByTheCanvasTexelsNotItsShape) {
    const float aspect = 16.0f / 9.0f;
    const auto size = [](const PaintingBlob&) { return 0.09f; };
    struct Case {
        Vec2 to, step;
    };
    // A brush of 0.09 is spaced at 0.009 of the canvas height. Across, that is divided by the
    // aspect, about 0.0051 of the width; downwards the step is negative.
    for (const Case& each : {Case{Vec2(0.8f, 0.5f), Vec2(0.009f / aspect, 0)}, Case{Vec2(0.5f, 0.9f), Vec2(0, 0.009f)},
                             Case{Vec2(0.5f, 0.1f), Vec2(0, -0.009f)}}) {
        std::vector<PaintingBlob> samples;
        PaintingStroke::Walk({Vec2(0.5f)}, {each.to}, samples, size, aspect);
        ASSERT_GE(samples.size(), 2u);
        EXPECT_NEAR(samples[1].UV.x - samples[0].UV.x, each.step.x, 1e-5f);
        EXPECT_NEAR(samples[1].UV.y - samples[0].UV.y, each.step.y, 1e-5f);
    }
    std::vector<PaintingBlob> samples;
    const PaintingBlob from{Vec2(0.5f)};
    // 0.004 across counts as about 0.0071 once multiplied by the aspect, which is still short of
    // 0.009.
    EXPECT_EQ(PaintingStroke::Walk(from, {Vec2(0.504f, 0.5f)}, samples, size, aspect).UV, from.UV);
    EXPECT_TRUE(samples.empty()) << "a finger less than a spacing on lays nothing yet";
    // A move of no length has no direction to step in, so it must lay nothing and hand back its
    // start.
    EXPECT_EQ(PaintingStroke::Walk(from, {Vec2(0.5f)}, samples, size, aspect).UV, from.UV);
    EXPECT_TRUE(samples.empty());
}

TEST(PaintingStroke, AWalkLongerThanTheCapGoesOnFromTheFinger) {
    std::vector<PaintingBlob> samples;
    const PaintingBlob end = PaintingStroke::Walk(
        {Vec2(0.001f)}, {Vec2(1)}, samples, [](const PaintingBlob&) { return 0.0f; }, 1);
    EXPECT_EQ(samples.size(), size_t(PaintingStroke::MAX_LOOP_COUNT - 1));
    // Past the cap the rest of the move is dropped. Returning the last sample instead would make
    // the next frame work through the backlog.
    EXPECT_EQ(end.UV, Vec2(1));
}

TEST(PaintingStroke, OnlyTheOriginIsNoSample) {
    EXPECT_FALSE(PaintingBlob{Vec2(0)}.Valid());
    EXPECT_TRUE(PaintingBlob{Vec2(0.001f, 0)}.Valid());
    // The fraction is clamped, so 3 gives the end point and not one beyond it.
    EXPECT_FLOAT_EQ(PaintingBlob::Lerp({Vec2(0)}, {Vec2(1)}, 3).UV.x, 1);
}

TEST(PaintingStroke, TheWayAcrossTheCanvasIsWhereItComesOnAndWhereItLeaves) {
    struct Case {
        const char* what;
        Vec2 from, to;
        // Fractions of the move, not positions: x is where it comes onto the canvas and y where it
        // leaves. Empty when it never touches the canvas.
        std::optional<Vec2> on;
    };
    // From 0.6 to 1.4 the edge at 1 is reached after 0.4 of 0.8, hence 0.5. The move past the
    // corner keeps x + y at 2.1 while the corner itself has 2, so it misses. The last move runs
    // parallel to the edge and has no crossing to work out.
    const Case cases[] = {
        {"inside all the way", {0.2f, 0.5f}, {0.6f, 0.5f}, Vec2(0, 1)},
        {"out over the right edge", {0.6f, 0.5f}, {1.4f, 0.5f}, Vec2(0, 0.5f)},
        {"in over the left edge", {-0.2f, 0.3f}, {0.2f, 0.3f}, Vec2(0.5f, 1)},
        {"out over the top", {0.5f, 0.8f}, {0.5f, 1.2f}, Vec2(0, 0.5f)},
        {"out over a corner", {0.8f, 0.8f}, {1.2f, 1.2f}, Vec2(0, 0.5f)},
        {"across from off to off", {-0.5f, 0.5f}, {1.5f, 0.5f}, Vec2(0.25f, 0.75f)},
        {"past a corner, missing it", {0.9f, 1.2f}, {1.2f, 0.9f}, std::nullopt},
        {"along the outside of an edge", {1.1f, 0.2f}, {1.1f, 0.8f}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> on = PaintingStroke::OnCanvas(c.from, c.to);
        ASSERT_EQ(on.has_value(), c.on.has_value()) << c.what;
        if (on) {
            EXPECT_NEAR(on->x, c.on->x, 1e-5f) << c.what;
            EXPECT_NEAR(on->y, c.on->y, 1e-5f) << c.what;
        }
    }
}

}  // namespace
