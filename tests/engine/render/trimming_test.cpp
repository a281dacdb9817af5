#include <gtest/gtest.h>

#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"
#include "support/render_fixture.h"

namespace {

/// Pictures are drawn only over the part of their rectangle that can show a texel, and look just as they did whole.
class Trimming : public RenderFixture {
protected:
    void TearDown() override {
        Batcher::TrimPictures(true);
        RenderFixture::TearDown();
    }
    static Camera& MakeCamera() { return MakeOrthographicCamera(Color{0.3f, 0.4f, 0.5f, 1}); }
    /// A picture file of `texels` square with clear margins: a hard-edged disc of half its size, off centre so that
    /// each margin is another width, with a soft rim. Its smaller levels spread the hard edge some texels out.
    static Shared<Sprite> Disc(int texels) {
        std::vector<uint8_t> topDown(size_t(texels) * texels * 4, 0);
        const Vec2 centre = Vec2(0.45f, 0.55f) * float(texels);
        const float radius = 0.25f * float(texels), rim = 0.04f * float(texels);
        for (int y = 0; y < texels; ++y) {
            for (int x = 0; x < texels; ++x) {
                const float out = glm::length(Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre) - radius;
                const float alpha = out <= 0 ? 1 : out < rim ? 0.3f * (1 - out / rim) : 0;
                uint8_t* p = &topDown[(size_t(y) * texels + x) * 4];
                p[0] = uint8_t(200 + x % 50);
                p[1] = uint8_t(40 + y % 90);
                p[2] = 90;
                p[3] = uint8_t(std::lround(alpha * 255));
            }
        }
        auto texture = Texture::FromImage(EncodePng(texels, texels, topDown));
        return Sprite::Create(texture, {Vec2(0), Vec2(float(texels))}, Vec2(0.5f), float(texels));
    }
    static int LargestDifference(const Renderer::Frame& a, const Renderer::Frame& b) {
        int largest = 0;
        for (size_t i = 0; i < a.rgba.size() && i < b.rgba.size(); ++i) {
            largest = std::max(largest, std::abs(int(a.rgba[i]) - int(b.rgba[i])));
        }
        return a.rgba.size() == b.rgba.size() ? largest : 255;
    }
};

TEST_F(Trimming, WhereTheTexelsShowIsFoundFromTheirAlpha) {
    // 5 × 4 texels, rows from the bottom up; alpha 0 but for the texels named.
    struct Case {
        const char* what;
        std::vector<Vec2i> shown;
        Texture::Shown expected;
    };
    const Case cases[] = {
        {"nothing", {}, {}},
        {"one texel", {{2, 1}}, {{2, 1}, {3, 2}, 3, 5, 0, 2, false}},
        {"a diagonal", {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {3, 3}, 0, 6, -1, 1, false}},
        {"two corners", {{4, 0}, {0, 3}}, {{0, 0}, {5, 4}, 3, 6, -4, 5, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> rgba(5 * 4 * 4, 0);
        for (const Vec2i at : c.shown) rgba[size_t(at.y * 5 + at.x) * 4 + 3] = 1;
        const Texture::Shown shown = Texture::ShownOf(rgba.data(), {5, 4});
        EXPECT_EQ(shown.empty, c.expected.empty);
        if (shown.empty) continue;
        EXPECT_EQ(shown.min, c.expected.min);
        EXPECT_EQ(shown.max, c.expected.max);
        EXPECT_EQ(shown.leastSum, c.expected.leastSum);
        EXPECT_EQ(shown.mostSum, c.expected.mostSum);
        EXPECT_EQ(shown.leastDifference, c.expected.leastDifference);
        EXPECT_EQ(shown.mostDifference, c.expected.mostDifference);
    }
}

TEST_F(Trimming, ATrimmedPictureDrawsTheSamePixelsAsItsWholeRectangle) {
    struct Case {
        const char* what;
        int texels;
        /// Its size on the window in pixels, and its turn in degrees.
        float pixels, degrees;
        bool flipX;
    };
    const Case cases[] = {
        {"stretched", 40, 170, 0, false},
        {"a little larger than its texels", 140, 155, 0, false},
        {"at its own size", 150, 150, 0, false},
        {"turned at its own size", 150, 150, 45, false},
        // Read from its smaller levels, which reach past the texels that show.
        {"drawn a third of its size", 480, 160, 0, false},
        {"drawn a tenth of its size", 1024, 102.4f, 0, false},
        {"turned and shrunk", 300, 140, 33, false},
        {"mirrored and turned", 100, 150, -71, true},
    };
    MakeCamera();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& object = GameObject::Create("Picture");
        object.transform().SetPosition({0.07f, -0.03f, 0});
        object.transform().SetLocalScale(Vec3(c.pixels / 100, c.pixels / 100, 1));
        object.transform().SetLocalEuler({0, 0, c.degrees});
        auto& renderer = object.Add<SpriteRenderer>();
        renderer.sprite = Disc(c.texels);
        renderer.flipX = c.flipX;
        renderer.SetColor(Color{1, 1, 1, 0.9f});
        // The first frame sends the picture up and learns where it shows.
        Draw();
        Batcher::TrimPictures(true);
        Renderer::Invalidate();
        const auto trimmed = Draw();
        Batcher::TrimPictures(false);
        Renderer::Invalidate();
        const auto whole = Draw();
        EXPECT_LE(LargestDifference(trimmed, whole), 1);
        DestroyNow(object);
    }
}

TEST_F(Trimming, APictureWithClearMarginsRedrawsOnlyAroundWhatShowsAsItMoves) {
    MakeCamera();
    auto& object = GameObject::Create("Picture");
    object.transform().SetLocalScale(Vec3(1.2f, 1.2f, 1));
    object.Add<SpriteRenderer>().sprite = Disc(60);
    Draw();
    const auto redrawnMoving = [&](bool trim) {
        Batcher::TrimPictures(trim);
        Draw();
        Draw();
        object.transform().SetPosition({0.3f, 0, 0});
        Draw();
        object.transform().SetPosition({0, 0, 0});
        return Renderer::lastFrame().redrawn;
    };
    const double whole = redrawnMoving(false), trimmed = redrawnMoving(true);
    // The disc is half as wide as its rectangle: about half as much is drawn again, and never more.
    EXPECT_GT(whole, 0);
    EXPECT_LT(whole, 1);
    EXPECT_LT(trimmed, whole * 0.75) << whole;
}

}  // namespace
