/*
 * Jumps the Halloween scene straight to its reveal and checks, at each window size listed at the
 * end, that the sticker stays clear of the bats. The fixture starts a headless game with a fixed
 * seed, changes the scene's state by hand and steps on before the test reads anything. The test
 * looks twice: first at the layout boxes, then at the pixels of a drawn frame.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/render/renderer.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

/// The real Halloween scene's reveal, once the sticker, the web and the bats are all in, at one window size.
class HalloweenRevealLook : public ::testing::TestWithParam<Vec2i> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's data.
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-reveal-look-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 3;
        options.runtime.dataDir = m_folder;
        options.runtime.size = GetParam();
        options.scene = "events_halloween";
        m_game = std::make_unique<Playtest>(options);
        m_game->Handle("step 1");
        const auto steps = World::sceneRoot().Find("Steps");
        ASSERT_TRUE(steps);
        steps->Get<StateMachine>()->ChangeState(Node(*steps->Find("Reveal")));
        World::sceneRoot().Find("Screen/Intro")->SetActive(false);
        m_game->Handle("step 3");
    }
    void TearDown() override {
        // The game goes first, so that it no longer uses its data folder when that is deleted.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }
    static Bounds OnScreen(const char* path) {
        return static_cast<RectTransform&>(World::sceneRoot().Find(path)->transform()).worldBounds();
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
};

}  // namespace

TEST_P(HalloweenRevealLook, NoBatCoversTheStickerOrItsRim) {
    const Bounds sticker = OnScreen("Screen/Reveal/Sticker");
    const Vec2 middle(sticker.center());
    // the sticker's picture is 320 of its pixels wide; its disc, white rim included, has a radius of 150 of them
    const float pixel = (sticker.max.x - sticker.min.x) / 320;
    const float disc = 150 * pixel;
    for (const char* bat : {"Screen/Reveal/Bat0", "Screen/Reveal/Bat1", "Screen/Reveal/Bat2"}) {
        const Bounds box = OnScreen(bat);
        // The point of the bat's box closest to the sticker's middle. If the middle lies inside
        // the box, the clamp returns it unchanged, the distance is 0 and the check fails.
        const Vec2 nearest = glm::clamp(middle, Vec2(box.min), Vec2(box.max));
        EXPECT_GT(glm::distance(nearest, middle), disc) << bat << " flies over the sticker";
    }
    // the white rim, from 138 to 150, shows whole all round: nothing of the picture crosses it
    Renderer::Draw();
    const Renderer::Frame frame = Renderer::ReadPixels();
    int covered = 0;
    for (int step = 0; step < 720; ++step) {
        // Half a degree a step: step 180 gives pi / 2, the top of the rim.
        const float angle = float(step) * std::numbers::pi_v<float> / 360;
        // 144 is midway between the rim's edges, which leaves 6 of the sticker's pixels on either
        // side for rounding and smoothed edges.
        const Vec2 at = middle + 144 * pixel * Vec2(std::cos(angle), std::sin(angle));
        // Positions count y from the bottom, the frame's rows from the top: in a frame 720 high, y
        // 100 is row 619.
        const int x = int(at.x), y = frame.height - 1 - int(at.y);
        const uint8_t* p = &frame.rgba[(size_t(y) * frame.width + x) * 4];
        // White is high in all three channels, so the darkest one decides.
        covered += std::min({p[0], p[1], p[2]}) < 215;
    }
    EXPECT_EQ(covered, 0) << "of 720 points round the sticker's rim";
}

INSTANTIATE_TEST_SUITE_P(NarrowAndWide, HalloweenRevealLook,
                         ::testing::Values(Vec2i{1280, 720}, Vec2i{1024, 768}, Vec2i{2400, 1080}));
