/*
 * Checks how AssetManager finds and loads assets by number, and where AddressableConfig gets the
 * settings that AppConfig hands out. The config tests go from no record at all, through one in a
 * mounted pack, to one made in code. The remembered instance and the mounted content outlive a
 * test, so the fixture clears both. Loads report through events, most of them only after a Step,
 * and Catcher collects what these carry.
 */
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
    // Keys are compared as text: 5 passes over "05" and takes the first of the two "5" entries. A
    // number without an entry gives a reference that tests as false.
    EXPECT_EQ(AssetManager::Find(dice, 5).address, "dice/five");
    EXPECT_EQ(AssetManager::Find(dice, "05").address, "dice/zero_five");
    EXPECT_FALSE(AssetManager::Find(dice, 50));
}

class AddressableConfigTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Records name their type as text, and this registration ties that name to the class.
        Registry::Add<AddressableConfig>("AddressableConfig");
        AddressableConfig::Forget();
    }
    void TearDown() override {
        AddressableConfig::Forget();
        Content::Unmount();
        WorldFixture::TearDown();
    }
    void MountRecord(const std::string& address, const std::string& yaml) {
        // The type line is put in front here, so the tests write only the settings themselves.
        Pack::Write(m_folder.path() / "test.pack",
                    {{address, "record", Data::ParseYaml("type: AddressableConfig\n" + yaml, "t.yaml").Encode(), {}}});
        Content::Mount(std::make_shared<Pack>(m_folder.path() / "test.pack"), true);
    }

    // Members are destroyed after TearDown, so the pack is unmounted before this folder object
    // goes.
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
    // The fallback works setting by setting: the badge comes from the record while the bucket
    // still comes from the default.
    EXPECT_EQ(AppConfig::CCDBadge(), "beta");
    EXPECT_EQ(AppConfig::CCDBucket(), AddressableConfig::Default_CCDBucket);
    EXPECT_TRUE(AddressableConfig::UpdatedAtBuild());
}

TEST_F(AddressableConfigTest, ARecordMadeInThisRunIsFoundWhenThePackHasNone) {
    const auto config = std::make_shared<AddressableConfig>();
    config->Init("bucket-7", "live");
    // Nothing is mounted in this test, so the instance is the very object made above.
    EXPECT_EQ(AddressableConfig::Instance(), config.get());
    EXPECT_EQ(AppConfig::CCDBucket(), "bucket-7");
    EXPECT_TRUE(AddressableConfig::UpdatedAtBuild());
}

/// Listens to every event of the catalogue and keeps what they carried.
class Catcher : public Object {
public:
    void Loaded(Shared<DataAsset> asset, Handle<DataAsset> handle) {
        assets.push_back(asset);
        handles.push_back(handle);
    }
    void Failed(AnyLoading handle) { failed.push_back(handle); }

    std::vector<Shared<DataAsset>> assets;
    std::vector<Handle<DataAsset>> handles;
    std::vector<AnyLoading> failed;
};

TEST_F(AddressableConfigTest, LoadsHandTheirListenersTheHandleOfWhatTheyLoadedOrOfWhatFailed) {
    MountRecord("test/record", "m_CCDBadge: beta\n");
    auto& catalogue = GameObject::Create("Catalogue").Add<AssetManager>();
    // Number 1 leads to the mounted record and 2 to an address that the pack does not hold. Number
    // 3 is left without an entry.
    catalogue._characterAssets = {{"1", AssetReference("test/record")}, {"2", AssetReference("test/nowhere")}};
    Catcher catcher;
    catalogue.Event_CharacterAssetLoaded.Add(&catcher, &Catcher::Loaded);
    catalogue.Event_TraceActionLoaded.Add(&catcher, &Catcher::Loaded);
    catalogue.Event_Error.Add(&catcher, &Catcher::Failed);
    expectErrors = true;

    catalogue.LoadCharacterAssetSingle(1);
    catalogue.LoadTraceAction(AssetReference("test/record"));
    catalogue.LoadCharacterAssetSingle(2);
    catalogue.LoadCharacterAssetMultiple({2});
    catalogue.LoadCharacterAssetSingle(3);  // no entry: nothing was started
    Step(0.1f);

    ASSERT_EQ(catcher.assets.size(), 2u) << "the content asset, and the trace record with its handle";
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(catcher.assets[i]);
        EXPECT_EQ(catcher.assets[i]->address(), "test/record");
        EXPECT_EQ(catcher.handles[i].result(), catcher.assets[i]) << "the handle is the one that holds it";
    }
    // The failures are 2 on its own, 2 in the list, and 3. The request for 3 was made last but
    // stands first here, because it is reported without waiting for the Step.
    ASSERT_EQ(catcher.failed.size(), 3u);
    EXPECT_FALSE(catcher.failed[0].valid()) << "said at once, with the load that never started";
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(catcher.failed[i].status(), LoadStatus::Failed);
        EXPECT_EQ(catcher.failed[i].key(), "test/nowhere");
    }
    // A failed load still leaves its listener with a valid handle, which stays so until it is
    // released.
    catcher.failed[1].Release();
    EXPECT_FALSE(catcher.failed[1].valid()) << "the listener lets go of it";
}

}  // namespace
