/*
 * Checks how picture, sprite and font bytes turn into engine objects, and what happens when they
 * are damaged. The picture comes from one helper, which writes a tiny PNG to disk and reads it
 * back as a string. A sprite is a text line of settings followed directly by such picture bytes,
 * so the tests build one by joining strings. The last test goes through the content registry
 * instead of calling the decoders itself.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/content/registry.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/scene/log.h"

namespace {

/// A 2 × 2 PNG whose top row is red and bottom row blue, as an image file has them.
std::string RedOverBlue() {
    // The fourth texel has alpha 128, and 128 / 255 is about 0.502. Once decoded it sits at (1,
    // 0), where the half-transparent check looks.
    const std::vector<uint8_t> topDown = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 128};
    // The process id keeps test processes that run side by side from sharing one file.
    const auto file =
        std::filesystem::temp_directory_path() / ("tallycubes-red-over-blue-" + std::to_string(getpid()) + ".png");
    EXPECT_TRUE(WritePng(file.string(), 2, 2, topDown));
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

TEST(SpriteAsset, PngRowsComeBottomUp) {
    const auto texture = DecodeImage(RedOverBlue());
    ASSERT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->GetPixel(0, 1).r, 1);
    EXPECT_EQ(texture->GetPixel(0, 0).b, 1);
    EXPECT_NEAR(texture->GetPixel(1, 0).a, 0.5f, 0.01f);
}

TEST(SpriteAsset, TheHeaderLineSetsPivotBorderScaleAndRepeat) {
    const auto sprite = DecodeSprite("sprite 200 0.5 0 1 2 3 4 1\n" + RedOverBlue());
    ASSERT_TRUE(sprite);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 200);
    EXPECT_EQ(sprite->pivot(), Vec2(0.5f, 0));
    EXPECT_EQ(sprite->border(), Vec4(1, 2, 3, 4));
    EXPECT_TRUE(sprite->repeat());
    // 2 texels at 200 per unit make 0.01 units on both axes.
    EXPECT_EQ(sprite->size(), Vec2(0.01f));
}

TEST(SpriteAsset, DamagedBytesThrow) {
    // The first has no header, the second a header whose numbers do not parse, the third a good
    // header before bytes that are no picture.
    for (const std::string& bytes : {std::string("no header at all"), std::string("sprite x y\n") + RedOverBlue(),
                                     std::string("sprite 100 0.5 0.5 0 0 0 0 0\nnot a png")}) {
        EXPECT_THROW(DecodeSprite(bytes), std::runtime_error) << bytes.substr(0, 20);
    }
    EXPECT_THROW(DecodeImage("RIFF0000WEBPnonsense"), std::runtime_error);
}

TEST(SpriteAsset, WrongPixelCountsChangeNothing) {
    const auto texture = Texture::Create(2, 2);
    texture->SetPixel(0, 0, Color{1, 0, 0, 1});
    // Three bytes cannot fill four texels, so the red set above must survive.
    texture->SetPixels(std::vector<uint8_t>(3));
    texture->SetPixel(9, 9, Color{});
    EXPECT_EQ(texture->GetPixel(0, 0).r, 1);
    EXPECT_EQ(texture->GetPixel(-1, 0).a, 0);
    // Takes out whatever the refused calls logged, so that it is not left for a later test.
    Log::TakeErrors();
}

TEST(SpriteAsset, PictureAndFontKindsAreKnownToContent) {
    RegisterRenderKinds();
    std::ifstream in("/usr/share/fonts/truetype/andika/Andika-Regular.ttf", std::ios::binary);
    std::stringstream font;
    font << in.rdbuf();
    const std::pair<const char*, std::string> kinds[] = {
        {"texture", RedOverBlue()}, {"sprite", "sprite 100 0.5 0.5 0 0 0 0 0\n" + RedOverBlue()}, {"font", font.str()}};
    for (const auto& [kind, bytes] : kinds) {
        const auto decode = Registry::FindKind(kind);
        ASSERT_TRUE(decode) << kind;
        EXPECT_TRUE(decode(bytes)) << kind;
    }
    // A non-null result could still be another type, so the cast checks that a Font was made.
    EXPECT_TRUE(std::dynamic_pointer_cast<Font>(Registry::FindKind("font")(font.str())));
}

}  // namespace
