#include "characters/cubes/tallycube_cube.h"

#include <gtest/gtest.h>

#include "characters/cubes/tallycube_cube_cage.h"
#include "characters/tallycube_globals.h"
#include "support/world_fixture.h"

namespace {

/// Stands in for a renderer: it keeps the colour it is given.
class Swatch : public Component, public ITintable {
public:
    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }

private:
    Color m_color{1, 1, 1, 1};
};

/// A cube as its template lays it out: overlay, cage of four edges, and a glow with two parts.
class Cubes : public WorldFixture {
protected:
    // The children are made, under the names that the cube looks for, before Init runs. The Ring
    // starts switched off, so the glow test can tell whether lighting the glow turns on its parts
    // too.
    TallycubeCube& MakeCube(int character, const MapTileBlock& cell) {
        GameObject& cube = GameObject::Create("Cube");
        cube.Add<Swatch>();
        GameObject::Create("SpriteOverlay", cube);
        GameObject& frame = GameObject::Create("Frame", cube);
        auto& cage = frame.Add<TallycubeCubeCage>();
        // The four edges share one name, so the cage can tell them apart only by these fields.
        for (auto* edge : {&cage.up, &cage.down, &cage.left, &cage.right}) {
            GameObject& made = GameObject::Create("Edge", frame);
            made.Add<Swatch>();
            *edge = made;
        }
        GameObject& glow = GameObject::Create("Glow", cube);
        GameObject::Create("Ring", glow).SetActive(false);
        GameObject::Create("Sparkle", glow);
        auto& component = cube.Add<TallycubeCube>();
        component.Init(character, cell, 0);
        return component;
    }
    static Color Tint(const GameObject& object) { return object.FindComponent<Swatch>()->color(); }
};

// GetBlockIdFromTileCode also writes nineRow, so it has to run before the value is copied into the
// block.
MapTileBlock Cell(int code, Vec2i at = {0, 0}, std::string cage = "") {
    int nineRow = 0;
    MapTileBlock block(ZivavevuviMap::GetBlockIdFromTileCode(code, nineRow), code, at);
    block.NineRow = nineRow;
    block.CageTag = std::move(cage);
    return block;
}

TEST_F(Cubes, EachCubeTakesTheColourOfItsCell) {
    struct Case {
        const char* what;
        int character, code;
        Vec2i cell;
        Color colour;
    };
    // Code 12 gives red for 70 and white for 30, so the code alone does not settle the colour. For
    // 100 the cell matters too: one step along or one step up from (0, 0) both lead to colour 1.
    const Case cases[] = {
        {"a ten of seventy is red", 70, 12, {0, 0}, TallycubeGlobals::ZivavevuvIpecialTen},
        {"a ten of thirty is white", 30, 12, {0, 0}, Color{1, 1, 1, 1}},
        {"a three of twenty-three", 23, 3, {0, 0}, TallycubeGlobals::GetColor(3, 0)},
        {"the third shade of nine", 9, 11, {0, 0}, TallycubeGlobals::GetColor(9, 2)},
        {"one hundred's first square", 100, 21, {0, 0}, TallycubeGlobals::GetColor100(0)},
        {"one hundred's next along", 100, 21, {1, 0}, TallycubeGlobals::GetColor100(1)},
        {"one hundred's next up", 100, 21, {0, 1}, TallycubeGlobals::GetColor100(1)},
    };
    for (const auto& [what, character, code, at, colour] : cases) {
        const auto& cube = MakeCube(character, Cell(code, at));
        EXPECT_EQ(Tint(cube.gameObject()), colour) << what;
    }
}

TEST_F(Cubes, GlowLightsTheCubeAndResetBringsItBack) {
    auto& cube = MakeCube(4, Cell(4));
    const Color body = Tint(cube.gameObject());
    ASSERT_TRUE(cube.CubeGlow());
    EXPECT_FALSE(cube.CubeGlow()->activeSelf());
    EXPECT_FALSE(cube.SpriteOverlay()->activeSelf());
    // The second round shows that a reset leaves the cube fit to glow again and that its own
    // colour is not lost on the way.
    for (int round = 0; round < 2; ++round) {
        cube.Glow();
        EXPECT_EQ(Tint(cube.gameObject()), TallycubeGlobals::GetColorGlow(4, 0));
        EXPECT_TRUE(cube.CubeGlow()->activeInHierarchy());
        EXPECT_TRUE(cube.CubeGlow()->Find("Ring")->activeInHierarchy()) << "every part of the glow shows";
        cube.ResetGlow();
        EXPECT_EQ(Tint(cube.gameObject()), body);
        EXPECT_FALSE(cube.CubeGlow()->activeSelf());
    }
}

TEST_F(Cubes, TheCageShowsTheEdgesItsTagNames) {
    // The letters after the underscore name the edges to show: T for up, B for down, R for right.
    // L is not among them, so the left edge must be hidden.
    const auto& caged = MakeCube(30, Cell(14, {0, 0}, "Cage_TBR"));
    const auto cage = caged.CubeCage();
    ASSERT_TRUE(cage);
    EXPECT_TRUE(cage->gameObject().activeSelf());
    EXPECT_TRUE(cage->up->activeSelf());
    EXPECT_TRUE(cage->down->activeSelf());
    EXPECT_TRUE(cage->right->activeSelf());
    EXPECT_FALSE(cage->left->activeSelf());
    EXPECT_EQ(Tint(*cage->up), TallycubeGlobals::GetColorCage(30, 1));

    // An empty tag hides the whole frame, not just its edges.
    const auto& plain = MakeCube(3, Cell(3));
    EXPECT_FALSE(plain.CubeCage()->gameObject().activeSelf());
}

TEST_F(Cubes, AMissingPartIsLoggedAndTheCubeStillColours) {
    GameObject& bare = GameObject::Create("Bare");
    bare.Add<Swatch>();
    auto& cube = bare.Add<TallycubeCube>();
    cube.Init(5, Cell(5), 0);
    // One error for each absent part: the overlay, the frame and the glow.
    EXPECT_EQ(Log::TakeErrors().size(), 3u);
    EXPECT_EQ(Tint(bare), TallycubeGlobals::GetColor(5, 0));
    // Nothing is checked after these two calls; the point is that both get through without a glow
    // to switch.
    cube.Glow();
    cube.ResetGlow();
}

}  // namespace
