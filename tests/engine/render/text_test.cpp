/*
 * Checks text from UTF-8 bytes to placed glyphs, and the fonts and atlases behind them. The layout
 * tests share two fonts and vary one style, then measure the glyph boxes and bounds that
 * LayOutText returns. The atlas tests load a font of their own, because they depend on how full
 * its atlas is. The last test compares glyphs taken from a mounted pack with the same glyphs drawn
 * by a second copy of the font.
 */
#include <gtest/gtest.h>

#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

// Holds a Latin font with a Korean one as its fallback. The fonts are loaded once and shared by
// the suite, so their atlases keep glyphs from earlier tests, while the style starts afresh for
// each test.
class TextLayoutTest : public WorldFixture {
protected:
    static void SetUpTestSuite() {
        s_latin = Font::FromFile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        s_korean = Font::FromFile("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf");
    }
    void SetUp() override {
        WorldFixture::SetUp();
        ASSERT_TRUE(s_latin && s_korean);
        Font::SetFallbacks({s_korean});
        style.font = s_latin;
        style.fontSize = 40;
    }
    /// The distinct baselines that the glyphs sit on.
    static int Lines(const TextLayout& layout) {
        std::vector<float> tops;
        for (const auto& glyph : layout.glyphs) {
            // Tops are compared in steps of 20, half the font size of 40, so that letters of
            // unequal height count as one line. Tops at 398 and 391 both round to 20, while one at
            // 345 rounds to 17.
            const float top = std::round(glyph.box.max.y / 20);
            if (std::ranges::find(tops, top) == tops.end()) tops.push_back(top);
        }
        return int(tops.size());
    }

    static inline Shared<Font> s_latin, s_korean;
    TextStyle style;
};

TEST_F(TextLayoutTest, WrapsAtSpacesInsideItsBox) {
    const Rect box{{0, 0}, {300, 400}};
    const auto layout = LayOutText("one two three four five six", style, box);
    EXPECT_GT(Lines(layout), 1);
    for (const auto& glyph : layout.glyphs) {
        // A glyph's box may pass the edge by 4 units, a tenth of the font size.
        EXPECT_GE(glyph.box.min.x, box.min.x - 4);
        EXPECT_LE(glyph.box.max.x, box.max.x + 4);
    }
    style.wrap = false;
    EXPECT_EQ(Lines(LayOutText("one two three four five six", style, box)), 1);
}

TEST_F(TextLayoutTest, AlignsWithinTheBox) {
    const Rect box{{0, 0}, {1000, 100}};
    const auto extent = [&](TextAlign align) {
        style.alignment = align;
        return LayOutText("Hello", style, box).bounds;
    };
    EXPECT_NEAR(extent(TextAlign::MiddleLeft).min.x, 0, 1);
    EXPECT_NEAR(extent(TextAlign::MiddleCenter).center().x, 500, 1);
    EXPECT_NEAR(extent(TextAlign::MiddleRight).max.x, 1000, 1);
    // y grows upwards, so upper text touches the box's top at 100 and lower text its bottom at 0.
    EXPECT_NEAR(extent(TextAlign::UpperCenter).max.y, 100, 1);
    EXPECT_NEAR(extent(TextAlign::LowerCenter).min.y, 0, 1);
}

TEST_F(TextLayoutTest, LetterSpacingOpensTheGapsBetweenCharactersAndStaysCentred) {
    const Rect box{{0, 0}, {1000, 100}};
    const auto tight = LayOutText("22", style, box);
    style.letterSpacing = 0.1f;
    const auto spaced = LayOutText("22", style, box);
    ASSERT_EQ(tight.glyphs.size(), 2u);
    ASSERT_EQ(spaced.glyphs.size(), 2u);
    const auto gap = [](const TextLayout& layout) { return layout.glyphs[1].box.min.x - layout.glyphs[0].box.max.x; };
    // Letter spacing is a fraction of the font size: 0.1 of 40 opens the gap by 4 units.
    EXPECT_NEAR(gap(spaced) - gap(tight), 0.1f * style.fontSize, 0.01f);
    // Two letters have one gap between them, so the width grows by 4 and not by 8.
    EXPECT_NEAR(spaced.bounds.size().x - tight.bounds.size().x, 0.1f * style.fontSize, 0.01f) << "none after the last";
    EXPECT_NEAR(spaced.bounds.center().x, 500, 1);
}

