/*
 * Checks the helper that fills a profile with test progress. Its lists are filled from text or
 * with the letters, then applied to a real profile manager, whose unlocks are read back. The store
 * is pointed at a temporary folder for the length of each test.
 */
#include "core/profile/player_test_data.h"

#include <gtest/gtest.h>

#include "core/profile/player_manager.h"
#include "engine/platform/store.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

using namespace Player;

namespace {

class PlayerTestDataTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        StoreFolder::Set({});
    }

    TempFolder m_folder;
};

TEST_F(PlayerTestDataTest, FillsItsListsAndUnlocksWhatTheyNameInAProfile) {
    PlayerTestData data;
    // Entries are split at commas and trimmed, and blank ones are skipped, so this uneven text
    // gives three stickers.
    data.m_stickerText = " wave, ,hello ,party,";
    data.FillStickers();
    EXPECT_EQ(data.m_stickers, (std::vector<std::string>{"wave", "hello", "party"}));
    data.FillLetters();
    ASSERT_EQ(data.m_letters.size(), 26u);
    EXPECT_EQ(data.m_letters.front(), "a");

    PlayerManager& player = GameObject::Create("PlayerManager").Add<PlayerManager>();
    data.m_letters = {"3", "7"};
    data.ApplyTo(player);
    EXPECT_TRUE(player.IsStickerUnlocked("7", "hello"));
    EXPECT_TRUE(player.IsNumberUnlocked("3"));

    // With no stickers listed, the number itself is still unlocked.
    data.m_stickers.clear();
    data.m_letters = {"12"};
    data.ApplyTo(player);
    EXPECT_TRUE(player.IsNumberUnlocked("12"));
    EXPECT_FALSE(player.IsStickerUnlocked("12", "hello"));
}

}  // namespace
