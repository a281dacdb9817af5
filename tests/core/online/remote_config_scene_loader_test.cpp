/*
 * Checks that a loader adds a packed scene when its remote setting is true and leaves the world
 * alone when the key is absent. The fixture mounts a pack with one small scene, and the tests then
 * create the settings component and a loader in varying order and step the world until the scene
 * appears. No server is configured here, so the values come from the bundled defaults.
 */
#include "core/online/remote_config_scene_loader.h"

#include <gtest/gtest.h>

#include "core/online/remote_config.h"
#include "engine/content/content.h"
#include "engine/content/data.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "support/online_fixture.h"

using FernWick::RemoteConfig;

namespace {

class RemoteConfigSceneLoaderTest : public OnlineFixture {
protected:
    void SetUp() override {
        OnlineFixture::SetUp();
        Pack::Write(m_folder.path() / "test.pack",
                    {{"seasonal/Snow", "scene", Data::ParseYaml("- name: Snowman\n", "t.yaml").Encode(), {}}});
        Content::Mount(std::make_shared<Pack>(m_folder.path() / "test.pack"), true);
    }
    void TearDown() override {
        // The world and services are taken down first, while the pack is still mounted, and the
        // content is unmounted after them.
        OnlineFixture::TearDown();
        Content::Unmount();
    }
    RemoteConfig& Settings() { return GameObject::Create("RemoteConfig").Add<RemoteConfig>(); }
    RemoteConfigSceneLoader& Loader(const std::string& key) {
        GameObject& object = GameObject::Create("Loader");
        // The object stays inactive while the component is added and its fields are filled, so the
        // loader already has its key and scene when activation enables it.
        object.SetActive(false);
        RemoteConfigSceneLoader& loader = object.Add<RemoteConfigSceneLoader>();
        Fields::Fill(loader, Data::ParseYaml("{m_remoteConfigKey: " + key + ", m_addressableScene: seasonal/Snow}",
                                             "loader.yaml"));
        object.SetActive(true);
        return loader;
    }
    static bool SnowmanIsIn() { return bool(World::sceneRoot().Find("Snow/Snowman")); }
};

TEST_F(RemoteConfigSceneLoaderTest, AddsTheSceneWhenTheSettingIsTrueWhetherEnabledBeforeOrAfterTheFetch) {
    // Covers both orders. With true the loader is enabled while the settings are still being
    // fetched, with false only after they are ready, when it has a valid scene handle straight
    // away.
    for (const bool before : {true, false}) {
        World::Shutdown();
        RemoteConfig& settings = Settings();
        if (!before) {
            ASSERT_TRUE(StepUntil([&] { return settings.Ready(); }));
        }
        // Held as a Ref because the loader's object is destroyed further down, within the same
        // pass.
        const Ref<RemoteConfigSceneLoader> loader = Loader(RemoteConfig::kSeasonalKey);
        EXPECT_EQ(loader->sceneHandle().valid(), !before) << "one enabled first waits for the settings";
        ASSERT_TRUE(StepUntil([&] { return SnowmanIsIn(); })) << (before ? "before" : "after");
        EXPECT_TRUE(std::ranges::any_of(Log::TakeLines(), [](const std::string& line) {
            return line.find("[SeasonalRemoteContent] Scene Loaded: Snow") != std::string::npos;
        }));
        Destroy(loader->gameObject());
        // The step lets the destruction take effect before the scene is looked for again.
        Step();
        EXPECT_FALSE(SnowmanIsIn()) << "the added scene leaves with its loader";
    }
}

TEST_F(RemoteConfigSceneLoaderTest, AnAbsentSettingLoadsNothing) {
    RemoteConfig& settings = Settings();
    ASSERT_TRUE(StepUntil([&] { return settings.Ready(); }));
    const RemoteConfigSceneLoader& loader = Loader("no_such_setting");
    // Gives a load started by mistake time to show itself before the checks.
    Step(0.5f);
    EXPECT_FALSE(loader.sceneHandle().valid());
    EXPECT_FALSE(SnowmanIsIn());
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Key not found in remote config: no_such_setting"), std::string::npos);
}

}  // namespace
