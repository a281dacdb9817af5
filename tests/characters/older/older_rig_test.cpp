/*
 * Feeds small grids of filled cells to the body parser and to the outline helper, and compares the
 * places and sprites they give back with values worked out by hand. The last test checks the order
 * in which a rig with many limbs lends them out.
 */
#include <gtest/gtest.h>

#include "characters/older/body_data.h"
#include "characters/older/older_rig.h"
#include "engine/render/texture.h"
#include "support/world_fixture.h"

namespace {

using Grid = std::vector<std::vector<bool>>;
using OlderRig = WorldFixture;

TEST_F(OlderRig, TheParserPlacesHeadSpineDigitAndFeet) {
    const auto one = BodyDataParser::Parse(1, {{true}});
    // The head stands in front of its cube, towards negative z. It goes further out as it grows:
    // -1 here, -1.5 for the medium head and -2 for the large one.
    EXPECT_EQ(one.HeadPosition, Vec3(0, 0, -1));
    EXPECT_EQ(one.SpinePosition, one.HeadPosition);
    EXPECT_EQ(one.PiplingPosition, Vec3(0, 1, -0.5f));
    EXPECT_EQ(one.FeetCell, Vec3(0, 0, 0));

    const auto nine = BodyDataParser::Parse(9, Grid(3, std::vector<bool>(3, true)));
    EXPECT_EQ(nine.HeadSize, BodyData::HEAD_SIZE::Large);
    // The large head is centred on the three by three square, at (1, 1); the medium one below sits
    // at the middle of four cubes, (0.5, 0.5).
    EXPECT_EQ(nine.HeadPosition, Vec3(1, 1, -2));

    const auto three = BodyDataParser::Parse(3, {{true, true, true}});
    EXPECT_EQ(three.HeadCell, Vec3(0, 0, 0));
    EXPECT_EQ(three.ThreeButtonPosition, Vec3(1, 0, -1.1f));
    EXPECT_EQ(three.ThreeButtonRotation, 90);
    EXPECT_EQ(three.ArmCellLeft, Vec3(2, 0, 0));

    const auto four = BodyDataParser::Parse(4, Grid(2, std::vector<bool>(2, true)));
    EXPECT_EQ(four.HeadSize, BodyData::HEAD_SIZE::Medium);
    EXPECT_EQ(four.HeadPosition, Vec3(0.5f, 0.5f, -1.5f));
    EXPECT_EQ(four.FeetCell, four.SpinePosition) << "the spine stands between two filled feet";
    // The text gives the head size as a number, and Medium is 1.
    EXPECT_NE(four.ToString().find("HeadSize=1"), std::string::npos);

    // a tower of two: the head is the top cube, which has a cube below it
    const auto two = BodyDataParser::Parse(2, {{true}, {true}});
    EXPECT_EQ(two.HeadPosition, Vec3(0, 1, -1));

    // A grid without rows gives a zero position, although the number asks for five.
    const auto empty = BodyDataParser::Parse(5, {});
    EXPECT_EQ(empty.HeadPosition, Vec3(0));
}

TEST_F(OlderRig, OutlineSquaresFollowTheOpenSides) {
    GhostSpriteHelper& helper = GameObject::Create("Ghost").Add<GhostSpriteHelper>();
    // The name passed in is not used; it only helps the reader. Each call makes a new sprite, so
    // the comparisons below tell the sprites apart by pointer.
    const auto mark = [](const char*) { return std::make_shared<Sprite>(); };
    helper.squareTL = mark("TL");
    helper.squareNone = mark("None");
    helper.squareTBLR = mark("TBLR");
    helper.squareTB = mark("TB");
    const Grid square(3, std::vector<bool>(3, true));
    // The letters in a sprite's name are its open sides. Cell (0, 0) is open at the top and left,
    // so row 0 is the top row here.
    EXPECT_EQ(helper.GetSprite(square, 0, 0, 3, 3), helper.squareTL);
    EXPECT_EQ(helper.GetSprite(square, 1, 1, 3, 3), helper.squareNone);
    EXPECT_EQ(helper.GetSprite({{true}}, 0, 0, 1, 1), helper.squareTBLR);
    // The arguments are row, column, row count and column count. The middle cell of a single row
    // has neighbours left and right, which leaves top and bottom open.
    EXPECT_EQ(helper.GetSprite({{true, true, true}}, 0, 1, 1, 3), helper.squareTB);
}

TEST_F(OlderRig, TheEightLimbedRigHandsOutItsLimbs) {
    auto& body = GameObject::Create("Eight").Add<EightBody>();
    for (auto* side : {&body.LegsLefts, &body.LegsRights}) {
        for (int i = 0; i < 2; ++i) side->push_back({GameObject::Create("Leg", body.gameObject()), {}});
    }
    body.Show(1);
    EXPECT_TRUE(body.LegsLefts[0].Mesh->activeSelf());
    EXPECT_FALSE(body.LegsLefts[1].Mesh->activeSelf());
    // Each call lends the next leg and returns a pointer into the rig's own list, so the lists
    // must not grow while such pointers are in use.
    EXPECT_EQ(body.GetLegLeft(), &body.LegsLefts[0]);
    EXPECT_EQ(body.GetLegLeft(), &body.LegsLefts[1]);
    EXPECT_EQ(body.GetLegLeft(), &body.LegsRights[0]) << "the left legs are used up: a right one is lent";
    body.HideRemaining();
    // The first right leg was lent to the left side above, the second was never handed out.
    EXPECT_FALSE(body.LegsRights[1].Mesh->activeSelf());
}

}  // namespace
