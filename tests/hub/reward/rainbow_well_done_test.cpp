/*
 * Tests the reward panel and its sticker buttons in two settings. The first fixture builds a bare
 * panel from inline YAML, records its events and looks at which stickers are offered, unlocked and
 * clickable. The second works with real pictures from the baked pack, and its tests skip when that
 * pack is absent. In both, Setup hands over the items first, and where the panel is shown, Show
 * and Step then drive it forward.
 */
#include "hub/reward/rainbow_well_done.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "app/types.h"
#include "characters/assets/character_game_asset.h"
#include "core/outline/outline_image.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/platform/store.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "support/baked_picture.h"
#include "support/paths.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

using Tc::RainbowWellDone;
using Tc::RewardItem;
using Tc::RewardSticker;

namespace {

// Listens to all three panel events and writes them into one list, so a test can compare their
// order and not just their number.
class Heard : public Component {
public:
    std::vector<std::string> events;
    void Continue() { events.push_back("continue"); }
    void Replay() { events.push_back("replay"); }
    void Complete() { events.push_back("complete"); }
};

/// A panel with three sticker buttons and the three end buttons, without pictures or sounds.
constexpr const char* kPanel = R"(
name: Panel
rect: {}
components:
  RainbowWellDone:
    holder: Holder
    _btnReplay: Holder/Replay
    _btnContinue: Holder/Continue
    _btnStickerbook: Holder/Book
    _stickerButtons: [Holder/S0, Holder/S1, Holder/S2]
children:
  - name: Holder
    rect: {}
    children:
      - name: S0
        rect: {}
        components: {Image: {}, RewardSticker: {m_empty: Full}}
        children: [{name: Full, rect: {}}]
      - {name: S1, rect: {}, components: {Image: {}, RewardSticker: {}}}
      - {name: S2, rect: {}, components: {Image: {}, RewardSticker: {}}}
      - {name: Replay, rect: {}, components: {Button: {}}}
      - {name: Continue, rect: {}, components: {Button: {}}}
      - {name: Book, rect: {}, components: {Button: {}}}
)";

class RainbowWellDoneTest : public WorldFixture {
protected:
    // Some tests call this again in mid-test to get a fresh panel, so it must refill every pointer
    // the fixture keeps. The store folder is set before the player manager is created, so that the
    // manager starts out with the temporary folder in place.
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
        m_players = &GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
        auto source = std::make_shared<Template>();
        source->data = Data::ParseYaml(kPanel, "test.template.yaml");
        const auto panel = Instantiate(source);
        // One frame runs before anything is looked up in the new panel.
        Step();
        ASSERT_TRUE(panel);
        m_panel = panel->Get<RainbowWellDone>().get();
        ASSERT_TRUE(m_panel);
        // Without clearing, a second SetUp would leave the earlier panel's buttons at the front of
        // the list.
        m_stickers.clear();
        // The names follow the order of the panel's own button list, so m_stickers[i] is button i
        // of the panel.
        for (const char* name : {"S0", "S1", "S2"})
            m_stickers.push_back(m_panel->gameObject().Find(std::string("Holder/") + name)->Get<RewardSticker>().get());
        m_heard = &GameObject::Create("Heard").Add<Heard>();
        m_panel->Event_Continue.Add(m_heard, &Heard::Continue);
        m_panel->Event_Replay.Add(m_heard, &Heard::Replay);
        m_panel->Event_Complete.Add(m_heard, &Heard::Complete);
    }
    // Log lines still waiting are dropped first. The stores are closed after the world has gone
    // and before the folder setting is emptied; the temporary folder itself is a member, so it
    // outlives this call.
    void TearDown() override {
        Log::TakeLines();
        WorldFixture::TearDown();
        StoreFolder::CloseAll();
        StoreFolder::Set({});
    }
    // All items belong to character 7 and differ only in their key, from sticker_0 up. The last
    // two fields stay empty, so these items name no picture.
    static std::vector<RewardItem> Items(int count) {
        std::vector<RewardItem> items;
        for (int i = 0; i < count; ++i) items.push_back({"7", "sticker_" + std::to_string(i), {}, {}});
        return items;
    }
    /// Whether the sticker's badge would catch a finger.
    static bool CatchesTouches(const RewardSticker* sticker) { return sticker->Get<Image>()->raycastTarget; }
    // Reads x alone, as a measure of how far a child of Holder has popped in: 0 is hidden, 1 is
    // full size. The name must exist, since the result of Find is used unchecked.
    float Scale(const char* name) const {
        return m_panel->gameObject().Find(std::string("Holder/") + name)->transform().localScale().x;
    }

    TempFolder m_folder;
    Player::PlayerManager* m_players = nullptr;
    RainbowWellDone* m_panel = nullptr;
    std::vector<RewardSticker*> m_stickers;
    Heard* m_heard = nullptr;
};

