#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/quiet_scene.h"
#include "support/render_fixture.h"

namespace {

/// Pictures from files that a scene's first frame shows well below their size, as the game's backdrops and figures
/// are at a small window.
class PictureLevels : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        Resize({1280, 720});
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-levels-" + std::to_string(getpid()));
        MountQuietScene(m_folder);
    }
    void TearDown() override {
        Texture::SetLockstep(true);
        Content::Unmount();
        RenderFixture::TearDown();
        std::filesystem::remove_all(m_folder);
    }

    /// Upright stripes `width` texels wide, white and clear in turn.
    static std::vector<uint8_t> Stripes(int size, int width) {
        std::vector<uint8_t> stripes(size_t(size) * size * 4, 0);
        for (size_t i = 0; i < stripes.size() / 4; ++i) {
            if (i % size_t(2 * width) < size_t(width)) std::fill_n(&stripes[i * 4], 4, uint8_t(255));
        }
        return stripes;
    }
    /// Stripes a texel wide, white and clear in turn: drawn smaller than its texels, each pixel is half white.
    std::string StripesFile(int size, int width = 1) const {
        const std::vector<uint8_t> stripes = Stripes(size, width);
        const auto file = m_folder / "stripes.png";
        EXPECT_TRUE(WritePng(file.string(), size, size, stripes));
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    /// A new scene, whose first frame comes next, with a picture in a square of `side` pixels.
    Image& SceneWithPicture(const std::string& bytes, float side) {
        Scenes::Load("Quiet");
        Step();
        EXPECT_EQ(Scenes::activeName(), "Quiet");
        auto& canvas = GameObject::CreateRect("Canvas");
        canvas.Add<Canvas>();
        auto& object = GameObject::CreateRect("Picture", canvas);
        object.rect()->SetSizeDelta({side, side});
        auto& image = object.Add<Image>();
        image.sprite = Sprite::Create(Texture::FromImage(bytes), {Vec2(0), Vec2(256)});
        return image;
    }
    /// The most and least red along the middle row of the picture drawn in a square of `side` pixels.
    static std::pair<float, float> RedAcross(const Renderer::Frame& frame, int side) {
        float most = 0, least = 1;
        for (int x = 640 - side / 2 + 3; x < 640 + side / 2 - 3; ++x) {
            most = std::max(most, frame.Pixel(x, 360).r);
            least = std::min(least, frame.Pixel(x, 360).r);
        }
        return {most, least};
    }
    static bool HalfWhite(Color color) { return std::abs(color.r - 0.5f) < 0.03f; }

    std::filesystem::path m_folder;
};

TEST_F(PictureLevels, APictureShownAtAQuarterOfItsSizeGoesUpWithoutTheLevelNoDrawSamples) {
    Image& image = SceneWithPicture(StripesFile(256), 64);
    const auto texture = image.sprite->texture();
    const auto frame = Draw();
    EXPECT_EQ(texture->uploadedWidth(), 128);
    EXPECT_TRUE(HalfWhite(frame.Pixel(640, 360))) << frame.Pixel(640, 360).r;
    EXPECT_EQ(texture->GetPixels().size(), size_t(256) * 256 * 4) << "its pixels are still read whole";
}

TEST_F(PictureLevels, APictureNearTheSizeItIsShownAtGoesUpWhole) {
    // At 0.45 texels a pixel a breath or a pulse would reach its largest level.
    Image& image = SceneWithPicture(StripesFile(256), 115);
    Draw();
    EXPECT_EQ(image.sprite->texture()->uploadedWidth(), 256);
}

TEST_F(PictureLevels, DrawnLargerLaterItShowsWhatItHasUntilItGoesUpWhole) {
    Image& image = SceneWithPicture(StripesFile(256), 64);
    const auto texture = image.sprite->texture();
    Draw();
    ASSERT_EQ(texture->uploadedWidth(), 128);
    // On the clock, grown to its size while the loader is held: the smaller picture stands in rather than nothing.
    Texture::SetLockstep(false);
    image.gameObject().rect()->SetSizeDelta({256, 256});
    Texture::HoldDecoding(true);
    const auto meanwhile = Draw();
    Texture::HoldDecoding(false);
    EXPECT_EQ(texture->uploadedWidth(), 128);
    EXPECT_GT(meanwhile.Pixel(640 - 100, 360).r, 0.3f) << "never blank";
    Texture::WaitForDecoding();
    Draw();
    EXPECT_EQ(texture->uploadedWidth(), 256);
    // Texel for texel, the stripes show again.
    const auto whole = Draw();
    const float left = whole.Pixel(640 - 100, 360).r, right = whole.Pixel(640 - 99, 360).r;
    EXPECT_GT(std::abs(left - right), 0.8f) << left << " " << right;
}

TEST_F(PictureLevels, APictureShownWellBelowItsSizeIsReadFromOneLevel) {
    // Stripes two texels wide: its next level has them a texel wide, the one after is an even grey. Drawn at 0.35,
    // between the two, the first shows as stripes; a blend of both would halve their contrast.
    for (const bool file : {true, false}) {
        Image& image = SceneWithPicture(StripesFile(256, 2), 90);
        if (!file) image.sprite = Sprite::Create(Texture::FromPixels(256, 256, Stripes(256, 2)), {Vec2(0), Vec2(256)});
        const auto frame = Draw();
        EXPECT_EQ(image.sprite->texture()->uploadedWidth(), file ? 128 : 256);
        const auto [most, least] = RedAcross(frame, 90);
        EXPECT_GT(most - least, 0.6f) << (file ? "from a file, up without its largest level" : "its own pixels") << ": "
                                      << most << " to " << least;
    }
}

}  // namespace
