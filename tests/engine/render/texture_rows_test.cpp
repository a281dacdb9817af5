#include <gtest/gtest.h>

#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "support/render_fixture.h"

namespace {

class TextureRows : public RenderFixture {
protected:
    /// What the GPU holds of a single-channel texture, rows from the bottom up.
    static std::vector<uint8_t> OnGpu(Texture& texture) {
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Bind(), 0);
        std::vector<uint8_t> rgba(size_t(texture.width()) * texture.height() * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &framebuffer);
        std::vector<uint8_t> red(rgba.size() / 4);
        for (size_t i = 0; i < red.size(); ++i) red[i] = rgba[i * 4];
        return red;
    }
};

// A few rows written into a texture that is up already go up alone; the rest of it stays as the GPU holds it.
TEST_F(TextureRows, OnlyTheRowsThatChangedGoUp) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> rows;  // first, count; none for a change of the whole
        int64_t sent;
    } cases[] = {
        {"one glyph's rows", {{10, 4}}, 4},
        {"two changes before a draw, and the rows between them", {{5, 2}, {40, 2}}, 37},
        {"rows past the edge are cut to it", {{60, 10}}, 4},
        {"a change of the whole", {}, 64},
    };
    for (const Case& c : cases) {
        const auto texture = Texture::CreateSingleChannel(64, 64);
        texture->Bind();
        const int64_t before = Texture::rowsSent();
        auto& pixels = texture->EditPixels();
        std::fill(pixels.begin(), pixels.end(), uint8_t(0));
        for (const auto& [first, count] : c.rows) {
            for (int row = first; row < std::min(first + count, 64); ++row) {
                std::fill_n(pixels.begin() + ptrdiff_t(row) * 64, 64, uint8_t(200));
            }
            texture->ApplyRows(first, count);
        }
        if (c.rows.empty()) texture->Apply();
        texture->Bind();
        EXPECT_EQ(Texture::rowsSent() - before, c.sent) << c.what;
        EXPECT_EQ(OnGpu(*texture), texture->GetPixels()) << c.what;
    }
}

// A word with a letter the atlas has not held yet sends that letter's rows up, not the whole atlas.
TEST_F(TextureRows, ANewGlyphSendsItsOwnRowsOfTheAtlas) {
    const auto font = Font::FromFile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    ASSERT_TRUE(font);
    ASSERT_TRUE(font->Find(U'A'));
    Texture& atlas = font->atlas();
    atlas.Bind();
    const int64_t before = Texture::rowsSent();
    ASSERT_TRUE(font->Find(U'B'));
    atlas.Bind();
    const int64_t sent = Texture::rowsSent() - before;
    EXPECT_GT(sent, 0);
    EXPECT_LT(sent, atlas.height() / 4) << "the whole atlas went up for one letter";
    EXPECT_EQ(OnGpu(atlas), atlas.GetPixels());
}

}  // namespace