TEST_F(RainbowWellDoneTest, ASingleStickerIsKeptAsSoonAsThePanelShows) {
    m_panel->Setup(Items(1));
    m_panel->Show(0, true);
    // No Step has run yet, so the unlocking has to happen within Setup or Show themselves and not
    // in a later frame.
    EXPECT_TRUE(m_players->IsStickerUnlocked("7", "sticker_0"));
    EXPECT_FALSE(m_stickers[1]->gameObject().activeSelf());
    EXPECT_FALSE(m_stickers[2]->gameObject().activeSelf());
    EXPECT_EQ(Scale("Continue"), 0);
    Step(5);
    EXPECT_FLOAT_EQ(Scale("Continue"), 1);
    EXPECT_TRUE(m_stickers[0]->selected());
}

TEST_F(RainbowWellDoneTest, WithTwoTheEndButtonsWaitForAChoiceAndASecondChoiceDoesNothing) {
    m_panel->Setup(Items(2));
    EXPECT_FALSE(m_stickers[2]->gameObject().activeSelf());
    m_panel->Show(0, true);
    // This is far longer than a single sticker's panel needs to bring in its buttons, so a scale
    // of zero afterwards shows they wait for the choice and not for time.
    Step(8);
    EXPECT_EQ(Scale("Replay"), 0);
    ASSERT_TRUE(m_stickers[0]->active());
    m_stickers[0]->OnPointerClick({});
    // The reward is read from the button, because which item sits on which button is not fixed.
    // Both are copied before the second click, so later changes to the buttons can't alter what is
    // compared.
    const RewardItem chosen = *m_stickers[0]->reward();
    const RewardItem other = *m_stickers[1]->reward();
    EXPECT_TRUE(m_players->IsStickerUnlocked(chosen.character, chosen.key));
    Step(0.5f);
    // The second click comes 0.5 after the first, while the end buttons are still hidden. It must
    // unlock nothing, and at 1.5 after the first click the buttons are out at full size.
    m_stickers[1]->OnPointerClick({});
    EXPECT_FALSE(m_players->IsStickerUnlocked(other.character, other.key));
    EXPECT_EQ(Scale("Replay"), 0);
    Step(1);
    EXPECT_FLOAT_EQ(Scale("Replay"), 1);
}

TEST_F(RainbowWellDoneTest, OnlyAStickerThatCanStillBeChosenCatchesAFinger) {
    m_panel->Setup(Items(3));
    m_panel->Show(0, true);
    Step(8);
    for (const auto* sticker : m_stickers) EXPECT_TRUE(CatchesTouches(sticker));
    // The middle one is chosen, so the check below covers the chosen sticker as well as the ones
    // on both sides of it.
    m_stickers[1]->OnPointerClick({});
    Step(2);
    for (const auto* sticker : m_stickers) EXPECT_FALSE(CatchesTouches(sticker)) << sticker->name();

    // Everything already won: the first place shows the full set's picture, and catches nothing.
    SetUp();
    for (int i = 0; i < 3; ++i) m_players->UnlockSticker("7", "sticker_" + std::to_string(i));
    m_panel->Setup(Items(3));
    m_panel->Show(0, true);
    Step(3);
    EXPECT_GE(Scale("S0"), 1.5f);
    EXPECT_FALSE(CatchesTouches(m_stickers[0]));
    // Full is the object S0 names as its m_empty; the other two buttons have none in this panel.
    EXPECT_TRUE(m_panel->gameObject().Find("Holder/S0/Full")->activeSelf());
}

