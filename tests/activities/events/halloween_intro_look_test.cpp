/*
 * Draws the welcome panel of the Halloween scene at several window sizes and checks its layout in
 * pixels. What the items on a card cover is found by drawing the same moment with and without them
 * and comparing the two frames. The panel, the tick and the moon are checked from their bounds
 * instead, without reading pixels. Frames count rows from the top while bounds and camera points
 * count from the bottom, so a comparison between the two has to flip y first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

/// The welcome panel of the real Halloween scene once every card has popped in, at one window size.
class HalloweenIntroLook : public ::testing::TestWithParam<Vec2i> {
protected:
    void SetUp() override {
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-intro-look-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 3;
        options.runtime.dataDir = m_folder;
        options.runtime.size = GetParam();
        options.scene = "events_halloween";
        m_game = std::make_unique<Playtest>(options);
        m_game->Handle("step 6");
        // Stepping moves only game time. These draws also let at least 120 ms of real time pass,
        // so that pictures loaded in the background can arrive before a test reads the screen.
        for (int i = 0; i < 8; ++i) {
            Renderer::Draw();
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }
    void TearDown() override {
        // The game is closed before the folder it was given for its data is removed.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
};

TEST_P(HalloweenIntroLook, EachCardIsFilledAcrossByItsTwoItemsInItsMiddle) {
    const float height = float(GetParam().y);
    for (int g = 0; g < 5; ++g) {
        const auto card = World::sceneRoot().Find("Screen/Intro/Panel/Group" + std::to_string(g));
        ASSERT_TRUE(card) << g;
        // No step runs between the two frames, so animations stand still and the difference comes
        // from the two pictures alone.
        Renderer::Draw();
        const Renderer::Frame with = Renderer::ReadPixels();
        for (const char* pic : {"Pic0", "Pic1"}) card->Find(pic)->SetActive(false);
        Renderer::Draw();
        const Renderer::Frame without = Renderer::ReadPixels();
        // Both pictures go back on before the next card is measured.
        for (const char* pic : {"Pic0", "Pic1"}) card->Find(pic)->SetActive(true);

        // window rows from the top, as the frames have them
        const Bounds rect = static_cast<RectTransform&>(card->transform()).worldBounds();
        // In a window 720 high, a card whose upper edge is at 500 starts at row 220.
        const float top = height - rect.max.y, bottom = height - rect.min.y;
        // The limits start inside out, so the first changed pixel sets all four. With no change
        // first stays above last, which the assertion below catches.
        float first = 1e9f, last = -1e9f, left = 1e9f, right = -1e9f;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                // Four bytes a pixel, row after row: in a frame 1280 wide, column 10 of row 2
                // starts at (2560 + 10) * 4 = 10280.
                const size_t at = (size_t(y) * with.width + size_t(x)) * 4;
                int most = 0;
                // The largest change among red, green and blue counts; alpha is left out.
                for (int c = 0; c < 3; ++c)
                    most = std::max(most, std::abs(int(with.rgba[at + c]) - int(without.rgba[at + c])));
                // Differences up to 23 of 255 are too faint to count as part of an item.
                if (most < 24) continue;
                first = std::min(first, float(y));
                last = std::max(last, float(y));
                left = std::min(left, float(x));
                right = std::max(right, float(x));
            }
        }
        const std::string what = "card " + std::to_string(g);
        ASSERT_LE(first, last) << what << " shows nothing";
        const float side = bottom - top, across = rect.max.x - rect.min.x;
        EXPECT_GE(first, top) << what << ": an item sticks out of the top";
        EXPECT_LE(last, bottom) << what << ": an item sticks out of the bottom";
        // One clear pixel is kept at each side. A changed column reaches one pixel beyond its own
        // number, hence 1 on the left but 2 on the right.
        EXPECT_GE(left, rect.min.x + 1) << what << ": an item reaches past the left edge";
        EXPECT_LE(right, rect.max.x - 2) << what << ": an item reaches past the right edge";
        // as much room above the items as below them, and the pair across most of the card
        EXPECT_NEAR((first + last) / 2, (top + bottom) / 2, 0.06f * side) << what << " is filled off its middle";
        // On a card 200 pixels wide the pair must span more than 150.
        EXPECT_GT(right - left, 0.75f * across) << what << " is mostly empty";
    }
}

TEST_P(HalloweenIntroLook, ThePanelFitsRoundItsCardsAndTheTickStandsClearUnderThemOnTheScreen) {
    // The limits are written for a window 720 high and grow with it: at 1080 the unit is 1.5, so a
    // margin of 14 to 32 becomes 21 to 48 pixels.
    const float unit = float(GetParam().y) / 720;
    // These bounds keep y growing upwards, so max.y is the upper edge. The object must have a
    // RectTransform, as the cast does not check it.
    const auto bounds = [](const Ref<GameObject>& object) {
        return static_cast<RectTransform&>(object->transform()).worldBounds();
    };
    const auto panel = World::sceneRoot().Find("Screen/Intro/Panel");
    const auto tick = World::sceneRoot().Find("Screen/Intro/Panel/Tick");
    ASSERT_TRUE(panel && tick);
    // Starts inside out, so that the first card sets it and the others widen it.
    Bounds cards{Vec3(1e9f), Vec3(-1e9f)};
    for (int g = 0; g < 5; ++g) {
        const Bounds card = bounds(panel->Find("Group" + std::to_string(g)));
        cards.min = glm::min(cards.min, card.min);
        cards.max = glm::max(cards.max, card.max);
    }
    // one margin all round, the panel's rim and a little more: no empty strip beside or under the cards
    const Bounds around = bounds(panel);
    // Each margin is positive while the cards lie within the panel; a card sticking out makes it
    // negative and fails the lower limit.
    const std::pair<const char*, float> margins[] = {{"left", cards.min.x - around.min.x},
                                                     {"right", around.max.x - cards.max.x},
                                                     {"above", around.max.y - cards.max.y},
                                                     {"below", cards.min.y - around.min.y}};
    for (const auto& [side, margin] : margins) {
        EXPECT_GE(margin, 14 * unit) << "the cards touch the panel's rim " << side;
        EXPECT_LE(margin, 32 * unit) << "an empty strip " << side << " the cards";
    }
    // the tick under the panel, covering no card, all of it on the screen, and the two in the middle together
    const Bounds button = bounds(tick);
    // The tick's upper edge may overlap the panel's lower edge by two units at most.
    EXPECT_LE(button.max.y, around.min.y + 2 * unit) << "the tick covers the cards";
    EXPECT_GE(button.min.y, 0);
    // Panel and tick are centred as one block: at 720 high, a panel top of 620 and a tick bottom
    // of 100 average 360, the middle.
    EXPECT_NEAR((around.max.y + button.min.y) / 2, float(GetParam().y) / 2, 8 * unit);
    EXPECT_GE(around.min.x, 0);
    EXPECT_LE(around.max.x, float(GetParam().x));
}

TEST_P(HalloweenIntroLook, TheMoonStandsBesideThePanelAndUnderTheFoundItemsRowNotBehindEither) {
    const float unit = float(GetParam().y) / 720;
    const auto moon = World::sceneRoot().Find("Garden/Moon");
    const auto camera = Camera::main();
    // The moon is placed in the world and needs the camera to become pixels, while the panel's
    // bounds already are.
    ASSERT_TRUE(moon && camera);
    const auto picture = moon->Get<SpriteRenderer>();
    ASSERT_TRUE(picture && picture->sprite);
    // the whole picture, its glow included, on the screen in pixels
    const Vec3 middle = moon->transform().position();
    // Half the picture's size times its scale reaches from the middle to a corner; with z at 0
    // both corners keep the moon's depth.
    const Vec3 half = Vec3(picture->sprite->size() * 0.5f, 0) * moon->transform().worldScale();
    const Vec3 low = camera->WorldToScreenPoint(middle - half), high = camera->WorldToScreenPoint(middle + half);
    const Bounds panel =
        static_cast<RectTransform&>(World::sceneRoot().Find("Screen/Intro/Panel")->transform()).worldBounds();
    // Two rectangles are apart as soon as one lies wholly to one side of the other; touching edges
    // still count as apart.
    const bool apart = high.x <= panel.min.x || low.x >= panel.max.x || high.y <= panel.min.y || low.y >= panel.max.y;
    EXPECT_TRUE(apart) << "the moon from " << low.x << ", " << low.y << " to " << high.x << ", " << high.y
                       << " peeks out behind the panel";
    // the found-items row hangs 16 pixels from the top and is 94 high; the garden slides under it
    EXPECT_LE(high.y, float(GetParam().y) - (16 + 94) * unit) << "the moon passes behind the found-items row";
}

// The shapes run from 4:3 through 16:9 to 20:9, so the layout is tried with little and with much
// room at the sides.
INSTANTIATE_TEST_SUITE_P(NarrowAndWide, HalloweenIntroLook,
                         ::testing::Values(Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2400, 1080}));

}  // namespace
