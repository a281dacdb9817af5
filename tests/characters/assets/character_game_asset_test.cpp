#include "characters/assets/character_game_asset.h"

#include <gtest/gtest.h>

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/render/texture.h"
#include "support/paths.h"
#include "support/world_fixture.h"

namespace {

using CharacterAssets = WorldFixture;

TEST_F(CharacterAssets, EveryCharacterHasOneWithItsNumber) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    for (const int n : {1, 7, 23, 100}) {
        const auto asset = Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", n));
        ASSERT_TRUE(asset) << n;
        EXPECT_EQ(asset->number(), n);
        EXPECT_EQ(asset->numberString(), std::to_string(n));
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
    asset.LoadRewardSprites([&](auto) { ++answers; });
    asset.m_rewardAssets.emplace_back("reward_4_1", AssetReference());
    asset.LoadRewardSprites([&](auto) { ++answers; });
    asset.LoadRewardSprite("reward_4_9", [&](auto) { ++answers; });
    Step(0.1f);
    EXPECT_EQ(answers, 1) << "unset pictures and unknown keys never call back";

    EXPECT_FALSE(asset.catchphrase());
    asset.m_catchphrases = {AssetReference("voice/en/characters_catchphrase_1")};
    EXPECT_EQ(asset.catchphrase().address, "voice/en/characters_catchphrase_1");
    EXPECT_FALSE(asset.hasLineartAndSilhouette());
    asset.Release();
    EXPECT_EQ(asset.loadHandleCount(), 0u);
}

}  // namespace