TEST_F(RainbowWellDoneTest, StickersAlreadyCollectedAreNotOfferedAgain) {
    for (int i = 0; i < 4; ++i) m_players->UnlockSticker("7", "sticker_" + std::to_string(i));
    m_panel->Setup(Items(5));
    // Four of the five are unlocked beforehand, so sticker_4 alone is left as a candidate.
    ASSERT_EQ(m_panel->candidates().size(), 1u);
    EXPECT_EQ(m_panel->candidates().front().key, "sticker_4");
    SetUp();
    for (int i = 0; i < 5; ++i) m_players->UnlockSticker("7", "sticker_" + std::to_string(i));
    m_panel->Setup(Items(5));
    m_panel->Show(0, true);
    EXPECT_TRUE(m_panel->candidates().empty());
    // With nothing left to choose, the panel counts as already decided, which lets Continue appear
    // without a click.
    EXPECT_TRUE(m_panel->stickerSelected());
    Step(3);
    EXPECT_FLOAT_EQ(Scale("Continue"), 1);
}

/// Each friend's stickers, in friend order, the way a game hands its friends' stickers to the panel.
std::vector<RewardItem> StickersOf(const std::vector<std::pair<std::string, int>>& friends) {
    // Keys are numbered afresh for each entry: {"2", 1} gives reward_2_0 alone. A friend listed
    // twice therefore yields the same keys twice, which is how the duplicate case below gets six
    // items with three distinct stickers.
    std::vector<RewardItem> items;
    for (const auto& [character, count] : friends) {
        for (int i = 0; i < count; ++i) items.push_back({character, fmt::format("reward_{}_{}", character, i), {}, {}});
    }
    return items;
}

TEST_F(RainbowWellDoneTest, TheStickersOfferedTogetherAreOfDifferentFriendsWheneverThereAreEnough) {
    // One row of the table: the friends with their sticker counts, the keys unlocked beforehand,
    // then how many stickers and how many different friends must be offered.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> friends;
        std::vector<std::string> unlocked;
        size_t offered, friendsOffered;
    };
    // Three is the number of buttons, so no row offers more. The friend count drops below three
    // only when too few friends have stickers left: with friend 2 all collected, friends 1 and 3
    // must supply three stickers between them, hence 3 and 2.
    const std::vector<Case> cases = {
        {"three friends", {{"1", 3}, {"2", 3}, {"3", 3}}, {}, 3, 3},
        {"four friends", {{"1", 3}, {"2", 3}, {"3", 3}, {"4", 3}}, {}, 3, 3},
        {"one friend with few left", {{"1", 3}, {"2", 1}, {"3", 3}}, {}, 3, 3},
        {"a friend all collected", {{"1", 3}, {"2", 3}, {"3", 3}}, {"reward_2_0", "reward_2_1", "reward_2_2"}, 3, 2},
        {"one friend: all its own", {{"7", 3}}, {}, 3, 1},
        {"a friend listed twice", {{"5", 3}, {"5", 3}}, {}, 3, 1},
    };
    for (const auto& test : cases) {
        // Many draws, since one lucky draw proves nothing.
        for (int draw = 0; draw < 40; ++draw) {
            SetUp();
            // Seeded after SetUp and just before the draw, with 100 to 139 in turn, so a failing
            // draw number can be repeated.
            Random::Seed(uint32_t(100 + draw));
            // The prefix "reward_" is seven characters long, so the character at position 7 is the
            // friend: "reward_2_0" gives "2". This holds for one-digit friends only.
            for (const auto& key : test.unlocked) m_players->UnlockSticker(key.substr(7, 1), key);
            m_panel->Setup(StickersOf(test.friends));
            // Sets drop repeats, so a sticker offered twice makes the stickers set smaller than
            // the candidate list.
            std::set<std::string> friends, stickers;
            for (const auto& item : m_panel->candidates()) {
                friends.insert(item.character);
                stickers.insert(item.character + "/" + item.key);
            }
            ASSERT_EQ(m_panel->candidates().size(), test.offered) << test.what;
            ASSERT_EQ(stickers.size(), test.offered) << test.what << ": one sticker offered twice";
            ASSERT_EQ(friends.size(), test.friendsOffered) << test.what << ", draw " << draw;
            // Button i must carry candidate i. Indexing the candidates is in range because each
            // row above expects three of them, as many as there are buttons.
            for (size_t i = 0; i < m_stickers.size(); ++i) {
                ASSERT_TRUE(m_stickers[i]->reward());
                EXPECT_EQ(m_stickers[i]->reward()->key, m_panel->candidates()[i].key);
            }
        }
    }
}

