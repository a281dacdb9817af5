/*
 * Places five beads along a straight path at a fixed spacing and checks where they stop and what
 * is logged.
 */
#include "core/toolkit/spline_test.h"

#include <gtest/gtest.h>

#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

class SplineTestTest : public WorldFixture {};

TEST_F(SplineTestTest, ItStringsTransformsAlongThePathAndSaysWhenTheyPileUpAtTheEnd) {
    GameObject& holder = GameObject::Create("Path");
    auto& spline = holder.Add<SplineTest>();
    std::vector<Transform*> beads;
    for (int i = 0; i < 5; ++i) beads.push_back(&GameObject::Create("Bead").transform());
    spline.Configure({{0, 0}, {10, 0}}, {beads.begin(), beads.end()}, 4);
    Log::TakeLines();
    spline.DoPosition();
    // The spacing of 4 asks for 0, 4, 8, 12 and 16 on a path 10 long, so the last two both stop at
    // 10, and that one repeat gives the one message.
    const float expected[] = {0, 4, 8, 10, 10};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(beads[size_t(i)]->position().x, expected[i], 1e-3f);
        EXPECT_NEAR(beads[size_t(i)]->position().y, 0, 1e-3f);
    }
    const auto lines = Log::TakeLines();
    EXPECT_EQ(std::ranges::count(lines, std::string("info: [SplineTest] Pos is the same, must have reached the end.")),
              1);
}

}  // namespace
