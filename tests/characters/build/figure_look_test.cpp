/*
 * Builds characters and blobs from the baked pack, draws them and checks what can be measured:
 * readiness, draw calls, pixels, positions. Figures are placed through the fixture, which keeps
 * their builders; the world is then stepped so that assembly can finish, a frame is drawn, and the
 * builders are asked how they ended up. Assembly takes time, so a figure's readiness can be
 * checked only after a step. Tests that go through characters in rounds empty both the scene and
 * the list of builders each time. How a mark or an accessory looks is left to the saved pictures.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/types.h"
#include "characters/blobs/dotling.h"
#include "characters/blobs/dotling_2d.h"
#include "characters/build/tallycube_builder.h"
#include "characters/cubes/tallycube_cube.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "support/paths.h"
#include "support/render_fixture.h"

namespace {

/// Characters built from the shipped content and drawn. With TALLYCUBES_SHOTS set to a folder, each test leaves its
/// picture there.
class FigureLook : public RenderFixture {
protected:
    // The skip comes before the mount, so without a pack no test body runs and m_parts stays null.
    // GoogleTest calls TearDown even after a skip or a fatal failure here, so TearDown is also
    // reached with nothing mounted.
    void SetUp() override {
        RenderFixture::SetUp();
        RegisterTypes();
        if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
        m_parts = Content::LoadNow<CharacterBuildHelper>("characters/character_build");
        ASSERT_TRUE(m_parts);
    }
    // Undoes SetUp backwards: the builders go while the content they were built from is still
    // mounted, and the render fixture goes last.
    void TearDown() override {
        m_builders.clear();
        Content::Unmount();
        RenderFixture::TearDown();
    }
    Camera& Look(Vec3 at, float height) {
        auto& object = GameObject::Create("Camera");
        // At 30 degrees a distance d spans 2 * d * tan(15), about 0.536 * d, so 1.9 heights away
        // the view spans about 1.02 heights. A height of 13 puts the camera 24.7 units back and
        // spans about 13.2.
        object.transform().SetPosition(at + Vec3(0, 0, -height * 1.9f));
        auto& camera = object.Add<Camera>();
        camera.SetFieldOfView(30);
        camera.SetBackgroundColor(Color::Hex(0xbfe8ff));
        return camera;
    }
    // Starts a figure and returns at once; it is not ready until the world has been stepped. The
    // reference that comes back lasts until m_builders is cleared.
    TallycubeBuilder& Place(int number, Vec3 at, bool hero, bool glass = false) {
        GameObject& character = GameObject::Create(fmt::format("Character {}", number));
        character.transform().SetPosition(at);
        // Each builder has an allocation of its own, so references returned earlier stay good when
        // the vector grows.
        auto& builder = *m_builders.emplace_back(std::make_unique<TallycubeBuilder>());
        builder.Build(character, m_parts, number,
                      hero ? ZivavevuviMap::ShapeType::Hero : ZivavevuviMap::ShapeType::Default, glass, 1.0f);
        return builder;
    }
    // Gives every figure half a second to assemble, moves bodies and limbs to their places, and
    // only then draws. Callers make their readiness checks after this call, not before it.
    Renderer::Frame Shoot(const std::string& name) {
        Step(0.5f);
        for (const auto& builder : m_builders) builder->UpdateBodyAndLimbPositions();
        auto frame = Draw();
        if (const char* folder = std::getenv("TALLYCUBES_SHOTS"))
            Renderer::SavePng(fmt::format("{}/{}.png", folder, name));
        return frame;
    }

    Shared<CharacterBuildHelper> m_parts;
    // In the order of the calls to Place, which tests rely on when they pick a builder by index.
    std::vector<std::unique_ptr<TallycubeBuilder>> m_builders;
};

TEST_F(FigureLook, OneHundredCubesTakeAHandfulOfDrawCalls) {
    Resize({640, 640});
    const auto& hundred = Place(100, {0, 0, 0}, false);
    Look({0, 5.5f, 0}, 13);
    Shoot("hundred");
    // An unfinished figure would also draw in few calls, so the limit below means something only
    // once all hundred cubes are known to be there.
    ASSERT_TRUE(hundred.IsReady());
    EXPECT_EQ(hundred.Cubes().size(), 100u);
    // A mesh draws in one call for each of its levels that the figure's parts are seen at: the eyes at the back are
    // smaller than those in front.
    EXPECT_LE(Renderer::lastFrame().drawCalls, 14);
}

TEST_F(FigureLook, NoLightShowsBetweenTheCubesOfAFigure) {
    // seen straight on, as the bake draws its pictures: inside the block of cubes the figure is the same on black and
    // on white, so no slot between two cubes nor hole where four meet lets the background through
    Resize({480, 480});
    for (const int n : {3, 4, 12, 23}) {
        SCOPED_TRACE(n);
        // With the last round's figure or camera left in the scene, the frames below would show
        // more than this one number.
        World::ClearScene();
        m_builders.clear();
        const auto& figure = Place(n, {0, 0, 0}, true);
        Step(0.5f);
        ASSERT_TRUE(figure.IsReady());
        Vec2 low{1e9f}, high{-1e9f};
        for (const auto& cube : figure.Cubes()) {
            low = glm::min(low, Vec2(cube->transform().position()));
            high = glm::max(high, Vec2(cube->transform().position()));
        }
        auto& eye = GameObject::Create("Camera");
        const Vec2 middle = (low + high) * 0.5f;
        // The bounds run between cube centres, and a cube reaches 0.5 past its centre, so adding 1
        // leaves half a unit of background around the figure. Centres 2 apart give a half of 2,
        // while the cubes end 1.5 from the middle.
        const float half = std::max(high.x - low.x, high.y - low.y) / 2 + 1;
        eye.transform().SetPosition({middle.x, middle.y, -40});
        auto& camera = eye.Add<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(half);
        Renderer::Frame frames[2];
        // No step is taken between the two frames, so the background is all that changes and any
        // pixel that differs lets it through.
        for (const int white : {0, 1}) {
            camera.SetBackgroundColor(white ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
            frames[white] = Draw();
        }
        // World units a pixel, with 480 as the side given to Resize above; the two must change
        // together. A half of 2 gives 4 / 480, or 1/120 of a unit.
        const float perPixel = 2 * half / 480;
        // Tells whether a point lies in the unit square around some cube's centre. Neighbours
        // stand one unit apart, so the seam between them counts as covered here, and a gap seen
        // there is a failure rather than outside.
        const auto onCube = [&](Vec2 p) {
            for (const auto& cube : figure.Cubes()) {
                const Vec2 at(cube->transform().position());
                if (std::abs(p.x - at.x) <= 0.5f && std::abs(p.y - at.y) <= 0.5f) return true;
            }
            return false;
        };
        int through = 0;
        for (float y = low.y - 0.5f; y <= high.y + 0.5f; y += perPixel) {
            for (float x = low.x - 0.5f; x <= high.x + 0.5f; x += perPixel) {
                // inside the block, short of its outer rounded edges
                bool inside = true;
                // All four points a quarter unit off on the diagonals must be on a cube. In a lone
                // column at x = 0 the sample x = 0.2 stays, since 0.45 is still on the cube, while
                // x = 0.3 is dropped because 0.55 is not. At an inner seam the neighbour covers
                // the points, so seams stay in.
                for (const Vec2 d :
                     {Vec2{-0.25f, -0.25f}, Vec2{0.25f, -0.25f}, Vec2{-0.25f, 0.25f}, Vec2{0.25f, 0.25f}})
                    inside = inside && onCube(Vec2{x, y} + d);
                if (!inside) continue;
                // Pixel columns count from the left edge of the view and rows from the top, so y
                // is turned over. With a half of 2 the middle of the figure falls at 2 * 120 =
                // 240, the centre of the frame.
                const int px = int((x - middle.x + half) / perPixel), py = int((middle.y + half - y) / perPixel);
                const Color black = frames[0].Pixel(px, py), white = frames[1].Pixel(px, py);
                // Adds one for a pixel whose three channels differ by more than 0.3 together. Bare
                // background goes from 0 to 1 in each channel, a sum of 3, so a tenth of the
                // background showing is the limit.
                through +=
                    std::abs(white.r - black.r) + std::abs(white.g - black.g) + std::abs(white.b - black.b) > 0.3f;
            }
        }
        EXPECT_EQ(through, 0) << "pixels where the background shows between the cubes";
    }
}

// Nine figures four units apart, from x = -16 to 16. The check is that each one is built; how they
// stand is for the picture to show.
TEST_F(FigureLook, CharactersStandOnTheirLegs) {
    Resize({1280, 640});
    const std::pair<int, bool> numbers[] = {{1, true}, {2, true}, {3, false}, {4, true},  {5, true},
                                            {6, true}, {8, true}, {12, true}, {23, false}};
    float x = -16;
    for (const auto& [n, hero] : numbers) {
        Place(n, {x, 0, 0}, hero);
        x += 4;
    }
    Look({0, 5.5f, 0}, 12.5f);
    Shoot("line_up");
    for (const auto& builder : m_builders) EXPECT_TRUE(builder->IsReady());
}

// Only completion is checked here, for eight figures from x = -14 to 14; the places of hats have a
// test of their own below.
TEST_F(FigureLook, AccessoriesSitWhereTheyBelong) {
    Resize({1280, 640});
    const int numbers[] = {2, 3, 10, 12, 20, 22, 28, 70};
    float x = -14;
    for (const int n : numbers) {
        Place(n, {x, 0, 0}, false);
        x += 4;
    }
    Look({0, 6, 0}, 13);
    Shoot("accessories");
    for (const auto& builder : m_builders) EXPECT_TRUE(builder->IsReady());
}

// A hat or band sits on top of the head: never across the eyes and brows, where it would hide the face.
TEST_F(FigureLook, HatsSitAboveTheFace) {
    for (const int n : {20, 21, 26, 30, 31, 49, 70, 90}) {
        SCOPED_TRACE(n);
        m_builders.clear();
        World::ClearScene();
        TallycubeBuilder& builder = Place(n, {0, 0, 0}, false);
        Step(0.5f);
        ASSERT_TRUE(builder.IsReady());
        ASSERT_TRUE(builder.Face());
        // With no hats the loop below would pass without checking anything.
        ASSERT_FALSE(builder.hats().empty());
        // the face sits on its cube's middle; the cube's top is half a cube above
        const float faceY = builder.Face()->transform().position().y;
        for (const auto& hat : builder.hats()) {
            ASSERT_TRUE(hat);
            // The top of the cube is 0.5 above the face, so 0.4 lets a hat's origin sink a tenth
            // of a cube into the head and no further.
            EXPECT_GE(hat->transform().position().y, faceY + 0.4f) << "the hat lies across the face";
        }
    }
}

TEST_F(FigureLook, GlassShowsTheWayToTheNextTen) {
    Resize({960, 640});
    Place(3, {-5, 0, 0}, false, true);
    Place(70, {3, 0, 0}, false, true);
    Look({0, 6, 0}, 13);
    Shoot("glass");
    for (const auto& builder : m_builders) EXPECT_TRUE(builder->IsReady());
    // Character 3 was placed first, so it is builder 0: three solid cubes and seven of glass make
    // ten. The height of 11 below is those ten rows and one unit over.
    EXPECT_EQ(m_builders[0]->emptyCubes().size(), 7u);
    EXPECT_EQ(m_builders[0]->size(), Vec3(2, 11, 1)) << "the collider takes in the glass";
}

// The blobs are instantiated straight from their template, so m_builders stays empty and Shoot
// only steps, draws and saves. What is checked is that the template loads and carries its
// component; colours are for the picture.
TEST_F(FigureLook, BlobsPopInInTheirCharactersColours) {
    Resize({960, 360});
    const auto blob = Content::LoadNow<Template>("characters/blob/dotling");
    ASSERT_TRUE(blob);
    float x = -3.5f;
    for (const int n : {1, 3, 5, 7, 9, 20, 40, 100}) {
        const auto made = Instantiate(blob);
        ASSERT_TRUE(made);
        made->transform().SetPosition({x, 0, 0});
        x += 1.0f;
        auto dotling = made->Get<Dotlings::Dotling2D>();
        ASSERT_TRUE(dotling);
        dotling->Init(n, n == 7 ? 4 : 0, 0);
        dotling->Show(0);
        if (n == 40) dotling->ShowHighlight();
        if (n == 20) dotling->SpeakTwo();
    }
    Look({0, 0.6f, 0}, 2.6f);
    Shoot("blobs");
}

TEST_F(FigureLook, RoundBlobsCountTwentyThree) {
    Resize({960, 420});
    const auto blob = Content::LoadNow<Template>("characters/blob/dotling_round");
    ASSERT_TRUE(blob);
    std::vector<Ref<Dotling>> blobs;
    for (int i = 1; i <= 23; ++i) {
        const auto made = Instantiate(blob);
        ASSERT_TRUE(made);
        // Values start at 1, so one is taken off before dividing into rows of ten: 10 lands in
        // column 9 of row 0, 11 in column 0 of row 1, and 23 in column 2 of row 2.
        const int column = (i - 1) % 10, row = (i - 1) / 10;
        // Row 0 is the highest, at y = 2 * 1.1 - 0.3 = 1.9, and row 2 the lowest, at -0.3. Columns
        // run from x = -4.7 to 4.75.
        made->transform().SetPosition({float(column) * 1.05f - 4.7f, float(2 - row) * 1.1f - 0.3f, 0});
        auto dotling = made->Get<Dotling>();
        dotling->SetValue(23, i);
        dotling->PopIn();
        blobs.push_back(dotling);
    }
    Step(0.6f);
    // Index 22 is the blob with value 23, the last one made.
    blobs[22]->Speak("23", 0);
    Step(0.45f);
    Look({0, 1, 0}, 4.2f);
    Shoot("round_blobs");
    // By now 0.6, 0.45 and Shoot's 0.5 seconds have passed since the blobs began to pop in, so the
    // first must be near full size.
    EXPECT_GT(blobs[0]->m_modelTransform->transform().localScale().x, 0.9f) << "popped in";
}

// Character 6 appears in both shapes, side by side. Six figures stand five units apart, from x =
// -12 to 13.
TEST_F(FigureLook, MarksSitOnTheirCubes) {
    Resize({1280, 640});
    float x = -12;
    for (const auto& [n, hero] : {std::pair{6, false}, {6, true}, {17, true}, {29, true}, {35, true}, {90, false}}) {
        Place(n, {x, 0, 0}, hero);
        x += 5;
    }
    Look({0, 6, 0}, 13);
    Shoot("marks");
    for (const auto& builder : m_builders) EXPECT_TRUE(builder->IsReady());
}

}  // namespace

namespace {

/// Every character, default and hero, on one sheet each: for looking over, not for checking.
class ContactSheet : public FigureLook {};

TEST_F(ContactSheet, AllHundred) {
    if (!std::getenv("TALLYCUBES_SHOTS")) GTEST_SKIP() << "set TALLYCUBES_SHOTS to a folder to draw the sheets";
    expectErrors = true;  // the characters without limb colours of their own say so
    for (const bool hero : {false, true}) {
        // Starts at 1, 26, 51 and 76, which makes four sheets for each shape and eight in all.
        for (int first = 1; first <= 100; first += 25) {
            World::ClearScene();
            m_builders.clear();
            Resize({1600, 1000});
            for (int i = 0; i < 25; ++i) {
                // Five rows of five, the first at the top left: i = 0 stands at (-24, 15) and i =
                // 24 at (24, -41).
                const int row = i / 5, column = i % 5;
                Place(first + i, {float(column - 2) * 12.0f, float(2 - row) * 14.0f - 13, 0}, hero);
            }
            Look({0, -8, 0}, 74);
            Shoot(fmt::format("sheet_{}_{:03}", hero ? "hero" : "default", first));
            for (const auto& builder : m_builders) EXPECT_TRUE(builder->IsReady());
        }
    }
}

/// The pictures that the bake draws from the figures, side by side: for the characters' notes, not for checking.
TEST_F(ContactSheet, StickersAndPictures) {
    const char* folder = std::getenv("TALLYCUBES_SHOTS");
    if (!folder) GTEST_SKIP() << "set TALLYCUBES_SHOTS to a folder to draw the sheet";
    const std::vector<int> friends{3, 7, 12, 25, 49, 100};
    // Gives a character's picture addresses in column order. The number is padded to three digits,
    // so 7 reads from characters/pictures/007/. The list is equally long for any number, which
    // lets the column count below be taken from character 1.
    const auto pictures = [](int n) {
        const std::string own = fmt::format("characters/pictures/{:03}/", n);
        return std::vector<std::string>{
            own + "reward_0",      own + "reward_1",
            own + "reward_2",      fmt::format("{}/Default/{:03}.png", Hub::HubGlobals::PATH_CHARACTERS_FOR_PATHWAY, n),
            own + "line_art",      own + "silhouette",
            own + "numeral_colour"};
    };
    constexpr float kCell = 4;  // world units a picture
    const int columns = int(pictures(1).size()), rows = int(friends.size());
    // Seven columns and six rows make a picture of 1050 by 900 pixels.
    Resize({columns * 150, rows * 150});
    for (int row = 0; row < rows; ++row) {
        const auto addresses = pictures(friends[size_t(row)]);
        for (int column = 0; column < columns; ++column) {
            const auto sprite = Content::LoadNow<Sprite>(addresses[size_t(column)]);
            ASSERT_TRUE(sprite) << addresses[size_t(column)];
            GameObject& object = GameObject::Create("Picture");
            auto& renderer = object.Add<SpriteRenderer>();
            renderer.sprite = sprite;
            const Rect rect = renderer.localRect();
            // The longer side fills 92% of the cell, 3.68 units, and the shape is kept: a sprite 2
            // wide and 1 high is scaled by 1.84 to 3.68 by 1.84.
            const float scale = kCell * 0.92f / std::max(rect.size().x, rect.size().y);
            // Rows go down from y = 0, so the first cell's middle is (2, -2) and the next row's is
            // (2, -6).
            const Vec2 middle{(float(column) + 0.5f) * kCell, -(float(row) + 0.5f) * kCell};
            object.transform().SetLocalScale({scale, scale, 1});
            // Taking off the scaled centre of the rectangle puts the picture's middle on the
            // cell's middle, wherever the sprite has its origin.
            object.transform().SetPosition(Vec3(middle - rect.center() * scale, 0));
        }
    }
    auto& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({float(columns) * kCell / 2, -float(rows) * kCell / 2, -40});
    auto& camera = eye.Add<Camera>();
    camera.SetOrthographic(true);
    // Half of the 24 units that six rows take. At 900 pixels high that is 37.5 pixels a unit, so
    // 1050 pixels show 28 units, just the seven columns.
    camera.SetOrthographicSize(float(rows) * kCell / 2);
    camera.SetBackgroundColor(Color::Hex(0xfff6e0));
    Step(0.1f);
    Draw();
    Renderer::SavePng(fmt::format("{}/characters_stickers.png", folder));
}

}  // namespace