TEST_F(RainbowWellDoneTest, ContinueIsHeardOnceBeforeThePanelHidesEvenWhenHammered) {
    m_panel->Setup(Items(1));
    m_panel->Show(0, true);
    Step(5);
    // The three clicks come with no frame between them, so the panel must refuse the later ones at
    // once and not wait for an animation to disable its buttons.
    m_panel->UE_ClickContinue();
    m_panel->UE_ClickReplay();
    m_panel->UE_ClickContinue();
    EXPECT_EQ(m_heard->events, std::vector<std::string>{"continue"});
    // The complete event is missing right after the clicks and present half a unit later, so it
    // follows the hiding, and it too is heard just once.
    Step(0.5f);
    EXPECT_EQ(m_heard->events, (std::vector<std::string>{"continue", "complete"}));
}

// Has no SetUp of its own: each test registers the types, checks for the pack and mounts it, and
// those that need saved players also set the store folder and create the player manager.
class RewardStickerPictures : public WorldFixture {
protected:
    TempFolder m_folder;
};

TEST_F(RewardStickerPictures, ADestroyedStickerLetsGoOfItsPicture) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    // The second argument is the lockstep flag, which the on-the-clock test further down passes
    // both ways.
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    const auto seven = Content::LoadNow<CharacterGameAsset>("characters/game/character_007");
    ASSERT_TRUE(seven && !seven->rewardAssets().empty());
    // The picture is shown outside the sticker, so only the sticker itself can let go of it.
    auto source = std::make_shared<Template>();
    source->data = Data::ParseYaml(R"(
name: Shelf
rect: {}
children:
  - {name: Sticker, rect: {}, components: {Image: {}, RewardSticker: {m_image: ../Picture}}}
  - {name: Picture, rect: {}, components: {Image: {}, OutlineImage: {}}}
)",
                                   "test.template.yaml");
    const auto shelf = Instantiate(source);
    const auto sticker = shelf->Find("Sticker")->Get<RewardSticker>();
    const auto picture = shelf->Find("Picture")->Get<Image>();
    sticker->Setup({"7", "reward_7_0", seven->rewardAssets()[0].itemAssetReference(), {}});
    Step(0.1f);
    // Held weakly, since a shared pointer here would itself keep the sprite alive and the expiry
    // below could never be seen.
    std::weak_ptr<Sprite> shown = picture->sprite;
    ASSERT_FALSE(shown.expired());

    // Destroy is followed by a Step to give it a frame to take effect, unlike DestroyNow further
    // down.
    Destroy(sticker->gameObject());
    Step();
    EXPECT_FALSE(picture->sprite);
    // The outline drawn off the main thread may hold the picture until it is done.
    for (int frame = 0; frame < 200 && !shown.expired(); ++frame) {
        // Sleeping gives the other thread real time to finish, and the Step lets the main thread
        // move on. At 5 ms a round, 200 rounds wait about a second at most, and the loop ends as
        // soon as the sprite is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Step();
    }
    EXPECT_TRUE(shown.expired());

    // Destroyed while its picture is on its way, it lets go of the load, and nothing lands later.
    const auto late = Instantiate(source);
    late->Find("Sticker")->Get<RewardSticker>()->Setup(
        {"7", "reward_7_1", seven->rewardAssets()[1].itemAssetReference(), {}});
    // No Step separates Setup from the destruction, so no frame has passed in which the picture
    // could be delivered. Picture is a sibling of Sticker and survives it, so a late arrival would
    // show up there.
    DestroyNow(late->Find("Sticker"));
    Step(0.1f);
    EXPECT_FALSE(late->Find("Picture")->Get<Image>()->sprite);
    Content::Unmount();
}