TEST_F(TextLayoutTest, BestFitShrinksToFitAndGrowsNoFurtherThanItsMaximum) {
    style.bestFit = true;
    style.minSize = 8;
    style.maxSize = 200;
    const auto small = LayOutText("A longer sentence than the box holds", style, {{0, 0}, {200, 60}});
    EXPECT_TRUE(small.fits);
    EXPECT_LT(small.size, 40);
    EXPECT_GE(small.size, 8);
    // This box has room for larger letters, so the size stops at maxSize.
    EXPECT_FLOAT_EQ(LayOutText("Hi", style, {{0, 0}, {2000, 1000}}).size, 200);
}

TEST_F(TextLayoutTest, KoreanComesFromTheFallbackFont) {
    const auto layout = LayOutText("Hi 하나", style, {{0, 0}, {1000, 100}});
    // The space gives no glyph, so H and i are 0 and 1 and the two syllables are 2 and 3.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[0].font, s_latin.get());
    EXPECT_EQ(layout.glyphs[2].font, s_korean.get());
    EXPECT_EQ(layout.glyphs[3].font, s_korean.get());
}

TEST_F(TextLayoutTest, APageOfHangulGrowsTheAtlasAndKeepsTheGlyphsDrawnBefore) {
    // A fresh font, so that no earlier test has filled its atlas.
    const auto korean = Font::FromFile("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf");
    ASSERT_TRUE(korean);
    const Font::Glyph* first = korean->Find(U'가');
    ASSERT_TRUE(first && !first->empty);
    // A copy, because growing the atlas rewrites the uv of the glyph that first points to.
    const Rect firstUv = first->uv;
    const Texture* before = &korean->atlas();
    // Pixels of the first glyph in the atlas it was drawn into.
    const auto coverage = [](Texture& atlas, Rect uv) {
        int sum = 0;
        // Turns uv into texels. The width serves for both axes, as the atlas is square.
        const Vec2i from(uv.min * float(atlas.width())), to(uv.max * float(atlas.width()));
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x) sum += atlas.EditPixels()[size_t(y * atlas.width() + x)];
        return sum;
    };
    const int drawn = coverage(korean->atlas(), firstUv);
    int found = 0;
    for (char32_t syllable = U'각'; syllable <= U'힣' && found < 1200; ++syllable) {
        // The font leaves the rarer syllables blank.
        const Font::Glyph* glyph = korean->Find(syllable);
        if (!glyph || glyph->empty) continue;
        ++found;
        EXPECT_LE(glyph->uv.max.x, 1.0f);
        EXPECT_LE(glyph->uv.max.y, 1.0f);
    }
    EXPECT_EQ(found, 1200);
    // The old atlas lives until the frame ends and no frame is stepped here, so the new one cannot
    // have taken over its address.
    EXPECT_NE(&korean->atlas(), before);
    EXPECT_GT(korean->atlas().width(), 1024);
    EXPECT_EQ(korean->Find(U'가'), first) << "glyphs stay where they were found";
    EXPECT_EQ(coverage(korean->atlas(), first->uv), drawn) << "moved with the atlas, pixels and all";
    // A glyph keeps its place in texels, so its uv shrinks as the atlas widens: at 2048 texels a
    // right edge of 0.05 becomes 0.025.
    EXPECT_FLOAT_EQ(first->uv.max.x, firstUv.max.x * 1024 / float(korean->atlas().width()));
}

TEST_F(TextLayoutTest, AnAtlasThatAFontHasOutgrownIsLetGoOfOnceTheFrameIsOver) {
    const auto korean = Font::FromFile("/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf");
    ASSERT_TRUE(korean);
    korean->Find(U'가');
    // Counted after the first Find, so that the font's first atlas is already among the living
    // textures.
    const int before = Texture::alive();
    // Enough syllables to grow the atlas, as a page of Korean does.
    int found = 0;
    for (char32_t syllable = U'각'; syllable <= U'힣' && found < 1200; ++syllable) {
        const Font::Glyph* glyph = korean->Find(syllable);
        if (glyph && !glyph->empty) ++found;
    }
    // It doubles each time it grows.
    int grown = 0;
    // Each doubling leaves one old atlas behind: a width of 4096 passes through 4096 and 2048,
    // which makes 2.
    for (int width = korean->atlas().width(); width > 1024; width /= 2) ++grown;
    ASSERT_GE(grown, 1);
    // What this frame drew may still name the old ones.
    EXPECT_EQ(Texture::alive(), before + grown);
    // Ending the frame is what releases the outgrown atlases.
    Step();
    EXPECT_EQ(Texture::alive(), before) << "only the atlas it draws into now is left";
    EXPECT_EQ(korean->Find(U'가')->empty, false);
}

