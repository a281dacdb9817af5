/*
 * Checks characters' assets against the baked pack: their pictures, sounds and stickers, how a
 * reward picture is loaded and kept, and how a picture component finds its sprite by number. The
 * tests that need the pack register the types, skip if no pack was baked, mount it and unmount it
 * at the end. The last test builds an asset by hand and needs no pack.
 */
#include "characters/assets/character_game_asset.h"

#include <gtest/gtest.h>

#include <set>

#include "app/types.h"
#include "characters/assets/character_picture.h"
#include "core/hub_globals/hub_globals.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

using CharacterAssets = WorldFixture;

TEST_F(CharacterAssets, EveryCharacterHasOneWithItsNumber) {
    RegisterTypes();
    // The skip returns from the test here, before anything is mounted, so there is nothing to
    // undo.
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    // the levels' friends have stickers; the others, such as 33 and 99, have their figure's pictures only
    for (const auto& [n, met] :
         {std::pair{1, true}, {7, true}, {23, true}, {33, false}, {64, true}, {99, false}, {100, true}}) {
        SCOPED_TRACE(n);
        // The number is padded to three digits, so 7 is looked up as character_007 and 100 as
        // character_100.
        const auto asset = Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", n));
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->number(), n);
        EXPECT_EQ(asset->numberString(), std::to_string(n));
        EXPECT_TRUE(Content::Exists(asset->sound().address)) << asset->sound().address;
        ASSERT_GE(asset->m_catchphrases.size(), 2u);
        for (const auto& line : asset->m_catchphrases) EXPECT_TRUE(Content::Exists(line.address)) << line.address;
        EXPECT_TRUE(asset->hasLineartAndSilhouette());
        std::vector<std::string> poses;
        for (const auto& pose : asset->m_textureAssets) {
            poses.push_back(pose.key());
            EXPECT_TRUE(Content::Exists(pose.itemAssetReference().address)) << pose.key();
        }
        // Vectors are compared item by item, so the order of the poses counts as well as their
        // names.
        EXPECT_EQ(poses, (std::vector<std::string>{"glimmerstance", "springpad", "stairteam", "lineArt", "figure",
                                                   "portrait", "portraitLocked"}));
        // A friend met in the levels has exactly three stickers and the others have none, in which
        // case the loop below does nothing.
        ASSERT_EQ(asset->rewardAssets().size(), met ? 3u : 0u);
        std::set<std::string> stickers;
        for (size_t i = 0; i < asset->rewardAssets().size(); ++i) {
            const CharacterRewardItem& reward = asset->rewardAssets()[i];
            // Rewards count from zero, so those of 7 are reward_7_0, reward_7_1 and reward_7_2.
            EXPECT_EQ(reward.key(), fmt::format("reward_{}_{}", n, i));
            EXPECT_EQ(reward.tallycube(), std::to_string(n));
            // The set holds the stored bytes and not the addresses, so two stickers with the same
            // picture under different names would count once and give 2 instead of 3.
            stickers.insert(Content::pack().Read(*Content::pack().Find(reward.itemAssetReference().address)));
        }
        EXPECT_EQ(stickers.size(), asset->rewardAssets().size()) << "three different pictures";
        for (const auto& picture : {asset->lineart(), asset->silhouette(), asset->m_numeralAssets.at(0)}) {
            // These are really loaded as sprites, which asks more than that their addresses exist.
            const auto sprite = Content::LoadNow<Sprite>(picture.address);
            ASSERT_TRUE(sprite) << picture.address;
        }
        for (const char* folder : {"Default", "Outlined", "Silhouette"}) {
            EXPECT_TRUE(Content::Exists(
                fmt::format("{}/{}/{:03}.png", Hub::HubGlobals::PATH_CHARACTERS_FOR_PATHWAY, folder, n)));
        }
    }
    Content::Unmount();
}

