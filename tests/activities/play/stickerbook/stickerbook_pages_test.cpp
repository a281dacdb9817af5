#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

#include "activities/play/stickerbook/stickerbook_activity.h"
#include "activities/play/stickerbook/stickerbook_buttons.h"
#include "activities/play/stickerbook/stickerbook_pages.h"
#include "app/types.h"
#include "core/assets/asset_manager.h"
#include "core/outline/outline_image.h"
#include "core/profile/player_manager.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/platform/store.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "support/baked_picture.h"
#include "support/paths.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

TEST(StickerbookRewardKey, ComesFromThePictureNameAndItsFriend) {
    struct Case {
        const char* name;
        int number;
        const char* key;
    };
    for (const Case& c :
         {Case{"7-2", 7, "reward_7_2"}, Case{"7-2-shiny", 7, "reward_7_2"}, Case{"reward_2", 7, "reward_7_2"},
          Case{"reward_0", 100, "reward_100_0"}, Case{"glimmerstance", 7, ""}, Case{"reward_x", 7, ""}}) {
        EXPECT_EQ(StickerbookPageStickers::RewardKey(c.name, c.number), c.key) << c.name;
    }
}

TEST(StickerbookScrollStep, MovesAViewportsWorthAndStopsAtTheEnds) {
    struct Case {
        float current, viewport, content, before, after;
        bool forward;
        float expected;
    };
    for (const Case& c : {Case{0, 400, 1200, 0, 0, true, 1 / 3.0f}, Case{1, 400, 1200, 0, 0, true, 1},
                          Case{0.9f, 400, 1200, 0, 0, true, 1}, Case{0.2f, 400, 1200, 0, 0, false, 0},
                          Case{0, 400, 1000, 100, 100, true, 0.5f}, Case{0.5f, 500, 400, 0, 0, false, 0}}) {
        EXPECT_FLOAT_EQ(
            StickerbookScrollViewButton::Step(c.current, c.viewport, c.content, c.before, c.after, c.forward),
            c.expected);
    }
}

TEST(StickerbookArrangement, EveryColumnFitsAtTheLargestSizeUpToTheTilesOwn) {
    struct Case {
        int count;
        Vec2 room;
        int columns, rows;
        float scale;
    };
    const Vec2 cell{160}, gap{10};
    for (const Case& c : {
             Case{10, {1012, 552}, 5, 2, 1},     // land 3 on a wide page: two rows, as drawn
             Case{10, {676, 552}, 4, 3, 1},      // on a 4:3 page a third row keeps the tiles whole
             Case{18, {1012, 552}, 6, 3, 1},     // land 4: three rows of six
             Case{18, {676, 552}, 5, 4, 0.8f},   // four rows of five, a little smaller
             Case{5, {1012, 382}, 5, 1, 1},      // five as large in one row as in two: the full row, no empty end
             Case{1, {100, 100}, 1, 1, 0.625f},  // one tile in a small room shrinks to fit
         }) {
        const auto fit = StickerbookPageZivavevuvi::Arrange(c.count, cell, gap, c.room, 2, 0.6f);
        EXPECT_EQ(fit.columns, c.columns) << c.count << " in " << c.room.x << "x" << c.room.y;
        EXPECT_EQ(fit.rows, c.rows) << c.count << " in " << c.room.x << "x" << c.room.y;
        EXPECT_NEAR(fit.scale, c.scale, 0.01f) << c.count << " in " << c.room.x << "x" << c.room.y;
    }
    // A wide page grows its tiles to use its room, up to the largest asked for.
    for (const Case& c : {
             Case{10, {1332, 552}, 5, 2, 1.586f},  // land 3 across a 2400x1080 window
             Case{18, {1332, 552}, 6, 3, 1.104f},  // land 4 there: three rows, grown to the page's height
             Case{8, {1332, 552}, 4, 2, 1.6f},     // land 5 stops at the largest
             Case{5, {1332, 552}, 5, 1, 1.586f},   // land 2: one full row, not three over two with empty ends
             Case{5, {1332, 382}, 5, 1, 1.586f},   // land 1 above the seasonal stickers, the same
             Case{7, {1332, 552}, 4, 2, 1.6f},     // seven in one row would be much smaller: two rows
         }) {
        const auto fit = StickerbookPageZivavevuvi::Arrange(c.count, cell, gap, c.room, 2, 0.8f, 1.6f);
        EXPECT_EQ(fit.columns, c.columns) << c.count << " in " << c.room.x << "x" << c.room.y;
        EXPECT_EQ(fit.rows, c.rows) << c.count << " in " << c.room.x << "x" << c.room.y;
        EXPECT_NEAR(fit.scale, c.scale, 0.01f) << c.count << " in " << c.room.x << "x" << c.room.y;
    }
    // Where even the smallest readable tiles cannot all show, they keep that size and the page scrolls sideways.
    const auto crowded = StickerbookPageZivavevuvi::Arrange(40, cell, gap, {676, 552}, 2, 0.8f);
    EXPECT_FLOAT_EQ(crowded.scale, 0.8f);
    EXPECT_EQ(crowded.rows, 4);
    EXPECT_EQ(crowded.columns, 10);
}

