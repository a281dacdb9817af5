/*
 * Checks that words still hidden when a new scene first draws already have their glyphs in the
 * font's atlas, by comparing the atlas pixels before and after the words are shown. The fixture
 * mounts a small scene from a temporary folder. The test loads it, steps once so that it becomes
 * active, adds the words and only then draws, since that Draw must be the scene's first.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "engine/render/font.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/quiet_scene.h"
#include "support/render_fixture.h"

namespace {

class SceneGlyphs : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // The process id keeps test runs going on at the same time out of each other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-glyphs-" + std::to_string(getpid()));
        MountQuietScene(m_folder);
    }
    void TearDown() override {
        // The content is unmounted before the folder it was mounted from is deleted.
        Content::Unmount();
        RenderFixture::TearDown();
        std::filesystem::remove_all(m_folder);
    }
    std::filesystem::path m_folder;
};

// A title that pops in a second after its scene came, and words that are switched on later, have their glyphs drawn
// in the scene's first frame, which waits for all its pictures, not in the frame that first shows them.
TEST_F(SceneGlyphs, HiddenWordsOfANewSceneHaveTheirGlyphsDrawnInItsFirstFrame) {
    const auto font = Font::FromFile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    ASSERT_TRUE(font);
    Scenes::Load("Quiet");
    Step();
    ASSERT_EQ(Scenes::activeName(), "Quiet");

    auto& canvas = GameObject::CreateRect("Canvas");
    canvas.Add<Canvas>();
    auto& badge = GameObject::CreateRect("Badge", canvas);
    badge.rect()->SetSizeDelta({300, 80});
    // The words are hidden in two ways: this title by a scale of zero, the sign by being inactive.
    badge.transform().SetLocalScale(Vec3(0));
    auto& title = badge.Add<Text>();
    title.text = "Let's count!";
    title.style.font = font;
    title.style.fontSize = 40;
    auto& sign = GameObject::Create("Sign");
    sign.SetActive(false);
    auto& words = sign.Add<TextRenderer>();
    words.text = "Bravo";
    words.style.font = font;

    Draw();
    // The pixels are copied before Find is called, so a glyph that a lookup had to draw would show
    // as a difference.
    const std::vector<uint8_t> atlas = font->atlas().GetPixels();
    for (char32_t letter : std::u32string(U"Let'scount!Bravo")) {
        const Font::Glyph* glyph = font->Find(letter);
        ASSERT_TRUE(glyph);
        EXPECT_FALSE(glyph->empty);
    }
    EXPECT_TRUE(font->atlas().GetPixels() == atlas) << "every glyph was drawn already";
    badge.transform().SetLocalScale(Vec3(1));
    sign.SetActive(true);
    Draw();
    Draw();
    EXPECT_TRUE(font->atlas().GetPixels() == atlas) << "showing the words draws no glyph";
}

}  // namespace
