/*
 * Builds the characters from 1 to 100 in both shapes, 200 builds in all, and checks each for its
 * cubes, colours, cages, limbs and face. The fixture mounts the pack and loads the shared building
 * parts once, and the test then builds, inspects and destroys one character at a time. The
 * expected colours are worked out from each cube's own map cell.
 */
#include <gtest/gtest.h>

#include "app/types.h"
#include "characters/build/tallycube_builder.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/cubes/tallycube_cube_cage.h"
#include "characters/tallycube_globals.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

/// Every character, default and hero, built from the shipped content.
class AllCharacters : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        // A skip here leaves the parts null and the test body is not run, but TearDown still is,
        // so it must cope with nothing being mounted.
        if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
        m_parts = Content::LoadNow<CharacterBuildHelper>("characters/character_build");
    }
    void TearDown() override {
        // The world goes first, while the content its objects were built from is still mounted.
        World::Shutdown();
        Content::Unmount();
        WorldFixture::TearDown();
    }
    /// The colour a cube must show: its own colour number's, seventy's red ten, one hundred's checkerboard.
    static Color Expected(int character, const MapTileBlock& cell) {
        // Neighbouring cells differ by one in x or y, so the remainder alternates: cell (0, 0)
        // gives 0, (1, 0) gives 1 and (1, 1) gives 0 again.
        if (character == 100) return TallycubeGlobals::GetColor100((cell.Cell.x + cell.Cell.y) % 2);
        // The last argument is true for the tens of seventy alone. A ten in any other character
        // keeps its usual colour.
        return TallycubeGlobals::GetColor(cell.Number, cell.NineRow, character == 70 && cell.Number == 10);
    }

    Shared<CharacterBuildHelper> m_parts;
};

TEST_F(AllCharacters, EachStandsWithItsCubesInTheirColoursAndItsLimbsOnThem) {
    ASSERT_TRUE(m_parts);
    for (const auto type : {ZivavevuviMap::ShapeType::Default, ZivavevuviMap::ShapeType::Hero}) {
        for (int n = 1; n <= 100; ++n) {
            SCOPED_TRACE(
                fmt::format("character {}, {}", n, type == ZivavevuviMap::ShapeType::Hero ? "hero" : "default"));
            GameObject& object = GameObject::Create("Character");
            TallycubeBuilder builder;
            builder.Build(object, m_parts, n, type, false, 1.0f);
            // Building is spread over frames, so the world is stepped until the builder is ready,
            // for at most 120 frames.
            for (int frame = 0; frame < 120 && !builder.IsReady(); ++frame) Step();
            ASSERT_TRUE(builder.IsReady());
            ASSERT_EQ(builder.Cubes().size(), size_t(n));
            for (const auto& cube : builder.Cubes()) {
                const auto* renderer = cube->gameObject().FindComponent<MeshRenderer>();
                ASSERT_NE(renderer, nullptr);
                EXPECT_EQ(renderer->color(), Expected(n, cube->BlockTile()));
                // The cage object exists on every cube, and whether it is active must agree with
                // the cube's cell.
                EXPECT_EQ(cube->BlockTile().HasCage(), cube->CubeCage()->gameObject().activeSelf());
            }
            for (const auto& limb : builder.limbOffsets()) {
                ASSERT_TRUE(limb.Limb) << "every limb has its bone";
                ASSERT_TRUE(limb.Cube);
                // The cube's place is summed through its holder and the body, which brings it into
                // the terms of the limb's local position before the two are compared.
                const Vec3 gap =
                    limb.Limb->transform().localPosition() -
                    (limb.Cube->transform().localPosition() + builder.cubeHolder()->transform().localPosition() +
                     builder.body()->transform().localPosition());
                EXPECT_LT(glm::length(gap), 1.6f) << "a limb stays by its cube";
                const std::string& bone = limb.Limb->name;
                if (bone.find("Arm") != std::string::npos || bone.find("spine") != std::string::npos) {
                    // an arm turns about its shoulder, which is on the side of its cube, so that a raised arm stays
                    // beside the body
                    const Vec3 shoulder = limb.Limb->transform().position() - limb.Cube->transform().position();
                    // The absolute value lets the shoulder be on the left or the right. It must
                    // lie between 0.44 and 0.56 from the middle of the cube.
                    EXPECT_NEAR(std::abs(shoulder.x), 0.5f, 0.06f) << bone;
                    EXPECT_LT(std::abs(shoulder.y), 0.3f) << bone;
                }
            }
            ASSERT_TRUE(builder.Face());
            ASSERT_TRUE(builder.pipling());
            EXPECT_GT(builder.pipling()->transform().localPosition().y, 0);
            // The character is destroyed before the errors are taken, so an error raised while it
            // is taken down counts too, and the trace still names its number and shape.
            DestroyNow(object);
            // the robot runs fail on any error line, so every one of the hundred builds without one
            for (const auto& line : Log::TakeErrors()) ADD_FAILURE() << line;
        }
    }
}

}  // namespace