TEST_F(TextLayoutTest, BadUtf8BecomesReplacementCharacters) {
    // 0xff can never begin a character, and e1 84 is a three-byte character without its last byte.
    // Each of these bytes becomes its own U+FFFD. The literal is split because a b right after
    // \xff would be read as part of the hex escape.
    EXPECT_EQ(DecodeUtf8("a\xff"
                         "b\xe1\x84"),
              (std::u32string{U'a', U'\uFFFD', U'b', U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(DecodeUtf8("하"), std::u32string{U'하'});
    // Laying it out neither throws nor loses the good letters.
    EXPECT_GE(LayOutText("a\xff"
                         "b",
                         style, {{0, 0}, {500, 100}})
                  .glyphs.size(),
              2u);
}

TEST_F(TextLayoutTest, KerningPullsPairsTogether) {
    style.fontSize = 100;
    const auto width = [&](const char* text) { return LayOutText(text, style, {{0, 0}, {2000, 200}}).bounds.size().x; };
    EXPECT_LT(s_latin->Kerning('A', 'V'), 0);
    // The pair must be more than one whole unit narrower than its letters apart, so rounding alone
    // cannot pass the test.
    EXPECT_LT(width("AV"), width("A") + width("V") - 1);
}

/// The atlas's pixels under a glyph, rows from the bottom.
std::string AtlasUnder(Font& font, const Font::Glyph& glyph) {
    std::string pixels;
    const int size = font.atlas().width();
    // Conversion to integers cuts off the fraction, so half a texel is added first: 6.9999 gives 7
    // instead of 6.
    const Vec2i from(glyph.uv.min * float(size) + 0.5f), to(glyph.uv.max * float(size) + 0.5f);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) pixels += char(font.atlas().EditPixels()[size_t(y * size + x)]);
    }
    return pixels;
}

TEST(FontDrawnBeforehand, GlyphsFromThePackLookAsTheFontWouldDrawThemAndAreTakenAsTheyStand) {
    const char* file = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    const auto drawing = Font::FromFile(file);
    const auto fromPack = Font::FromFile(file);
    ASSERT_TRUE(drawing && fromPack);
    // The items below are picked by position, so the order of the letters matters: a is second, g
    // third and h last.
    const auto indices = fromPack->IndicesOf(U"Ragh");
    ASSERT_EQ(indices.size(), 4u);
    std::vector<Pack::Item> items;
    for (const unsigned index : indices) {
        auto drawn = fromPack->Draw(index);
        ASSERT_TRUE(drawn && !drawn->field.empty());
        // Encoding and decoding must give the field back unchanged. This is checked before the
        // last glyph is overwritten with its mark.
        ASSERT_EQ(Font::Decode(Font::Encode(*drawn))->field, drawn->field);
        // The last is marked, to tell a glyph taken from the pack from one drawn again.
        if (index == indices.back()) std::ranges::fill(drawn->field, char(77));
        items.push_back({Font::DrawnAddress("font/test", index), "glyph", Font::Encode(*drawn), {}});
    }
    // 'g' has none, and a damaged one is drawn as if there were none.
    items.erase(items.begin() + 2);
    // Without its last byte the item for a no longer decodes.
    items[1].bytes.pop_back();
    const TempFolder folder;
    Pack::Write(folder.path() / "glyphs.pack", items);
    Content::Mount(std::make_shared<Pack>(folder.path() / "glyphs.pack"), true);
    // This must be the address the items were stored under, and it is set before the first Find
    // because a glyph that has been found is kept.
    fromPack->SetAddress("font/test");

    // The three letters take three ways to the same picture: R comes from the pack, a has a
    // damaged item and g has none.
    for (const char32_t character : std::u32string(U"Rag")) {
        const Font::Glyph* own = drawing->Find(character);
        const Font::Glyph* packed = fromPack->Find(character);
        ASSERT_TRUE(own && packed);
        EXPECT_EQ(packed->box.min, own->box.min);
        EXPECT_EQ(packed->box.max, own->box.max);
        EXPECT_EQ(packed->advance, own->advance);
        EXPECT_EQ(AtlasUnder(*fromPack, *packed), AtlasUnder(*drawing, *own)) << char(character);
    }
    const Font::Glyph* marked = fromPack->Find(U'h');
    ASSERT_TRUE(marked);
    EXPECT_EQ(marked->box.max, drawing->Find(U'h')->box.max);
    const std::string pixels = AtlasUnder(*fromPack, *marked);
    // Drawing h again would not give 77 in every pixel, so the glyph must have come from the pack.
    EXPECT_EQ(size_t(std::ranges::count(pixels, char(77))), pixels.size());
    // Mounted content is shared by the whole program, so the pack must not stay for later tests.
    Content::Unmount();
}

}  // namespace
