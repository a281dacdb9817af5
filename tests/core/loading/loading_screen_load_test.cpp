/*
 * Follows the loading overlay through real scene loads, first with a small pack built for the test
 * and then in the shipped game. Show takes either a load started by name or a handle to an added
 * scene, and the overlay holds the new scene back until it has been up for a second. It then lets
 * the scene in and hides itself. The tests move time on with Step and look for one object of each
 * scene to tell whether it is in. The pack has to be mounted before a load starts.
 */
#include <gtest/gtest.h>

#include "core/loading/loading_screen.h"
#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/content/pack.h"
#include "engine/content/scenes.h"
#include "playtest/playtest.h"
#include "support/playtest_fixture.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

class LoadingScreenLoadTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Each scene holds a single named object, so finding that name means the scene is in.
        const auto scene = [](const char* address, const char* name) {
            return Pack::Item{
                address, "scene", Data::ParseYaml(fmt::format("- name: {}\n", name), "t.yaml").Encode(), {}};
        };
        Pack::Write(m_folder.path() / "test.pack", {scene("hub/Menu", "MenuThing"),
                                                    {"scene/menu", "alias", "hub/Menu", {}},
                                                    scene("hub/Snow", "SnowThing"),
                                                    scene("hub/Pumpkins", "PumpkinThing")});
        Content::Mount(std::make_shared<Pack>(m_folder.path() / "test.pack"), true);
        m_overlay = &GameObject::Create("Overlay").Add<LoadingScreen>();
    }
    void TearDown() override {
        // The world goes before the pack that its scenes came from.
        WorldFixture::TearDown();
        Content::Unmount();
    }
    // The menu replaces the current scene, so its object is found directly under the scene root.
    static bool MenuIsIn() { return bool(World::sceneRoot().Find("MenuThing")); }
    /// An added scene stands under a root of its own name.
    static bool IsIn(const char* scene, const char* name) {
        return bool(World::sceneRoot().Find(std::string(scene) + "/" + name));
    }
    AddressableSceneHandle Held(const char* address) {
        return AddressableSceneHandle::Load(*m_overlay, AssetReference(address), AddressableSceneHandle::Mode::Additive,
                                            false);
    }

    TempFolder m_folder;
    LoadingScreen* m_overlay = nullptr;
};

TEST_F(LoadingScreenLoadTest, AQuickLoadTakesOverOnlyOnceTheOverlayHasBeenUpASecond) {
    // Time on the overlay adds up over the steps: 0.3 s is too early, and 1.05 s passes the
    // one-second mark. One more short step then brings the scene in, so activation and arrival are
    // checked apart.
    m_overlay->Show(Scenes::Load("Menu", true));
    Step(0.3f);
    EXPECT_FALSE(MenuIsIn()) << "held back although it is in memory";
    EXPECT_EQ(m_overlay->percentText(), "90%");
    EXPECT_FALSE(m_overlay->hasTriggeredActivation());
    Step(0.75f);
    EXPECT_TRUE(m_overlay->hasTriggeredActivation());
    Step(0.1f);
    EXPECT_TRUE(MenuIsIn());
    Step(1);
    EXPECT_FALSE(m_overlay->gameObject().activeSelf()) << "gone once the scene is in";
    EXPECT_EQ(LoadingScreen::Instance(), m_overlay) << "it outlives the scene change";
}

TEST_F(LoadingScreenLoadTest, ASceneByReferenceIsLetInAfterASecondAndTheOneBeforeGoesWhenTheNextComesIn) {
    m_overlay->Show(Held("hub/Snow"));
    Step(0.5f);
    EXPECT_FALSE(IsIn("Snow", "SnowThing"));
    // A held scene loaded by reference reads 100%, where the load by name above waits at 90%.
    EXPECT_EQ(m_overlay->percentText(), "100%");
    Step(0.6f);
    EXPECT_TRUE(IsIn("Snow", "SnowThing"));
    Step(1);
    EXPECT_FALSE(m_overlay->gameObject().activeSelf());
    EXPECT_TRUE(IsIn("Snow", "SnowThing")) << "hiding keeps the scene just shown";

    // The overlay keeps the handle of the scene it showed last. Snow stays in past the hiding and
    // through the next wait, and leaves only when Pumpkins is let in, so there is no moment
    // without a scene.
    m_overlay->Show(Held("hub/Pumpkins"));
    Step(0.5f);
    EXPECT_TRUE(IsIn("Snow", "SnowThing")) << "the first stays until the second is let in";
    Step(0.6f);
    EXPECT_TRUE(IsIn("Pumpkins", "PumpkinThing"));
    EXPECT_FALSE(IsIn("Snow", "SnowThing"));
}

}  // namespace

namespace {

class ShippedOverlay : public ::testing::Test, protected PlaytestGame {
protected:
    void SetUp() override { StartGame("overlay", 2); }
    void TearDown() override { EndGame(); }
};

// The overlay the game ships shows its progress as a filling bar only, with no figure that a child cannot read.
TEST_F(ShippedOverlay, ShowsProgressAsAPictureOnly) {
    ASSERT_NE(m_game->Handle("launch quiz_adding_1").find("\"ok\":true"), std::string::npos);
    bool seen = false;
    // Looks every 0.05 s for up to 2 s and stops at the first sight of the overlay, since it may
    // not exist yet or may be inactive.
    for (int i = 0; i < 40 && !seen; ++i) {
        m_game->Handle("step 0.05");
        const auto overlay = LoadingScreen::Instance();
        if (!overlay || !overlay->gameObject().activeInHierarchy()) continue;
        seen = true;
        const auto bar = overlay->gameObject().Find("Bar/Fill");
        const auto figure = overlay->gameObject().Find("Percent");
        // The figure must exist even though it is hidden; a missing object would otherwise be
        // taken for a hidden one.
        ASSERT_TRUE(bar && figure);
        EXPECT_TRUE(bar->activeInHierarchy());
        EXPECT_FALSE(figure->activeInHierarchy());
    }
    // Without this the test would pass when the overlay never came up, as the checks in the loop
    // would not run.
    EXPECT_TRUE(seen) << "no overlay on the way into the game";
}

}  // namespace
