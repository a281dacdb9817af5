/*
 * Runs the start-up controller against saved data in a temporary folder and checks what it resets,
 * when it asks for the main menu and how it fades the camera. A watcher component listens to the
 * scene request event and records each name. One test builds the objects in code and launches
 * twice, the other builds them from scene data so that the controller's fields can be set.
 */
#include "core/boot/boot.h"

#include <gtest/gtest.h>

#include "core/locale/localization.h"
#include "core/online/analytics_helper.h"
#include "core/profile/player_manager.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

using Hub::HubGlobals;

namespace {

class SceneWatcher : public Component {
public:
    std::vector<std::string> requested;
    // Requests are kept in order and with repeats, so comparing the whole list also catches a
    // scene asked for twice.
    void Heard(std::string scene) { requested.push_back(std::move(scene)); }
};

class BootTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
        Localization::Initialise("en");
    }
    void TearDown() override {
        Log::TakeLines();
        WorldFixture::TearDown();
        // The folder is let go after the world is torn down, so anything saved during that
        // teardown still goes to the test's own folder.
        StoreFolder::Set({});
    }
    /// The start-up scene as the game opens it: the profiles, then the start-up controller.
    SceneWatcher& Launch() {
        GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
        GameObject::Create("AnalyticsHelper").Add<AnalyticsHelper>();
        GameObject::Create("Boot").Add<Hub::Boot>();
        auto& watcher = GameObject::Create("Watcher").Add<SceneWatcher>();
        // The watcher can join after Boot is added because the request comes in a later frame.
        HubGlobals::Event_SceneRequested.Add(&watcher, &SceneWatcher::Heard);
        return watcher;
    }

    TempFolder m_folder;
};

TEST_F(BootTest, TheFirstRunResetsProgressOnceThenOpensTheMainMenuAfterTheIntro) {
    HubGlobals::SetCurrentMenu(HubGlobals::MenuType::Games);
    // The saved profile has progress and a special flag but there is no Version entry, which makes
    // this a first run. The reset takes PathwayLevel from 3 to 0 and leaves Xmas21 alone.
    SaveStore::Save("profile_count", "1");
    SaveStore::Save("player_profiles", R"([{"id": 0, "name": "default"}])");
    SaveStore::Save("profile_data_0", R"({"Id": 0, "PathwayLevel": 3, "Xmas21": true})");
    SceneWatcher& watcher = Launch();
    Step(0.1f);
    EXPECT_EQ(SaveStore::LoadInt("Version"), 1);
    EXPECT_EQ(Player::PlayerManager::Instance()->PathwayLevel(), 0);
    EXPECT_TRUE(Player::PlayerManager::Instance()->SpecialXmas21());
    EXPECT_EQ(HubGlobals::CurrentMenu(), HubGlobals::MenuType::Pathway);
    EXPECT_TRUE(watcher.requested.empty()) << "the extra delay comes first";
    Step(0.6f);
    EXPECT_EQ(watcher.requested, (std::vector<std::string>{"hub_main_menu"}));
    Log::TakeErrors();  // this test has no main menu to open

    // The shutdown ends the first run, and the watcher reference must not be used after it.
    World::Shutdown();
    Player::PlayerManager& player = GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    // Progress is saved with no Boot in the world. Version is already 1 by now, so the next launch
    // should leave the level at 2.
    player.SetPathwayLevel(2);
    player.Save();
    World::Shutdown();
    Launch();
    Step(0.1f);
    EXPECT_EQ(Player::PlayerManager::Instance()->PathwayLevel(), 2) << "a later run keeps the progress";
}

TEST_F(BootTest, TheCameraFadesToItsColourAfterTheDelayAndAMissingIntroPlayerCountsAsPlayed) {
    // The scene data names these components, so they must be registered before it is built.
    Registry::Add<Camera>("Camera");
    Registry::Add<Hub::Boot>("Boot");
    GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    GameObject::Create("AnalyticsHelper").Add<AnalyticsHelper>();
    auto& watcher = GameObject::Create("Watcher").Add<SceneWatcher>();
    HubGlobals::Event_SceneRequested.Add(&watcher, &SceneWatcher::Heard);
    const Data scene = Data::ParseYaml(R"(
- name: Main Camera
  components:
    Camera: {backgroundColor: "#000000"}
- name: Boot
  components:
    Boot: {_camera: Main Camera, _targetColor: "#ffffff", _targetDelay: 0.5, _extraDelay: 0}
)",
                                       "boot.yaml");
    SceneBuilder(scene, World::sceneRoot()).Wake();
    const Ref<Camera> camera = World::Find<Camera>();
    ASSERT_TRUE(camera);
    Step(1.0f / 60);
    EXPECT_TRUE(watcher.requested.empty()) << "with no extra delay the load still waits a frame";
    Step(1.0f / 60);
    EXPECT_EQ(watcher.requested, (std::vector<std::string>{"hub_main_menu"}));
    // About 0.43 s have passed, short of the 0.5 s delay, so the camera is still black. The next
    // step reaches about 0.93 s, when the fade has ended.
    Step(0.4f);
    EXPECT_FLOAT_EQ(camera->backgroundColor().r, 0);
    Step(0.5f);
    EXPECT_FLOAT_EQ(camera->backgroundColor().r, 1);
    Log::TakeErrors();  // this test has no main menu to open
}

}  // namespace