TEST_F(RewardStickerPictures, StickersOfFriendsOfEverySizeAreOfferedAtOneCubeSize) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    StoreFolder::Set(m_folder.path());
    GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    const auto panel = Instantiate(Content::LoadNow<Template>("hub/reward/RainbowWellDone"));
    ASSERT_TRUE(panel);
    std::vector<RewardItem> items;
    // a small friend, a tall one and a wide one, each in another of the three kinds of sticker
    for (const auto& [number, index] : std::vector<std::pair<int, int>>{{2, 0}, {10, 1}, {49, 2}}) {
        // The number is padded to three digits, so 2 becomes character_002.
        const auto asset = Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", number));
        ASSERT_TRUE(asset && asset->rewardAssets().size() > size_t(index));
        const auto& reward = asset->rewardAssets()[size_t(index)];
        items.push_back({asset->numberString(), reward.key(), reward.itemAssetReference(), {}});
    }
    panel->Get<RainbowWellDone>()->Setup(items);
    Step(0.5f);
    std::vector<float> unitsPerCube;
    for (const auto& sticker : panel->GetAllInChildren<RewardSticker>(true)) {
        ASSERT_TRUE(sticker->picture()) << sticker->name();
        const Vec2 cubes = sticker->picture()->size();
        const Vec2 shown = sticker->gameObject().Find("Inner/Picture")->rect()->size();
        // Canvas units per cube: a picture 12 cubes high shown 180 units high would give 15. The
        // three friends differ in size, so equal values here mean they share one scale and none is
        // enlarged to fill its button.
        unitsPerCube.push_back(shown.y / cubes.y);
        EXPECT_NEAR(shown.x / cubes.x, shown.y / cubes.y, 0.01f) << "its own shape kept";
        // The picture must also fit the room its button gives it, with 0.01 allowed for rounding.
        EXPECT_LE(shown.x, sticker->pictureRoom().x + 0.01f);
        EXPECT_LE(shown.y, sticker->pictureRoom().y + 0.01f);
        // a sticker's picture is measured in cubes: ten stands ten cubes high and more with its legs and digit
        if (sticker->reward()->character == "10") {
            EXPECT_GT(cubes.y, 10);
            EXPECT_LT(cubes.y, 20);
        }
    }
    ASSERT_EQ(unitsPerCube.size(), 3u);
    EXPECT_NEAR(unitsPerCube[1], unitsPerCube[0], 0.01f);
    EXPECT_NEAR(unitsPerCube[2], unitsPerCube[0], 0.01f);
    // The panel goes before the content is unmounted, so nothing on it still shows a picture from
    // the pack at that point.
    DestroyNow(*panel);
    Content::Unmount();
    StoreFolder::Set({});
}

