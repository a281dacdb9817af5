/*
 * Runs the whole Halloween scene without a window, switches its state machine to a later step and
 * checks that taps and drags there leave the garden alone. The test parameter is the name of the
 * child of Steps to change to, and it also appears in the failure messages. Input goes in as text
 * commands, while results are read straight from the scene objects. So the order is command, then
 * step, then look.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "activities/events/clothing_item.h"
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "playtest/playtest.h"
#include "support/paths.h"

namespace {

using Halloween::ClothingItem;

/// The real Halloween scene at 1280x720, moved on from the hunt to a screen laid over the garden.
class HalloweenCover : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder, and
        // the removal clears what an earlier run may have left.
        m_folder = std::filesystem::temp_directory_path() / ("tallycubes-cover-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        Options options;
        options.runtime.pack = PackFile();
        options.runtime.headless = true;
        options.runtime.seed = 3;
        options.runtime.dataDir = m_folder;
        options.runtime.size = {1280, 720};
        options.scene = "events_halloween";
        m_game = std::make_unique<Playtest>(options);
        Do("step 1");
        const auto steps = World::sceneRoot().Find("Steps");
        ASSERT_TRUE(steps);
        steps->Get<StateMachine>()->ChangeState(Node(*steps->Find(GetParam())));
        World::sceneRoot().Find("Screen/Intro")->SetActive(false);
        Do("step 2");
        m_camera = World::sceneRoot().Find("MainCamera")->Get<Camera>();
        ASSERT_TRUE(m_camera);
    }
    void TearDown() override {
        // The game goes before its data folder, so that it is not running on files that are being
        // deleted.
        m_game.reset();
        std::filesystem::remove_all(m_folder);
    }

    // A failed ASSERT leaves only this helper: the test is marked as failed but carries on with
    // its next line.
    void Do(const std::string& line) { ASSERT_NE(m_game->Handle(line).find("\"ok\":true"), std::string::npos) << line; }
    /// Window pixels from the top left.
    Vec2 OnScreen(Vec3 world) const {
        // The camera counts y from the bottom, so a pixel at y 700 becomes 20. The 720 is the
        // window height set in SetUp.
        const Vec3 pixel = m_camera->WorldToScreenPoint(world);
        return {pixel.x, 720 - pixel.y};
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Playtest> m_game;
    Ref<Camera> m_camera;
};

TEST_P(HalloweenCover, NoTapOrDragOnItReachesTheGardenBeneath) {
    // an item still up when the last kind was found, at the place in view farthest from the screen's buttons
    Ref<ClothingItem> place;
    float best = 1e9f;
    for (const auto& each : World::FindAll<ClothingItem>()) {
        const Vec2 at = OnScreen(each->transform().position());
        const float off = glm::distance(at, Vec2(200, 420));
        if (off < best) best = off, place = each;
    }
    ASSERT_TRUE(place && best < 150);
    place->Show(0, 30);
    Do("step 1");
    // Tells an item that did not show apart from one that the tap below took.
    ASSERT_TRUE(place->active());

    // The tap below tries one point; this goes through the full list of input targets.
    for (const auto& target : EventSystem::Targets()) {
        EXPECT_FALSE(target.object && target.object->IsAtOrUnder(*World::sceneRoot().Find("Places")))
            << target.object->Path() << " can be reached through the " << GetParam();
    }
    const Vec2 at = OnScreen(place->transform().position());
    Do("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    Do("step 1");
    EXPECT_TRUE(place->active()) << "a tap on the " << GetParam() << " took the item beneath it";

    const float x = m_camera->transform().position().x;
    // Six moves of 100 pixels, from x 1000 to 400, spread over time as a finger would make them.
    Do("down 0 1000 400");
    for (int i = 1; i <= 6; ++i) {
        Do("step 0.02");
        Do("move 0 " + std::to_string(1000 - 100 * i) + " 400");
    }
    Do("step 0.02");
    Do("up 0");
    // Gives any motion carried on after the release time to show before the exact comparison.
    Do("step 0.1");
    EXPECT_EQ(m_camera->transform().position().x, x) << "a drag on the " << GetParam() << " moved the garden";
}

INSTANTIATE_TEST_SUITE_P(RevealAndDressUp, HalloweenCover, ::testing::Values("Reveal", "DressUp"));

}  // namespace
