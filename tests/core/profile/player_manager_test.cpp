/*
 * Checks how player profiles and their progress are created, changed, saved, repaired and deleted.
 * Each test launches the profile manager on a store in its own temporary folder, and a restart is
 * imitated by shutting down the world and launching again, so what is read afterwards has come
 * through the store. Several tests damage or remove a stored record between two launches to see
 * what the next start makes of it.
 */
#include "core/profile/player_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/store.h"
#include "engine/scene/world.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

using namespace Player;

namespace {

class PlayerManagerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StoreFolder::Set(m_folder.path());
        // Closes stores that are already open, so that later access opens them in the new folder.
        StoreFolder::CloseAll();
    }
    void TearDown() override {
        // The world goes down while the store still points at the temporary folder, so anything
        // saved during shutdown lands there. The folder setting is cleared afterwards.
        WorldFixture::TearDown();
        StoreFolder::Set({});
    }
    /// Starts the game's profile service, as a launch of the game does.
    PlayerManager& Launch() { return GameObject::Create("PlayerManager").Add<PlayerManager>(); }
    // References from the earlier launch are dead after this call, as the shutdown destroys the
    // manager behind them.
    PlayerManager& Relaunch() {
        World::Shutdown();
        return Launch();
    }
    static bool HasError(const std::vector<std::string>& errors, std::string_view text) {
        return std::ranges::any_of(errors, [&](const auto& line) { return line.find(text) != std::string::npos; });
    }

    TempFolder m_folder;
};

TEST_F(PlayerManagerTest, FirstStartMakesOneDefaultProfileAndProgressSurvivesARestart) {
    PlayerManager& first = Launch();
    ASSERT_EQ(first.profiles().size(), 1u);
    EXPECT_EQ(first.profiles()[0], (PlayerProfile{0, "default", std::nullopt}));
    EXPECT_EQ(SaveStore::LoadInt("profile_count"), 1);
    for (int level = 0; level < 5; ++level) EXPECT_EQ(first.GetPathwayIndex(level), 0);
    // The count is 0 on the very first start and 1 after the restart below, so it counts the
    // starts that follow the first.
    EXPECT_EQ(first.currentData()->SessionCount, 0);
    first.UnlockSticker("7", "hat");
    // The arguments are the index and then the level, so this sets level 1 to index 2, as the
    // check after the restart confirms.
    first.PathwaySetIndex(2, 1);
    first.SetHalloween21();

    PlayerManager& second = Relaunch();
    ASSERT_EQ(second.profiles().size(), 1u);
    EXPECT_EQ(second.currentData()->SessionCount, 1);
    EXPECT_TRUE(second.IsNumberUnlocked("7"));
    EXPECT_TRUE(second.IsStickerUnlocked("7", "hat"));
    EXPECT_EQ(second.GetPathwayIndex(1), 2);
    EXPECT_TRUE(second.SpecialHalloween21());
    EXPECT_FALSE(second.SpecialXmas21());
}

TEST_F(PlayerManagerTest, ProgressOperationsKeepTheirMarksAndOrder) {
    PlayerManager& player = Launch();
    player.UnlockSticker("7", "star");
    PlayerTallycubeData* seven = player.GetTallycubeData("7");
    ASSERT_TRUE(seven);
    EXPECT_TRUE(seven->Unlocked);
    EXPECT_TRUE(seven->IsNewInStickerBook());
    ASSERT_TRUE(seven->GetSticker("star"));
    EXPECT_TRUE(seven->GetSticker("star")->IsNewInStickerBook());
    // Marks the sticker as seen, so that the second unlock has a cleared mark which it could
    // wrongly set again.
    seven->GetSticker("star")->ViewedInStickerBook();
    player.UnlockSticker("7", "star");
    EXPECT_EQ(seven->Stickers().size(), 1u);
    EXPECT_FALSE(seven->GetSticker("star")->IsNewInStickerBook()) << "a second unlock does not mark it new again";
    // Reading IsNew also clears it, so the first call gives true and the second false. The order
    // of these two lines matters, and an extra call elsewhere would use up the mark.
    EXPECT_TRUE(seven->IsNew());
    EXPECT_FALSE(seven->IsNew());

    player.PathwaySetIndex(3, 0);
    // Moving the index back from 3 to 1 leaves the highest at 3, and the increase to 2 does not
    // change it either. The highest records the furthest point reached.
    player.PathwaySetIndex(1, 0);
    EXPECT_EQ(player.GetPathwayIndex(0), 1);
    EXPECT_EQ(player.GetPathwayHighest(0), 3);
    player.PathwayIncreaseIndex(0);
    EXPECT_EQ(player.GetPathwayIndex(0), 2);
    EXPECT_EQ(player.GetPathwayHighest(0), 3);

    for (const char* key : {"2", "10", "1"}) player.UnlockTallycube(key);
    std::vector<std::string> keys;
    for (const auto* each : player.ZivavevuviUnlockedOnly()) keys.push_back(each->TallycubeKey);
    // Keys are ordered as text and not as numbers, so "10" comes before "2". The "7" is there
    // because unlocking a sticker earlier also unlocked its number.
    EXPECT_EQ(keys, (std::vector<std::string>{"1", "10", "2", "7"}));

    player.SetXmas21();
    // A reset wipes unlocks and pathway progress but keeps the seasonal flag set just before it.
    player.ResetData();
    EXPECT_TRUE(player.SpecialXmas21());
    EXPECT_FALSE(player.IsNumberUnlocked("7"));
    EXPECT_EQ(player.GetPathwayHighest(0), 0);
}