/// The real pages from the baked pack, with a profile of their own and a catalogue of characters.
class StickerbookPages : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
        RegisterTypes();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
        StoreFolder::Set(m_folder.path());
        StoreFolder::CloseAll();
        m_players = &GameObject::Create("PlayerManager").Add<Player::PlayerManager>();
        m_catalogue = &GameObject::Create("AssetManager").Add<AssetManager>();
        for (int n = 1; n <= 100; ++n) {
            m_catalogue->_characterAssets.push_back(
                {std::to_string(n), fmt::format("characters/game/character_{:03}", n)});
        }
        m_screen = &GameObject::CreateRect("Screen");
        m_screen->rect()->SetSizeDelta(Vec2(1280, 720));
    }
    void TearDown() override {
        Log::TakeLines();
        WorldFixture::TearDown();
        Content::Unmount();
        StoreFolder::CloseAll();
        StoreFolder::Set({});
    }
    template <class T>
    Ref<T> Open(const std::string& address) {
        const auto made = Instantiate(Content::LoadNow<Template>(address), *m_screen);
        return made ? made->Get<T>() : Ref<T>();
    }
    /// Steps until the page has built its tiles.
    static bool Built(const Ref<StickerbookPageZivavevuvi>& page) {
        for (int i = 0; i < 600 && page && page->hidden(); ++i) Step();
        return page && !page->hidden();
    }

    TempFolder m_folder;
    Player::PlayerManager* m_players = nullptr;
    AssetManager* m_catalogue = nullptr;
    GameObject* m_screen = nullptr;
};

TEST_F(StickerbookPages, TheFourthLevelsTilesStandInNumberOrderWhateverOrderTheirAssetsArriveIn) {
    // The catalogue hands the level's friends over back to front, so the assets arrive in the wrong order.
    const auto numbers = StickerbookPageZivavevuvi::Characters(StickerbookPageZivavevuvi::Level::Level4);
    for (size_t i = 0; i < numbers.size(); ++i) {
        m_catalogue->_characterAssets[size_t(numbers[i] - 1)].asset =
            fmt::format("characters/game/character_{:03}", numbers[numbers.size() - 1 - i]);
    }
    const auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level4");
    ASSERT_TRUE(Built(page));
    std::vector<int> shown;
    for (const auto& tile : page->tiles()) shown.push_back(tile->Number());
    EXPECT_EQ(shown, std::vector<int>({21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 35, 36, 40, 45, 49, 50}));
    for (size_t i = 0; i < page->tiles().size(); ++i) {
        EXPECT_EQ(page->tiles()[i]->gameObject().parent()->childList()[i].get(), &page->tiles()[i]->gameObject());
    }
}

TEST_F(StickerbookPages, FriendsStandInRowsThatReadLeftToRightThenDown) {
    const auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level1");
    ASSERT_TRUE(Built(page));
    ASSERT_EQ(page->tiles().size(), 5u);
    Layout::Rebuild();
    std::vector<Vec3> at;
    for (const auto& tile : page->tiles()) at.push_back(tile->transform().position());
    // 1 2 3 along the top, then 4 5 beneath 1 and 2.
    EXPECT_FLOAT_EQ(at[1].y, at[0].y);
    EXPECT_FLOAT_EQ(at[2].y, at[0].y);
    EXPECT_LT(at[0].x, at[1].x);
    EXPECT_LT(at[1].x, at[2].x);
    EXPECT_LT(at[3].y, at[0].y);
    EXPECT_FLOAT_EQ(at[3].x, at[0].x);
    EXPECT_FLOAT_EQ(at[4].x, at[1].x);
}