TEST_F(CharacterAssets, AnItemsFinishedLoadIsTakenUpByTheNextAsker) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    const auto asset = Content::LoadNow<CharacterGameAsset>("characters/game/character_007");
    ASSERT_TRUE(asset && !asset->rewardAssets().empty());
    CharacterRewardItem item = asset->rewardAssets()[0];

    // The first asker leaves before the picture is in, so nobody takes it up.
    auto gone = std::make_unique<Object>();
    int heard = 0;
    item.LoadItem(*gone, [&](const Shared<Sprite>&) { ++heard; });
    // The owner goes before the first step, while the load is still under way. Its callback must
    // then stay silent, and the item must not keep the picture on its behalf.
    gone.reset();
    Step(0.1f);
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(item.cached());

    // The next one is answered from that load, at once, and the picture is kept.
    Object owner;
    Shared<Sprite> got;
    // There is no step between this call and the check, so the callback has to run inside
    // LoadItem. A picture that came a frame later would fail.
    item.LoadItem(owner, [&](const Shared<Sprite>& sprite) { got = sprite; });
    ASSERT_TRUE(got);
    EXPECT_EQ(item.cached(), got);
    item.Release();
    EXPECT_FALSE(item.cached());
    Content::Unmount();
}

TEST_F(CharacterAssets, APictureByNumberShowsTheCharactersOwnAtOneCubeSize) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    // a short and a tall friend, as a scene names them: their portraits and figures come in frames of one size each,
    // so that every friend shown in the same place has the same cube size
    Vec2 portrait{0}, figure{0};
    // Each pose keeps the size of the first character's picture, with zero meaning none seen yet.
    // Character 1 sets both sizes and 64 is held to them, portrait against portrait and figure
    // against figure.
    for (const int number : {1, 64}) {
        for (const char* pose : {CharacterGameAsset::c_PORTRAIT, CharacterGameAsset::c_FIGURE}) {
            SCOPED_TRACE(fmt::format("{} {}", number, pose));
            GameObject& object = GameObject::CreateRect("Picture");
            auto& image = object.Add<Image>();
            auto& picture = object.Add<CharacterPicture>();
            picture.m_number = number;
            picture.m_pose = pose;
            // The component is given its number and pose after it is added, and the sprite may
            // take some frames to arrive. The wait ends after 30 steps of 0.05, which is 1.5
            // seconds.
            for (int frame = 0; frame < 30 && !image.sprite; ++frame) Step(0.05f);
            ASSERT_TRUE(image.sprite);
            Vec2& first = std::string(pose) == CharacterGameAsset::c_PORTRAIT ? portrait : figure;
            if (first == Vec2(0)) first = image.sprite->size();
            EXPECT_EQ(image.sprite->size(), first);
            DestroyNow(object);
        }
    }
    Content::Unmount();
}

TEST_F(CharacterAssets, WithoutPicturesItAnswersAtOnceOrNotAtAll) {
    expectErrors = true;
    CharacterGameAsset asset;
    asset.m_number = 4;
    int answers = 0;
    asset.LoadPose("springpad", [&](Shared<Sprite> sprite) {
        EXPECT_FALSE(sprite);
        ++answers;
    });
    EXPECT_EQ(answers, 1) << "no pose at all: none, at once";
    // From here on the count must stay at 1. The three calls cover an asset with no rewards, one
    // whose only reward has an unset reference, and a key that is not in the list.
    asset.LoadRewardSprites([&](auto) { ++answers; });
    asset.m_rewardAssets.emplace_back("reward_4_1", AssetReference());
    asset.LoadRewardSprites([&](auto) { ++answers; });
    asset.LoadRewardSprite("reward_4_9", [&](auto) { ++answers; });
    // A late answer would show up during this step, so the count is checked only after it.
    Step(0.1f);
    EXPECT_EQ(answers, 1) << "unset pictures and unknown keys never call back";

    EXPECT_FALSE(asset.catchphrase());
    // With a single phrase in the list there is only one possible answer, however the asset picks
    // among several.
    asset.m_catchphrases = {AssetReference("voice/en/characters_catchphrase_1")};
    EXPECT_EQ(asset.catchphrase().address, "voice/en/characters_catchphrase_1");
    EXPECT_FALSE(asset.hasLineartAndSilhouette());
    asset.Release();
    EXPECT_EQ(asset.loadHandleCount(), 0u);
}

}  // namespace
