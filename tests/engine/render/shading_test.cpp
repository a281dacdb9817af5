#include <gtest/gtest.h>

#include <set>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "support/render_fixture.h"

namespace {

/// Which pictures and figures are drawn with half a step of noise against bands, and which exactly as they are.
class Shading : public RenderFixture {
protected:
    /// An orthographic camera that shows 3.2 × 1.8 world units, one unit 100 pixels, on a black ground.
    static Camera& MakeCamera(Vec2 at = Vec2(0)) {
        auto& object = GameObject::Create("Camera");
        object.transform().SetPosition({at, -10});
        auto& camera = object.Add<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(0.9f);
        camera.SetBackgroundColor(Color{0, 0, 0, 1});
        return camera;
    }
    /// `texels` across and up of one grey whose level is odd, so that at half strength every pixel falls halfway
    /// between two levels: drawn exactly they all round alike, and any noise splits them.
    static Shared<Texture> Flat(int texels) {
        auto texture = Texture::Create(texels, texels);
        for (int y = 0; y < texels; ++y) {
            for (int x = 0; x < texels; ++x)
                texture->SetPixel(x, y, Color{101 / 255.0f, 101 / 255.0f, 101 / 255.0f, 1});
        }
        return texture;
    }
    /// The red levels in the window's rectangle from `from` to `to`, left top inclusive.
    static std::set<uint8_t> Levels(const Renderer::Frame& frame, Vec2i from, Vec2i to) {
        std::set<uint8_t> levels;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) levels.insert(frame.rgba[(size_t(y) * frame.width + x) * 4]);
        }
        return levels;
    }
};

TEST_F(Shading, OnlyAPictureStretchedWellPastItsTexelsIsDithered) {
    struct Case {
        const char* what;
        int texels;
        /// The picture's size in world units, one unit 100 pixels: its scale, or a sliced picture's size.
        Vec2 size;
        SpriteDrawMode mode;
        bool dithered;
    };
    const Case cases[] = {
        {"at its own size", 100, Vec2(1), SpriteDrawMode::Simple, false},
        {"a little larger than its texels", 80, Vec2(1), SpriteDrawMode::Simple, false},
        {"smaller than its texels", 400, Vec2(1), SpriteDrawMode::Simple, false},
        {"stretched four times", 25, Vec2(1), SpriteDrawMode::Simple, true},
        {"stretched along one side only", 100, Vec2(2.8f, 1), SpriteDrawMode::Simple, true},
        // Its middle stretches texels that are alike; its corners are at their own size.
        {"sliced, its middle stretched", 100, Vec2(2.8f, 1.4f), SpriteDrawMode::Sliced, false},
    };
    MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = GameObject::Create("Picture");
        auto& renderer = object.Add<SpriteRenderer>();
        const float border = c.mode == SpriteDrawMode::Sliced ? float(c.texels) / 4 : 0;
        renderer.sprite =
            Sprite::Create(Flat(c.texels), {Vec2(0), Vec2(float(c.texels))}, Vec2(0.5f), float(c.texels), Vec4(border));
        renderer.drawMode = c.mode;
        if (c.mode == SpriteDrawMode::Sliced) {
            renderer.size = c.size;
        } else {
            object.transform().SetLocalScale({c.size, 1});
        }
        renderer.SetColor(Color{0.5f, 0.5f, 0.5f, 1});
        // The middle 60 × 60 pixels, inside every case's picture and its corners.
        const auto levels = Levels(Draw(), {130, 60}, {190, 120});
        EXPECT_EQ(levels.size() > 1, c.dithered) << int(*levels.begin()) << " to " << int(*levels.rbegin());
        DestroyNow(object);
    }
}