TEST_F(StickerbookPages, APageWithNoFriendMetHasNoArrowsToScrollBy) {
    const auto arrows = [](const Ref<StickerbookPageZivavevuvi>& page) {
        int shown = 0;
        for (const auto& arrow : page->gameObject().GetAllInChildren<StickerbookScrollViewButton>(true))
            shown += arrow->gameObject().activeSelf();
        return shown;
    };
    auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level4");
    ASSERT_TRUE(Built(page));
    EXPECT_TRUE(page->GetButtonPositions().empty());
    EXPECT_EQ(arrows(page), 0);
    DestroyNow(page->gameObject());

    m_players->UnlockTallycube("21");
    page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level4");
    ASSERT_TRUE(Built(page));
    EXPECT_EQ(arrows(page), 2);
}

TEST_F(StickerbookPages, APageThatShowsAllItsFriendsOffersNoArrowToScrollBy) {
    m_players->UnlockTallycube("21");
    // a page narrower than its four rows of tiles, which shrink to fit it
    m_screen->rect()->SetSizeDelta(Vec2(760, 600));
    const auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level4");
    ASSERT_TRUE(Built(page));
    Step(1);
    EXPECT_LT(page->m_contentTransform->transform().localScale().x, 1);
    const auto arrows = page->gameObject().GetAllInChildren<StickerbookScrollViewButton>(true);
    ASSERT_EQ(arrows.size(), 2u);
    for (const auto& arrow : arrows) {
        EXPECT_FALSE(arrow->Get<Image>()->raycastTarget) << arrow->name();
        EXPECT_EQ(arrow->Get<Image>()->color().a, 0) << arrow->name();
    }
}

TEST_F(StickerbookPages, AnArrowThatIsNotNeededIsNeverSeenNotEvenForAFrameAsItsPageOpens) {
    m_players->UnlockTallycube("1");
    m_players->UnlockTallycube("21");
    const auto seen = [](const Ref<StickerbookPageZivavevuvi>& page) {
        float most = 0;
        for (const auto& arrow : page->gameObject().GetAllInChildren<StickerbookScrollViewButton>(true)) {
            if (!arrow->gameObject().activeInHierarchy()) continue;
            for (const auto& drawn : arrow->gameObject().GetAllInChildren<Image>(true))
                most = std::max(most, drawn->color().a);
        }
        return most;
    };
    // land 1 shows all five at once; land 4 at this size scrolls, but opens at its start, so only "on" is needed
    for (const char* address : {"activities/stickerbook/page_level1", "activities/stickerbook/page_level4"}) {
        const bool scrolls = std::string(address).ends_with("4");
        m_screen->rect()->SetSizeDelta(scrolls ? Vec2(560, 600) : Vec2(1280, 720));
        const auto page = Open<StickerbookPageZivavevuvi>(address);
        for (int opening = 0; opening < 2; ++opening) {
            for (int frame = 0; frame < 60; ++frame) {
                Step(1.0f / 60);
                if (!scrolls) {
                    EXPECT_EQ(seen(page), 0) << address << " frame " << frame << " of opening " << opening;
                    continue;
                }
                const auto left = page->gameObject().Find("Left")->Get<Image>();
                if (left->gameObject().activeInHierarchy()) {
                    EXPECT_EQ(left->color().a, 0) << address << " frame " << frame << " of opening " << opening;
                }
            }
            // turned away from and back to
            page->gameObject().SetActive(false);
            Step(0.1f);
            page->gameObject().SetActive(true);
        }
        DestroyNow(page->gameObject());
    }
}

TEST_F(StickerbookPages, ATilesCardAndFriendPopInTogether) {
    const auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level4");
    ASSERT_TRUE(page);
    bool sawGrowing = false;
    // through the whole pop-in of the last tile, no friend stands smaller than its card
    for (int i = 0; i < 600 && (page->hidden() || i < 200); ++i) {
        Step();
        for (const auto& tile : page->tiles()) {
            ASSERT_TRUE(tile && tile->m_outlineImage);
            const float card = tile->transform().localScale().x;
            EXPECT_FLOAT_EQ(tile->m_outlineImage->transform().localScale().x, 1) << tile->Number() << " step " << i;
            sawGrowing |= card > 0.05f && card < 0.95f;
        }
    }
    EXPECT_FALSE(page->hidden());
    EXPECT_TRUE(sawGrowing);
    for (const auto& tile : page->tiles()) EXPECT_NEAR(tile->transform().localScale().x, 1, 1e-3f) << tile->Number();
}