TEST_F(RewardStickerPictures, OnTheClockStickersAreMeasuredOffTheMainThreadAndOfferedAsInLockstep) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    StoreFolder::Set(m_folder.path());
    GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    // where each picture is shown and how large, once all three have come
    const auto offer = [&](bool lockstep) {
        Content::Mount(std::make_shared<Pack>(PackFile()), lockstep);
        const auto panel = Instantiate(Content::LoadNow<Template>("hub/reward/RainbowWellDone"));
        std::vector<RewardItem> items;
        for (const auto& [number, index] : std::vector<std::pair<int, int>>{{3, 0}, {17, 2}, {64, 1}}) {
            const auto asset =
                Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", number));
            const auto& reward = asset->rewardAssets().at(size_t(index));
            items.push_back({asset->numberString(), reward.key(), reward.itemAssetReference(), {}});
        }
        // Counted from here, after the panel and assets are loaded, so the difference below covers
        // just the decoding that Setup sets off.
        const int decodesBefore = Texture::decodes();
        panel->Get<RainbowWellDone>()->Setup(items);
        const auto stickers = panel->GetAllInChildren<RewardSticker>(true);
        const auto allShown = [&] {
            return std::ranges::all_of(stickers, [](const auto& sticker) { return bool(sticker->picture()); });
        };
        // At most 400 frames of 0.02, or 8 in stepped time. On the clock each frame also sleeps 2
        // ms, because the measuring runs on another thread and needs real time, which Step alone
        // doesn't give it.
        for (int frame = 0; frame < 400 && !allShown(); ++frame) {
            Step(0.02f);
            if (!lockstep) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(allShown()) << (lockstep ? "in lockstep" : "on the clock");
        EXPECT_EQ(Texture::decodes() - decodesBefore, 3) << "each picture's file is read once to measure it";
        // the panel may lay the three out in another order each time
        std::vector<std::array<float, 4>> placed;
        for (const auto& sticker : stickers) {
            const auto picture = sticker->gameObject().Find("Inner/Picture")->rect();
            placed.push_back(
                {picture->size().x, picture->size().y, picture->anchoredPosition().x, picture->anchoredPosition().y});
        }
        // Sorting by width, then height, x and y puts both runs in the same order, so row i of one
        // can be compared with row i of the other.
        std::ranges::sort(placed);
        DestroyNow(*panel);
        Content::Unmount();
        return placed;
    };
    // The first call finishes, unmounting included, before the second begins.
    const auto inLockstep = offer(true), onTheClock = offer(false);
    // Both sizes are settled before the loop, which indexes the two lists side by side.
    ASSERT_EQ(inLockstep.size(), 3u);
    ASSERT_EQ(onTheClock.size(), inLockstep.size());
    for (size_t i = 0; i < inLockstep.size(); ++i) {
        for (size_t j = 0; j < 4; ++j) EXPECT_NEAR(onTheClock[i][j], inLockstep[i][j], 0.01f) << i << " " << j;
    }
    StoreFolder::Set({});
}