TEST_F(Shading, AStretchedGradientIsBrokenUpAndKeepsItsLevels) {
    MakeCamera();
    // Two texels from 100 to 108, two units across, at half strength: four levels over the middle 100 pixels, each a
    // band of 25 pixels when drawn exactly.
    auto texture = Texture::Create(2, 1);
    texture->SetPixel(0, 0, Color{100 / 255.0f, 0, 0, 1});
    texture->SetPixel(1, 0, Color{108 / 255.0f, 0, 0, 1});
    auto& renderer = GameObject::Create("Sky").Add<SpriteRenderer>();
    renderer.sprite = Sprite::Create(texture, {Vec2(0), Vec2(2, 1)}, Vec2(0.5f), 1);
    renderer.SetColor(Color{0.5f, 0.5f, 0.5f, 1});
    const auto frame = Draw();
    // The texel centres sit at x 110 and 210.
    int falls = 0;
    for (int y = 85; y < 95; ++y) {
        for (int x = 111; x < 210; ++x) {
            const int level = frame.rgba[(size_t(y) * frame.width + x) * 4];
            const int before = frame.rgba[(size_t(y) * frame.width + x - 1) * 4];
            falls += level < before;
            // Half a step of noise, and as much again for filtering and rounding.
            const float exact = (100 + 8 * (float(x) + 0.5f - 110) / 100) * 128 / 255;
            EXPECT_LE(std::abs(float(level) - exact), 1.5f) << x << "," << y;
        }
    }
    // Drawn exactly, the rows would only ever climb.
    EXPECT_GT(falls, 20);
}

TEST_F(Shading, AGreyedPictureAmongPlainOnesOfItsTextureIsGreyAndTheyAreNot) {
    MakeCamera();
    auto texture = Texture::Create(100, 100);
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) texture->SetPixel(x, y, Color{1, 0, 0, 1});
    }
    const auto sprite = Sprite::Create(texture, {Vec2(0), Vec2(100)}, Vec2(0.5f), 100);
    auto greyed = Material::Copy(*Material::Find("Sprite"));
    greyed->EnableKeyword("DESATURATION_ON");
    // One run of one texture, the greyed picture between two plain ones.
    for (const float x : {-1.1f, 0.0f, 1.1f}) {
        auto& object = GameObject::Create("Picture");
        object.transform().SetPosition({x, 0, 0});
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = sprite;
        if (x == 0) renderer.SetMaterial(greyed);
    }
    const auto frame = Draw();
    EXPECT_EQ(Renderer::lastFrame().drawCalls, 1);
    for (const auto& [x, grey] : {std::pair{50, false}, {160, true}, {270, false}}) {
        const Color seen = frame.Pixel(x, 90);
        SCOPED_TRACE(x);
        EXPECT_NEAR(seen.r, grey ? 0.299f : 1.0f, 0.01f);
        EXPECT_NEAR(seen.g, grey ? 0.299f : 0.0f, 0.01f);
    }
}

TEST_F(Shading, OnlyAFigureLargeOnTheWindowIsDithered) {
    // A face of a cube turned to the camera, whose light changes smoothly: drawn exactly, a row of it never goes up
    // and down again within three pixels, as the noise makes it do.
    MakeCamera();
    for (const float size : {0.5f, 1.6f}) {
        SCOPED_TRACE(size);
        auto& figure = GameObject::Create("Figure");
        auto& mesh = figure.Add<MeshRenderer>();
        mesh.mesh = Mesh::RoundedBox(Vec3(size), 0.1f);
        mesh.SetColor(Color::Hex(0x3a70a0));
        const auto frame = Draw();
        int zigzags = 0, compared = 0;
        // Inside the smaller cube's flat face, which spans x 140..179 and y 70..109.
        for (int y = 80; y < 100; ++y) {
            for (int x = 150; x < 170; ++x) {
                for (int c = 0; c < 3; ++c) {
                    const auto at = [&](int dx) { return int(frame.rgba[(size_t(y) * frame.width + x + dx) * 4 + c]); };
                    zigzags += (at(0) - at(-1)) * (at(1) - at(0)) < 0;
                    ++compared;
                }
            }
        }
        EXPECT_EQ(zigzags > compared / 10, size > 1) << zigzags << " of " << compared;
        DestroyNow(figure);
    }
}

}  // namespace
