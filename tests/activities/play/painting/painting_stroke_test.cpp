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
    PaintingStroke::GetInterpolatedBlobs({}, {{Vec2(0.3f)}, {Vec2(0.6f)}}, output, size);
    EXPECT_EQ(Across(output), std::vector<float>{0.3f});
    PaintingStroke::GetInterpolatedBlobs({{Vec2(0.3f)}}, {{Vec2(0.3f)}}, output, size);
    EXPECT_EQ(Across(output), std::vector<float>{0.3f});
    PaintingStroke::GetInterpolatedBlobs({}, {}, output, size);
    EXPECT_TRUE(output.empty());
}

TEST(PaintingStroke, ATinyBrushIsSpacedNoCloserThanAThousandthAndAFlingIsCapped) {
    std::vector<PaintingBlob> output;
    PaintingStroke::GetInterpolatedBlobs({{Vec2(0.1f, 0.5f)}}, {{Vec2(0.1105f, 0.5f)}}, output,
                                         [](const PaintingBlob&) { return 0.0f; });
    EXPECT_EQ(output.size(), 12u);  // ten steps of 0.001, the clamped end, and the point itself
    PaintingStroke::GetInterpolatedBlobs({{Vec2(0.001f, 0.001f)}}, {{Vec2(1, 1)}}, output,
                                         [](const PaintingBlob&) { return 0.0f; });
    EXPECT_EQ(output.size(), size_t(PaintingStroke::MAX_LOOP_COUNT));  // 1023 points and the new one
}

TEST(PaintingStroke, OnlyTheOriginIsNoSample) {
    EXPECT_FALSE(PaintingBlob{Vec2(0)}.Valid());
    EXPECT_TRUE(PaintingBlob{Vec2(0.001f, 0)}.Valid());
    EXPECT_FLOAT_EQ(PaintingBlob::Lerp({Vec2(0)}, {Vec2(1)}, 3).UV.x, 1);
}

}  // namespace