TEST_F(StickerbookPages, AFriendsOwnPageKeepsItsBalloonAndStickersInsideANarrowPage) {
    // the page of a 4:3 window, narrower than the one the spread is drawn for
    for (const Vec2 screen : {Vec2(700, 592), Vec2(1020, 592), Vec2(1340, 592)}) {
        SCOPED_TRACE(screen.x);
        m_screen->rect()->SetSizeDelta(screen);
        const auto page = Open<StickerbookPageStickers>("activities/stickerbook/layout_3");
        ASSERT_TRUE(page && page->m_spread && page->m_balloonButton);
        Step(0.1f);
        Layout::Rebuild();
        const auto world = [](const GameObject& object) {
            const Rect local = object.rect()->localRect();
            const Vec3 a = object.transform().TransformPoint(Vec3(local.min, 0));
            const Vec3 b = object.transform().TransformPoint(Vec3(local.max, 0));
            return Rect{glm::min(Vec2(a), Vec2(b)), glm::max(Vec2(a), Vec2(b))};
        };
        const Rect room = world(page->gameObject());
        std::vector<const GameObject*> parts{&page->m_balloonButton->gameObject()};
        for (const auto& button : page->m_buttons) parts.push_back(&button->gameObject());
        for (const GameObject* part : parts) {
            const Rect box = world(*part);
            EXPECT_GE(box.min.x, room.min.x - 1) << part->name;
            EXPECT_LE(box.max.x, room.max.x + 1) << part->name;
            EXPECT_GE(box.min.y, room.min.y - 1) << part->name;
            EXPECT_LE(box.max.y, room.max.y + 1) << part->name;
        }
        // on a page as wide as it is drawn for, or wider, nothing shrinks
        if (screen.x >= 1020) {
            EXPECT_FLOAT_EQ(page->m_spread->transform().localScale().x, 1);
        }
        DestroyNow(page->gameObject());
    }
}

TEST_F(StickerbookPages, ALockedFriendIsGreyAndDeafAndTheHintPointsOnlyAtFriendsMet) {
    m_players->UnlockTallycube("7");
    m_players->UnlockTallycube("9");
    const auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level2");
    ASSERT_TRUE(Built(page));
    std::vector<std::string> clicked;
    page->EVENT_BUTTON_CLICK.Add(
        page.get(), [&clicked](std::string key, int count) { clicked.push_back(key + ":" + std::to_string(count)); });
    ASSERT_EQ(page->tiles().size(), 5u);
    EXPECT_EQ(page->GetButtonPositions().size(), 2u);
    page->tiles()[0]->OnPointerClick({});  // six, not met
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(page->tiles()[0]->isUnlocked());
    page->tiles()[1]->OnPointerClick({});  // seven
    EXPECT_EQ(clicked, std::vector<std::string>{"7:3"});
}

TEST_F(StickerbookPages, TappingANewFriendClearsItsSavedMarkButItsStarStaysUntilThePageIsBuiltAgain) {
    m_players->UnlockTallycube("3");
    auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level1");
    ASSERT_TRUE(Built(page));
    Step(2);
    const auto three = page->tiles()[2];
    ASSERT_EQ(three->Number(), 3);
    EXPECT_TRUE(three->m_newStar->gameObject().activeSelf());
    three->OnPointerClick({});
    const auto saved = Player::Records::ReadData(
        SaveStore::Load(Player::PlayerManager::kDataKeyPrefix + std::to_string(m_players->currentProfile().id))
            .value_or(""));
    ASSERT_TRUE(saved && saved->TallycubeData);
    EXPECT_FALSE(saved->TallycubeData->at("3").IsNewInStickerBook());
    EXPECT_TRUE(three->m_newStar->gameObject().activeSelf());
    Destroy(page->gameObject());
    Step();
    page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level1");
    ASSERT_TRUE(Built(page));
    Step(2);
    EXPECT_FALSE(page->tiles()[2]->m_newStar->gameObject().activeSelf());
}

TEST_F(StickerbookPages, TheChristmasStickerShowsOnlyOnceItsEventIsDone) {
    const auto shown = [this](const char* path) {
        const auto page = Open<StickerbookPageZivavevuvi>("activities/stickerbook/page_level1");
        const bool active = page->gameObject().Find(std::string("Seasonal/") + path)->activeSelf();
        Destroy(page->gameObject());
        Step();
        return active;
    };
    EXPECT_FALSE(shown("Christmas/Sticker"));
    EXPECT_FALSE(shown("Halloween/Sticker"));
    m_players->SetXmas21();
    EXPECT_TRUE(shown("Christmas/Sticker"));
    EXPECT_TRUE(shown("Christmas/Shine"));
    EXPECT_FALSE(shown("Halloween/Sticker"));
}

