#include <gtest/gtest.h>

#include "core/assets/addressable_config.h"
#include "core/assets/asset_manager.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/content/registry.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

TEST(AssetManagerTest, ANumberFindsTheFirstEntryWhoseKeyIsExactlyItsDecimalText) {
    const AssetManager::Catalogue dice = {{"05", AssetReference("dice/zero_five")},
                                          {"5", AssetReference("dice/five")},
                                          {"5", AssetReference("dice/again")}};
    EXPECT_EQ(AssetManager::Find(dice, 5).address, "dice/five");
    EXPECT_EQ(AssetManager::Find(dice, "05").address, "dice/zero_five");
    EXPECT_FALSE(AssetManager::Find(dice, 50));
}

class AddressableConfigTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Registry::Add<AddressableConfig>("AddressableConfig");
        AddressableConfig::Forget();
    }
    void TearDown() override {
        AddressableConfig::Forget();
        Content::Unmount();
        WorldFixture::TearDown();
    }
    void MountRecord(const std::string& address, const std::string& yaml) {
        Pack::Write(m_folder.path() / "test.pack",
                    {{address, "record", Data::ParseYaml("type: AddressableConfig\n" + yaml, "t.yaml").Encode(), {}}});
        Content::Mount(std::make_shared<Pack>(m_folder.path() / "test.pack"), true);
    }

    TempFolder m_folder;
};

TEST_F(AddressableConfigTest, WithNoRecordBothSettingsFallBackToTheirDefaults) {
    EXPECT_EQ(AddressableConfig::Instance(), nullptr);
    EXPECT_EQ(AppConfig::CCDBucket(), "0000000000000-bucket-not-set-0000000000000");
    EXPECT_EQ(AppConfig::CCDBadge(), "live");
    EXPECT_FALSE(AddressableConfig::UpdatedAtBuild());
}

TEST_F(AddressableConfigTest, TheGamesOwnRecordIsFoundAndAnEmptyBucketStillFallsBack) {
    MountRecord("core/AddressableConfig", "m_UpdatedAtBuild: true\nm_CCDBucket: \"\"\nm_CCDBadge: beta\n");
    ASSERT_NE(AddressableConfig::Instance(), nullptr);
    EXPECT_EQ(AppConfig::CCDBadge(), "beta");
    EXPECT_EQ(AppConfig::CCDBucket(), AddressableConfig::Default_CCDBucket);
    EXPECT_TRUE(AddressableConfig::UpdatedAtBuild());
}

TEST_F(AddressableConfigTest, ARecordMadeInThisRunIsFoundWhenThePackHasNone) {
    const auto config = std::make_shared<AddressableConfig>();
    config->Init("bucket-7", "live");
    EXPECT_EQ(AddressableConfig::Instance(), config.get());
    EXPECT_EQ(AppConfig::CCDBucket(), "bucket-7");
    EXPECT_TRUE(AddressableConfig::UpdatedAtBuild());
}

}  // namespace
