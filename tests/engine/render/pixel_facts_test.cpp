/*
 * Draws small scenes and checks single pixels against positions and colours worked out by hand.
 * MakeCamera fixes the scale from world units to pixels, Solid and FramedPanel paint the textures,
 * Place puts a sprite into the scene, and Near compares what Draw returns. The lit cube and the
 * equal meshes set up a camera of their own, without the orthographic setting. The two tests on
 * the order of meshes destroy their objects at the end of each pass, so that the next one starts
 * with the camera alone.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "support/render_fixture.h"

namespace {

class PixelFacts : public RenderFixture {
protected:
    /// An orthographic camera that shows 3.2 × 1.8 world units, one unit 100 pixels, on a black ground.
    Camera& MakeCamera() {
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.Add<Camera>();
        camera.SetOrthographic(true);
        // The orthographic size is half the height in view: 0.9 units up and 0.9 down fill 180
        // pixels. A world point (x, y) thus lands at pixel (160 + 100x, 90 - 100y), and the pixel
        // positions expected below rest on this; changing the size moves them all.
        camera.SetOrthographicSize(0.9f);
        camera.SetBackgroundColor(Color{0, 0, 0, 1});
        return camera;
    }
    static Shared<Sprite> Solid(Color color, int size = 100, Vec4 border = Vec4(0)) {
        auto texture = Texture::Create(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) texture->SetPixel(x, y, color);
        }
        // At 100 texels a unit the default 100-texel square is one unit wide, which is 100 pixels
        // under MakeCamera, one texel to a pixel. The border is counted in texels and matters to
        // sliced drawing.
        return Sprite::Create(texture, {Vec2(0), Vec2(float(size))}, Vec2(0.5f), 100, border);
    }
    static SpriteRenderer& Place(Shared<Sprite> sprite, Vec3 at, const char* name = "Sprite") {
        auto& object = GameObject::Create(name);
        object.transform().SetPosition(at);
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = std::move(sprite);
        return renderer;
    }
    // Alpha is left out of the comparison. The tolerance of 0.02 is about five of the 255 levels
    // of a channel, enough for rounding but not for a wrong blend.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
};

TEST_F(PixelFacts, RedSpriteCoversItsRectAndNothingElse) {
    MakeCamera();
    Place(Solid(Color{1, 0, 0, 1}), {0, 0, 0});
    const auto frame = Draw();
    ASSERT_EQ(frame.width, 320);
    // The 1 × 1 unit sprite covers pixels 110..209 across and 40..139 down.
    for (const auto& [x, y] : {std::pair{112, 42}, {207, 42}, {112, 137}, {207, 137}, {160, 90}}) {
        EXPECT_TRUE(Near(frame.Pixel(x, y), Color{1, 0, 0, 1})) << x << "," << y;
    }
    // These samples lie four pixels outside each edge, and one far off in a corner, so a sprite
    // that is a little too large or shifted fails here even when its inside is right.
    for (const auto& [x, y] : {std::pair{106, 90}, {213, 90}, {160, 36}, {160, 143}, {5, 5}}) {
        EXPECT_TRUE(Near(frame.Pixel(x, y), Color{0, 0, 0, 1})) << x << "," << y;
    }
}

TEST_F(PixelFacts, HalfTransparentSpriteBlendsOnceOverTheBackground) {
    MakeCamera().SetBackgroundColor(Color{0, 0, 1, 1});
    // White at alpha 0.5 leaves red and green at 0.5; multiplied by alpha twice they would come
    // out at 0.25, far outside the tolerance.
    Place(Solid(Color{1, 1, 1, 0.5f}), {0, 0, 0});
    // Straight 50 % white over blue, not darkened by a second multiply by alpha.
    EXPECT_TRUE(Near(Draw().Pixel(160, 90), Color{0.5f, 0.5f, 1, 1}));
}

TEST_F(PixelFacts, LayerMaskHidesALayer) {
    Camera& camera = MakeCamera();
    auto& hidden = Place(Solid(Color{0, 1, 0, 1}), {0, 0, 0});
    hidden.gameObject().layer = 5;
    // The mask holds one bit for each layer. With all bits but the fifth the sprite must vanish,
    // and with that bit alone it must return, so an ignored mask fails the first check and an
    // inverted one fails both.
    camera.SetCullingMask(~(1u << 5));
    EXPECT_TRUE(Near(Draw().Pixel(160, 90), Color{0, 0, 0, 1}));
    camera.SetCullingMask(1u << 5);
    EXPECT_TRUE(Near(Draw().Pixel(160, 90), Color{0, 1, 0, 1}));
}

TEST_F(PixelFacts, SortingLayerAndOrderBeatDistance) {
    MakeCamera();
    // The camera sits at z -10, so this sprite is 5 units away and the other 15. By distance alone
    // red would cover blue, yet a sorting order of 1 against the default puts blue on top.
    auto& back = Place(Solid(Color{1, 0, 0, 1}), {0, 0, -5}, "Near but behind");
    auto& front = Place(Solid(Color{0, 0, 1, 1}), {0, 0, 5}, "Far but in front");
    front.sortingOrder = 1;
    EXPECT_TRUE(Near(Draw().Pixel(160, 90), Color{0, 0, 1, 1}));
    // The order of the blue sprite is still the higher one here, so red can win only if the layer
    // is compared before the order.
    back.sortingLayerName = "Foreground";
    EXPECT_TRUE(Near(Draw().Pixel(160, 90), Color{1, 0, 0, 1}));
}

/// A square white picture `texels` across in a red frame `frame` texels thick, sliced `border` texels in from each edge.
Shared<Sprite> FramedPanel(int texels, int frame, float border) {
    auto texture = Texture::Create(texels, texels);
    for (int y = 0; y < texels; ++y) {
        for (int x = 0; x < texels; ++x) {
            const bool red = x < frame || y < frame || x >= texels - frame || y >= texels - frame;
            texture->SetPixel(x, y, red ? Color{1, 0, 0, 1} : Color{1, 1, 1, 1});
        }
    }
    // The border is passed apart from the frame's thickness, so that the slicing lines can run
    // through the white, well inside the frame, as well as along its inner edge.
    return Sprite::Create(texture, {Vec2(0), Vec2(float(texels))}, Vec2(0.5f), 100, Vec4(border));
}

TEST_F(PixelFacts, SlicedSpriteKeepsItsCorners) {
    MakeCamera();
    // White with a 10-texel red frame, stretched to 3 × 1.6 units: the frame stays 10 pixels thick.
    auto& panel = Place(FramedPanel(40, 10, 10), {0, 0, 0});
    panel.drawMode = SpriteDrawMode::Sliced;
    panel.size = {3, 1.6f};
    const auto frame = Draw();
    // The panel spans x 10..309 and y 10..169.
    EXPECT_TRUE(Near(frame.Pixel(14, 14), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(305, 165), Color{1, 0, 0, 1}));
    // Stretched as one picture, 40 texels over 300 pixels would make the frame 75 pixels thick at
    // the sides, and this point, 30 pixels in from the left edge, would be red.
    EXPECT_TRUE(Near(frame.Pixel(40, 40), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Near(frame.Pixel(280, 140), Color{1, 1, 1, 1}));
    EXPECT_TRUE(Near(frame.Pixel(160, 14), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(160, 90), Color{1, 1, 1, 1}));
}

TEST_F(PixelFacts, SlicedSpriteSmallerThanItsMiddleKeepsItsFrameSharp) {
    MakeCamera();
    // A 4-texel red frame around white, its borders 24 texels, drawn at 50 × 50 pixels: the middle's 16 texels
    // squeeze into 2 pixels each way. The frame halfway along a side must look as it does beside the corners,
    // not smeared into the white as a picture shrunk eightfold would be.
    auto& panel = Place(FramedPanel(64, 4, 24), {0, 0, 0});
    panel.drawMode = SpriteDrawMode::Sliced;
    panel.size = {0.5f, 0.5f};
    Draw();
    const auto frame = Draw();
    // The panel covers x 135..184 and y 65..114; x 160 and y 90 cross the middle, x 143 and y 73 the corners.
    for (int depth = 0; depth < 12; ++depth) {
        SCOPED_TRACE(depth);
        EXPECT_TRUE(Near(frame.Pixel(160, 65 + depth), frame.Pixel(143, 65 + depth)));
        EXPECT_TRUE(Near(frame.Pixel(160, 114 - depth), frame.Pixel(143, 114 - depth)));
        EXPECT_TRUE(Near(frame.Pixel(135 + depth, 90), frame.Pixel(135 + depth, 73)));
        EXPECT_TRUE(Near(frame.Pixel(184 - depth, 90), frame.Pixel(184 - depth, 73)));
    }
    // Row 66 is one pixel below the panel's top row and still in the frame of 4; row 72 is seven
    // below and past it. The comparisons above would also pass on a panel of a single colour,
    // which these two checks rule out.
    EXPECT_TRUE(Near(frame.Pixel(160, 66), Color{1, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(160, 72), Color{1, 1, 1, 1}));
}

TEST_F(PixelFacts, ZeroScaleDrawsNothingAndMakesNoNaN) {
    Camera& camera = MakeCamera();
    auto& flat = Place(Solid(Color{1, 1, 1, 1}), {0, 0, 0});
    auto& cube = GameObject::Create("Cube");
    auto& mesh = cube.Add<MeshRenderer>();
    mesh.mesh = Mesh::RoundedBox(Vec3(1), 0.2f);
    // Zero on all axes shrinks the figures to a point, while zero in x or y alone leaves them edge
    // on to the camera. With y at zero that edge lies along the sampled row, where a stray line
    // would show.
    for (const Vec3 scale : {Vec3(0), Vec3(0, 1, 1), Vec3(1, 0, 1)}) {
        flat.transform().SetLocalScale(scale);
        cube.transform().SetLocalScale(scale);
        const auto frame = Draw();
        // The samples reach past both ends of the 110..209 that the figures cover at full scale.
        for (int x = 100; x < 220; x += 7) EXPECT_TRUE(Near(frame.Pixel(x, 90), Color{0, 0, 0, 1})) << x;
        const Vec3 world = camera.ScreenToWorldPoint({160, 90, 10});
        EXPECT_FALSE(glm::any(glm::isnan(world)));
    }
}

TEST_F(PixelFacts, SeeThroughMeshShowsTheSolidOneBehindItWhicheverMeshIsMadeFirst) {
    // a blush on a cheek: whatever order the meshes come in, what shows through is the cube, never the background
    Camera& camera = MakeCamera();
    for (const bool seeThroughFirst : {true, false}) {
        SCOPED_TRACE(seeThroughFirst);
        // Only the order in which the meshes are made changes between the passes. The cube's
        // object is created first in both, so a result that depends on mesh creation fails in one
        // of them.
        Shared<Mesh> seeThrough, solid;
        if (seeThroughFirst) seeThrough = Mesh::RoundedBox(Vec3(0.6f), 0.1f);
        solid = Mesh::RoundedBox(Vec3(1.2f), 0.1f);
        if (!seeThroughFirst) seeThrough = Mesh::RoundedBox(Vec3(0.6f), 0.1f);
        auto& back = GameObject::Create("Cube");
        // At z 1 the cube's front face is at 0.4, while the smaller box ends at 0.3, so the two do
        // not cut into each other and the see-through one is wholly in front.
        back.transform().SetPosition({0, 0, 1});
        auto& cube = back.Add<MeshRenderer>();
        cube.mesh = solid;
        cube.SetColor({0, 0, 1, 1});
        auto& front = GameObject::Create("Blush");
        auto& blush = front.Add<MeshRenderer>();
        blush.mesh = seeThrough;
        blush.SetColor({1, 0, 0, 0.5f});
        Color seen[2];
        // The same scene is drawn over black and then over white. A share of the background in the
        // pixel would make the two differ, whatever the light does to the colours; the checks for
        // red and blue then show that both boxes contribute.
        for (const int ground : {0, 1}) {
            camera.SetBackgroundColor(Color{float(ground), float(ground), float(ground), 1});
            seen[ground] = Draw().Pixel(160, 90);
        }
        EXPECT_TRUE(Near(seen[0], seen[1])) << "the background shows through the blush";
        EXPECT_GT(seen[0].r, 0.1f);
        EXPECT_GT(seen[0].b, 0.1f);
        DestroyNow(back);
        DestroyNow(front);
    }
}

TEST_F(PixelFacts, OfTwoMeshesAtOneDepthTheLaterInTheSceneShowsWhicheverMeshIsMadeFirst) {
    // two faces of equal depth, as where a foot meets a leg: the same one shows on every run, not the one whose mesh
    // happened to land at the higher address
    MakeCamera();
    for (const bool laterMadeFirst : {true, false}) {
        SCOPED_TRACE(laterMadeFirst);
        Shared<Mesh> earlier, later;
        (laterMadeFirst ? later : earlier) = Mesh::RoundedBox(Vec3(1), 0.1f);
        (laterMadeFirst ? earlier : later) = Mesh::RoundedBox(Vec3(1), 0.1f);
        // Neither object is moved, so the front faces of both unit boxes lie at z -0.5 and depth
        // cannot decide between them. Just the order of creation in the scene is left, and that
        // stays the same in both passes.
        auto& first = GameObject::Create("Earlier");
        auto& red = first.Add<MeshRenderer>();
        red.mesh = earlier;
        red.SetColor({1, 0, 0, 1});
        // The unlit material keeps each face at the colour it was given, so that the check can ask
        // for pure green.
        red.SetMaterial(Material::Find("Unlit"));
        auto& second = GameObject::Create("Later");
        auto& green = second.Add<MeshRenderer>();
        green.mesh = later;
        green.SetColor({0, 1, 0, 1});
        green.SetMaterial(Material::Find("Unlit"));
        EXPECT_TRUE(Near(Draw().Pixel(160, 90), Color{0, 1, 0, 1}));
        DestroyNow(first);
        DestroyNow(second);
    }
}

TEST_F(PixelFacts, LitCubeIsLighterOnTopThanBelow) {
    auto& object = GameObject::Create("Camera");
    object.transform().SetPosition({0, 0, -5});
    auto& camera = object.Add<Camera>();
    camera.SetBackgroundColor(Color{0, 0, 0, 1});
    auto& cube = GameObject::Create("Cube");
    cube.transform().SetEuler({25, 30, 0});
    auto& mesh = cube.Add<MeshRenderer>();
    mesh.mesh = Mesh::RoundedBox(Vec3(1.5f), 0.25f);
    mesh.SetColor(Color::Hex(0x3aa0f0));
    EXPECT_EQ(mesh.mesh->indices.size() / 3, 108u);
    const auto frame = Draw();
    const Color top = frame.Pixel(150, 62), bottom = frame.Pixel(170, 120);
    // The background is black, so this much blue shows that the upper sample hit the cube. Both
    // samples have one base colour, which leaves the light to make the difference in the sum of
    // their channels.
    EXPECT_GT(top.b, 0.3f);
    EXPECT_GT(top.r + top.g + top.b, bottom.r + bottom.g + bottom.b);
}

TEST_F(PixelFacts, SpriteMaskShowsInsideAndHidesOutside) {
    MakeCamera();
    auto& mask = GameObject::Create("Window");
    mask.transform().SetPosition({-0.5f, 0, 0});
    mask.Add<SpriteMask>().sprite = Solid(Color{1, 1, 1, 1});
    auto& inside = Place(Solid(Color{1, 0, 0, 1}, 100), {0, 0, 0}, "Inside");
    inside.maskInteraction = Drawable::MaskInteraction::VisibleInsideMask;
    inside.drawMode = SpriteDrawMode::Sliced;
    inside.size = {3, 0.4f};
    auto& outside = Place(Solid(Color{0, 0, 1, 1}, 100), {0, -0.6f, 0}, "Outside");
    outside.maskInteraction = Drawable::MaskInteraction::VisibleOutsideMask;
    outside.drawMode = SpriteDrawMode::Sliced;
    outside.size = {3, 0.4f};
    const auto frame = Draw();
    // The mask covers x 60..159 and y 40..139; the red band crosses it at y 70..109, the blue one at y 130..169.
    EXPECT_TRUE(Near(frame.Pixel(100, 90), Color{1, 0, 0, 1}));
    // This point is inside the red band, which spans x 10..309, but beyond the mask's last column
    // at 159. The next one is inside the blue band and under the mask. Each is black because of
    // the mask alone, not for want of a sprite.
    EXPECT_TRUE(Near(frame.Pixel(200, 90), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(100, 135), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(200, 135), Color{0, 0, 1, 1}));
    EXPECT_TRUE(Near(frame.Pixel(100, 160), Color{0, 0, 1, 1}));
}

TEST_F(PixelFacts, FlippedSpriteMirrorsItsPicture) {
    MakeCamera();
    auto texture = Texture::Create(2, 1);
    texture->SetPixel(0, 0, Color{1, 0, 0, 1});
    texture->SetPixel(1, 0, Color{0, 1, 0, 1});
    auto& renderer = Place(Sprite::Create(texture, {Vec2(0), Vec2(2, 1)}, Vec2(0.5f), 1), {0, 0, 0});
    auto frame = Draw();
    // Two texels at one a unit: the sprite spans x 60..259.
    EXPECT_GT(frame.Pixel(100, 90).r, 0.9f);
    EXPECT_GT(frame.Pixel(220, 90).g, 0.9f);
    // The pivot is in the middle, so mirroring keeps the sprite at x 60..259 and swaps just the
    // colours. The samples at 100 and 220 lie outward of the texel centres at 110 and 210, clear
    // of the stretch where filtering could mix red and green.
    renderer.flipX = true;
    frame = Draw();
    EXPECT_GT(frame.Pixel(100, 90).g, 0.9f);
    EXPECT_GT(frame.Pixel(220, 90).r, 0.9f);
}

TEST_F(PixelFacts, SortingGroupSortsItsChildrenAsOne) {
    MakeCamera();
    const auto group = [&](const char* name, int order, Color color, int childOrder) {
        auto& root = GameObject::Create(name);
        root.Add<SortingGroup>().sortingOrder = order;
        auto& child = Place(Solid(color), {0, 0, 0});
        child.gameObject().SetParent(root);
        child.sortingOrder = childOrder;
    };
    // The children's own orders oppose those of their groups: compared directly, 50 would put red
    // over -50. Green shows only if the groups' 2 and 1 are compared first.
    group("Front", 2, Color{0, 1, 0, 1}, -50);
    group("Back", 1, Color{1, 0, 0, 1}, 50);
    EXPECT_TRUE(Near(Draw().Pixel(160, 90), Color{0, 1, 0, 1}));
}

TEST_F(PixelFacts, EqualMeshesDrawInOneCall) {
    auto& eye = GameObject::Create("Camera");
    eye.transform().SetPosition({0, 0, -20});
    eye.Add<Camera>();
    // The ten objects share this one mesh and keep the default colour and material, so nothing but
    // their position differs and a single call can draw them all.
    const auto cube = Mesh::RoundedBox(Vec3(1), 0.2f);
    for (int i = 0; i < 10; ++i) {
        auto& object = GameObject::Create("Cube");
        object.transform().SetPosition({float(i) - 4.5f, 0, 0});
        object.Add<MeshRenderer>().mesh = cube;
    }
    Draw();
    EXPECT_EQ(Renderer::lastFrame().drawCalls, 1);
}

TEST_F(PixelFacts, LineHasItsWidthAndRoundEnds) {
    MakeCamera();
    auto& line = GameObject::Create("Line").Add<LineRenderer>();
    line.points = {{-1, 0, 0}, {1, 0, 0}};
    line.width = 0.4f;
    line.SetColor(Color{1, 1, 1, 1});
    const auto frame = Draw();
    // From x 60 to 260 at y 90, 40 pixels thick, with a half-disc past each end.
    EXPECT_TRUE(Near(frame.Pixel(160, 90 - 17), Color{1, 1, 1, 1}));
    // Half the width of 0.4 is 20 pixels, so 17 from the centre line is inside and 23 is outside.
    EXPECT_TRUE(Near(frame.Pixel(160, 90 - 23), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(60 - 15, 90), Color{1, 1, 1, 1}));
    // The end is round, not square: 15 past it and 17 up is about 22.7 pixels from the end point,
    // beyond the radius of 20. A square end would be white here.
    EXPECT_TRUE(Near(frame.Pixel(60 - 15, 90 - 17), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(frame.Pixel(260 + 15, 90), Color{1, 1, 1, 1}));
}

}  // namespace