TEST_F(PlayerManagerTest, OutOfRangeLevelsReadAsNeutralAndTheLevelSetterAloneIsNotSaved) {
    PlayerManager& player = Launch();
    EXPECT_EQ(player.GetPathwayIndex(5), -1);
    player.PathwaySetIndex(2, -1);
    expectErrors = true;
    player.SetPathwayLevel(3);
    EXPECT_EQ(player.PathwayLevel(), 3);
    // The setter changes the level in memory without saving it, so the next launch reads 0 again.
    EXPECT_EQ(Relaunch().PathwayLevel(), 0);
}

TEST_F(PlayerManagerTest, AProfileWhoseRecordIsAbsentGetsAFreshRecordThatSaves) {
    Launch().UnlockTallycube("4");
    World::Shutdown();
    // Removes the record but leaves the profile in the list, so the next launch finds a profile
    // with no data behind it.
    SaveStore::DeleteKey("profile_data_0");
    Log::TakeErrors();

    PlayerManager& player = Launch();
    EXPECT_TRUE(HasError(Log::TakeErrors(), "[PlayerManager] Player Profile not found: default"));
    ASSERT_TRUE(player.currentData());
    EXPECT_FALSE(player.IsNumberUnlocked("4"));
    player.UnlockTallycube("5");
    EXPECT_TRUE(Relaunch().IsNumberUnlocked("5"));
}

TEST_F(PlayerManagerTest, AnUnreadableRecordIsReplacedAndTheStartStillCounts) {
    Launch().UnlockTallycube("4");
    World::Shutdown();
    SaveStore::Save("profile_data_0", "{not a record");
    PlayerManager& player = Launch();
    EXPECT_FALSE(Log::TakeErrors().empty());
    ASSERT_TRUE(player.currentData());
    EXPECT_FALSE(player.IsNumberUnlocked("4"));
    // The replacement record counts the present start, so it reads 1 and not the 0 of a first
    // start.
    EXPECT_EQ(player.currentData()->SessionCount, 1);
}

TEST_F(PlayerManagerTest, AStoredLevelOrIndexOutOfRangeIsBroughtIntoRange) {
    Launch();
    World::Shutdown();
    // Level 9 is brought down to 4, the last of the five levels. Index -3 of level 0 becomes 0,
    // and the highest of level 2 is raised from 1 to 6 to match its index. Entry "17" is dropped
    // and the missing levels are added, which leaves five.
    SaveStore::Save("profile_data_0",
                    R"({"Id": 0, "PathwayLevel": 9, "PathwayLevels": {"0": {"Index": -3, "Highest": -1},
                        "2": {"Index": 6, "Highest": 1}, "17": {"Index": 1}}})");
    PlayerManager& player = Launch();
    EXPECT_FALSE(Log::TakeErrors().empty());
    EXPECT_EQ(player.PathwayLevel(), 4);
    EXPECT_EQ(player.GetPathwayIndex(0), 0);
    EXPECT_EQ(player.GetPathwayHighest(2), 6);
    EXPECT_EQ(player.GetPathwayIndex(4), 0) << "a missing level is made";
    EXPECT_EQ(player.currentData()->PathwayLevels.size(), 5u);
    EXPECT_FALSE(player.SpecialXmas21()) << "a missing field takes its default";
}

TEST_F(PlayerManagerTest, DeletingTheCurrentProfileSelectsTheFirstRemaining) {
    PlayerManager& player = Launch();
    const PlayerProfile second = player.CreateProfile("second", "bee");
    EXPECT_EQ(second.id, 1);
    // Creating a profile also selects it, so the deletion below removes the current one.
    EXPECT_EQ(player.currentProfile(), second);
    player.DeleteProfile(&second);
    EXPECT_EQ(player.currentProfile().name, "default");
    ASSERT_TRUE(player.currentData());

    const PlayerProfile third = player.CreateProfile("third", std::nullopt);
    player.SetProfile(player.profiles().front());
    // Copied out of the list, so the pointer passed to DeleteProfile does not point into the list
    // that is being changed.
    const PlayerProfile first = player.profiles().front();
    player.DeleteProfile(&first);
    // With "second" and the default profile gone, the third is the first one left.
    EXPECT_EQ(player.currentProfile(), third);
    EXPECT_FALSE(SaveStore::HasKey("profile_data_0"));

    Log::TakeErrors();
    // Only one profile remains, and deleting it is refused with an error, so the manager keeps at
    // least one. The relaunch shows that the stored list still holds it.
    player.DeleteProfile(&player.profiles().front());
    EXPECT_TRUE(HasError(Log::TakeErrors(), "[PlayerManager] Unable to Delete profile!"));
    EXPECT_EQ(Relaunch().profiles(), (std::vector<PlayerProfile>{third}));
}

TEST_F(PlayerManagerTest, DeletingAProfileDeletesItsFileAsWellAsItsKey) {
    PlayerManager& player = Launch();
    const PlayerProfile second = player.CreateProfile("second", std::nullopt);
    // Places files for both profiles next to the store, with a "-wal" companion for profile 1, so
    // the test can see that deletion takes both files of that profile and leaves profile 0 alone.
    for (const char* name : {"profile_data_0.db", "profile_data_1.db", "profile_data_1.db-wal"}) {
        std::ofstream(m_folder.path() / name) << "kept apart";
    }
    player.DeleteProfile(&second);
    EXPECT_FALSE(SaveStore::HasKey("profile_data_1"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "profile_data_1.db"));
    EXPECT_FALSE(std::filesystem::exists(m_folder.path() / "profile_data_1.db-wal"));
    EXPECT_TRUE(std::filesystem::exists(m_folder.path() / "profile_data_0.db")) << "the other profile's stays";
    EXPECT_TRUE(SaveStore::HasKey("profile_data_0"));
}

}  // namespace