TEST_F(StickerbookPages, AFriendsOwnStickersShowItsNumeralLargeEnoughToRead) {
    const Pack pack(PackFile());
    // the tallest and the widest friends, whose stickers are shown smallest; the page is laid out for 1280x720
    for (const char* number : {"17", "19", "30", "100"}) {
        SCOPED_TRACE(number);
        const auto page = Open<StickerbookPageStickers>("activities/stickerbook/layout_3");
        ASSERT_TRUE(page);
        page->Init(number);
        for (int i = 0; i < 600 && page->hidden(); ++i) Step();
        ASSERT_FALSE(page->hidden());
        for (const auto& slot : page->m_buttons) {
            ASSERT_TRUE(slot && slot->initialised() && slot->m_outlineImage);
            const auto image = slot->m_outlineImage->image();
            const BakedPicture picture = BakedPicture::Read(pack, image->sprite->address());
            ASSERT_GT(picture.height, 0) << image->sprite->address();
            // the light strokes themselves, not only the numeral with its dark rim
            const float scale = image->rect()->size().y / float(picture.height);
            EXPECT_GE(float(picture.NumeralRows()) * scale, 28) << image->sprite->address();
            EXPECT_GE(float(picture.NumeralFillRows()) * scale, 28) << image->sprite->address();
        }
        DestroyNow(page->gameObject());
    }
}

TEST_F(StickerbookPages, StickersNotWonYetAreOneLightGreyWhateverTheirFriendsColours) {
    const Pack pack(PackFile());
    // red, white, green, violet and mixed friends: a plain grey of a red or violet body comes out nearly black
    std::vector<float> middles;
    for (const char* number : {"1", "3", "21", "7", "100"}) {
        SCOPED_TRACE(number);
        const auto page = Open<StickerbookPageStickers>("activities/stickerbook/layout_3");
        ASSERT_TRUE(page);
        page->Init(number);
        for (int i = 0; i < 600 && page->hidden(); ++i) Step();
        ASSERT_FALSE(page->hidden());
        Step(0.5f);
        for (const auto& slot : page->m_buttons) {
            ASSERT_TRUE(slot && slot->initialised() && slot->m_outlineImage);
            ASSERT_FALSE(slot->isUnlocked());
            const auto image = slot->m_outlineImage->image();
            const BakedPicture picture = BakedPicture::Read(pack, image->sprite->address());
            ASSERT_GT(picture.height, 0) << image->sprite->address();
            // as the child sees it: the shader greys a picture by its lightness where it is asked to
            const bool greyedAsShown = slot->m_outlineImage->desaturated();
            std::vector<float> lights;
            int coloured = 0, dark = 0;
            // the lower part of the picture, under the numeral: the friend's body
            for (size_t i = size_t(picture.height * 11 / 20) * size_t(picture.width) * 4; i < picture.rgba.size();
                 i += 4) {
                const uint8_t* p = &picture.rgba[i];
                if (p[3] < 200) continue;
                lights.push_back((0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]) / 255);
                dark += lights.back() < 0.3f;
                coloured += !greyedAsShown && std::max({p[0], p[1], p[2]}) - std::min({p[0], p[1], p[2]}) > 40;
            }
            ASSERT_FALSE(lights.empty());
            // the body's lightness: the commonest, in steps of a twentieth, its eyes and seams aside
            std::vector<int> bins(21);
            for (const float light : lights) ++bins[size_t(std::lround(light * 20))];
            const float middle = float(std::ranges::max_element(bins) - bins.begin()) / 20;
            EXPECT_GE(middle, 0.6f) << image->sprite->address();
            EXPECT_LE(middle, 0.9f) << image->sprite->address();
            EXPECT_LT(float(coloured), 0.02f * float(lights.size())) << image->sprite->address();
            // nor a dark friend in front of a light backdrop: only its eyes, seams and shadows are dark
            EXPECT_LT(float(dark), 0.08f * float(lights.size())) << image->sprite->address();
            middles.push_back(middle);
        }
        DestroyNow(page->gameObject());
    }
    // and one grey for all of them, no friend's stickers darker than another's
    ASSERT_FALSE(middles.empty());
    EXPECT_LE(std::ranges::max(middles) - std::ranges::min(middles), 0.2f);
}

}  // namespace