TEST_F(RewardStickerPictures, EveryNumeralOnTheStickersOfferedCanBeReadInsideItsRound) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    // A separate reader on the same file, used to fetch the raw pictures by address while the
    // mounted pack serves the panel.
    const Pack pack(PackFile());
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    StoreFolder::Set(m_folder.path());
    GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
    // the reward's canvas is laid out for 1280x720, where a canvas unit is a pixel
    constexpr float kReadable = 28;
    struct Offer {
        std::vector<std::pair<int, int>> stickers;  // friend and sticker index
    };
    // the tallest and widest stickers beside a small friend, who is shown at their cube size; teens side by side
    for (const auto& offer : {Offer{{{2, 0}, {17, 2}, {100, 1}}}, Offer{{{1, 1}, {100, 2}, {90, 0}}},
                              Offer{{{11, 0}, {19, 2}, {18, 1}}}, Offer{{{5, 2}, {30, 2}, {64, 1}}},
                              // teens whose numerals stood over the round's top edge, and 21's rim against it
                              Offer{{{16, 0}, {14, 1}, {18, 2}}}, Offer{{{16, 2}, {14, 0}, {18, 0}}},
                              Offer{{{21, 0}, {21, 1}, {21, 2}}}, Offer{{{1, 0}, {12, 1}, {49, 2}}}}) {
        const auto panel = Instantiate(Content::LoadNow<Template>("hub/reward/RainbowWellDone"));
        ASSERT_TRUE(panel);
        std::vector<RewardItem> items;
        for (const auto& [number, index] : offer.stickers) {
            const auto asset =
                Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", number));
            ASSERT_TRUE(asset && asset->rewardAssets().size() > size_t(index));
            const auto& reward = asset->rewardAssets()[size_t(index)];
            items.push_back({asset->numberString(), reward.key(), reward.itemAssetReference(), {}});
        }
        panel->Get<RainbowWellDone>()->Setup(items);
        Step(0.5f);
        for (const auto& sticker : panel->GetAllInChildren<RewardSticker>(true)) {
            ASSERT_TRUE(sticker->picture());
            const auto& item = *sticker->reward();
            SCOPED_TRACE(item.key);
            const BakedPicture picture = BakedPicture::Read(pack, item.picture.address);
            // The height is divided by below, so an empty picture has to stop the test here.
            ASSERT_GT(picture.height, 0);
            // Canvas units per picture pixel. A picture 400 pixels high shown 200 units high gives
            // 0.5, and its numeral then needs 56 rows to reach the 28 units asked for.
            const float shownPerPixel =
                sticker->gameObject().Find("Inner/Picture")->rect()->size().y / float(picture.height);
            EXPECT_GE(float(picture.NumeralRows()) * shownPerPixel, kReadable);
            // and its light strokes, inside the dark rim, are as tall
            EXPECT_GE(float(picture.NumeralFillRows()) * shownPerPixel, kReadable);
            // all of it, its numeral and its white outline too, inside the badge's white round (a radius of 138 in
            // 300) and clear of its edge
            const Vec2 shift = sticker->gameObject().Find("Inner/Picture")->rect()->anchoredPosition();
            // The centre of the round, expressed in the picture's own pixels. The picture is
            // shifted against the round, so the centre moves the opposite way: at 0.5 units per
            // pixel, a shift of 10 to the right puts it 20 pixels left of the picture's middle.
            // The sign of y differs because the canvas counts upwards and picture rows count
            // downwards.
            const Vec2 middle = Vec2(float(picture.width) / 2 - shift.x / shownPerPixel,
                                     float(picture.height) / 2 + shift.y / shownPerPixel);
            float farthest = 0;
            for (int y = 0; y < picture.height; ++y) {
                for (int x = 0; x < picture.width; ++x) {
                    // Pixels with a fourth channel under 24 count as blank, so faint traces at the
                    // border don't stretch the distance.
                    if (picture.At(x, y)[3] < 24) continue;
                    // Adding 0.5 to x gives the pixel's middle, and the last 0.5 reaches its outer
                    // edge. With the centre at 4, pixel 9 gives 5.5 + 0.5 = 6, which is its right
                    // edge at 10. Taken with dy, this measures to the pixel's farthest corner.
                    const float dx = std::abs(float(x) + 0.5f - middle.x) + 0.5f;
                    const float dy = std::abs(float(y) + 0.5f - middle.y) + 0.5f;
                    farthest = std::max(farthest, std::hypot(dx, dy));
                }
            }
            // The two margins are in different units: the outline is in picture pixels and is
            // scaled with them, while the clearance is in canvas units and comes off the round
            // directly.
            constexpr float kOutlineTexels = 6, kClear = 4;
            // The multiplication comes first and is done in float; 138 / 300 on its own would be
            // an integer division and give zero. A button 300 wide has a round of 138.
            const float round = sticker->rect()->size().x * 138 / 300;
            EXPECT_LE((farthest + kOutlineTexels) * shownPerPixel, round - kClear);
        }
        // Each offer gets a panel of its own, so the stickers found in the next round belong to
        // that offer alone.
        DestroyNow(*panel);
    }
    Content::Unmount();
    StoreFolder::Set({});
}

}  // namespace
