/*
 * Follows stickers and outlines from parsing a key to laying them on paper, resizing them, loading
 * their pictures and throwing them away. Most fixtures build a 400 by 300 paper out of game
 * objects: one lays a finished sticker on it, one adds a menu button and an activity that takes
 * the drop, and one mounts a small pack written to a temporary folder. Tests call the pointer
 * handlers or broadcast a PaintingEvents state, then Step the world so that loads, fades and
 * removals can finish before they look.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "activities/play/painting/painting_activity.h"
#include "activities/play/painting/painting_draggable.h"
#include "activities/play/painting/painting_sticker.h"
#include "app/types.h"
#include "characters/assets/character_game_asset.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/content/pack.h"
#include "engine/render/texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "support/paths.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

TEST(PaintingStickerKey, TheCharacterNumberIsTheSecondPartOfTheKey) {
    struct Case {
        const char* key;
        int number;
    };
    // Parts are split at underscores: "reward_12_3" gives 12, and a missing third part does no
    // harm. An empty second part, one that is not a number, or none at all gives -1.
    for (const Case& c : {Case{"reward_12_3", 12}, Case{"reward_7", 7}, Case{"reward__3", -1}, Case{"reward_x_3", -1},
                          Case{"reward", -1}, Case{"", -1}}) {
        EXPECT_EQ(PaintingMenuDraggableStickerButton::NumberOf(c.key), c.number) << c.key;
    }
}

// Lays one ready sticker at (30, 20) on the paper, with its picture handed over directly, so no
// content has to be mounted.
class PaintingStickerOnPaper : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto& paper = GameObject::CreateRect("Paper");
        paper.rect()->SetSizeDelta(Vec2(400, 300));
        auto& item = GameObject::CreateRect("Sticker", paper);
        item.Add<Image>();
        sticker = item.Add<PaintingSticker>();
        sticker->Initalise(Sprite::Create(Texture::Create(50, 50), Rect{Vec2(0), Vec2(50)}), paper.rect(),
                           Vec2(30, 20));
        Step(1);
    }
    // Turns false once the sticker is destroyed, which is how a test sees that it was thrown away.
    Ref<PaintingSticker> sticker;
};

TEST_F(PaintingStickerOnPaper, ItLandsUnderTheFingerAndTapsTakeItThroughThreeSizes) {
    EXPECT_EQ(sticker->rect()->anchoredPosition(), Vec2(30, 20));
    std::vector<float> scales{sticker->transform().localScale().x};
    // The scale is read straight after each tap with no Step between, so a tap has to set it at
    // once. The third tap wraps from 0.4 back to the starting 0.5.
    for (int i = 0; i < 3; ++i) {
        sticker->OnPointerClick(PointerEvent{});
        scales.push_back(sticker->transform().localScale().x);
    }
    EXPECT_EQ(scales, (std::vector<float>{0.5f, 0.6f, 0.4f, 0.5f}));
}

TEST_F(PaintingStickerOnPaper, OutsideItsModeItLetsTheFingerThroughAndKeepsItsSize) {
    PaintingEvents::StateChange(PaintingActivityStates::Painting);
    EXPECT_FALSE(sticker->gameObject().Get<Image>()->raycastTarget);
    // Calling the handler directly goes round the raycast flag, so this shows that the tap itself
    // is also ignored outside the stickers' mode.
    sticker->OnPointerClick(PointerEvent{});
    EXPECT_EQ(sticker->size(), 0);
    PaintingEvents::StateChange(PaintingActivityStates::Stickers);
    EXPECT_TRUE(sticker->gameObject().Get<Image>()->raycastTarget);
}

TEST_F(PaintingStickerOnPaper, LettingGoOffThePaperThrowsItAway) {
    // The paper is 400 by 300 around its centre, so it reaches 200 across and 150 up or down.
    // (100, -50) lies on it, while (260, 0) is 60 past the right edge.
    sticker->Release(Vec2(100, -50));
    // The frame gives a removal time to happen, so a sticker wrongly dropped by the first release
    // would be noticed here.
    Step();
    EXPECT_TRUE(sticker);
    sticker->Release(Vec2(260, 0));
    Step();
    EXPECT_FALSE(sticker);
}

}  // namespace

namespace {

TEST_F(PaintingStickerOnPaper, AnOutlineTakesItsThreeSizesAndFadesItsFrameOutsideItsMode) {
    auto& paper = *sticker->gameObject().parent();
    auto& item = GameObject::CreateRect("Outline", paper);
    item.Add<Image>();
    auto& frame = GameObject::CreateRect("Frame", item);
    auto& outline = item.Add<PaintingOutline>();
    // The frame and the lines are separate child images, and both are wired before Initalise. Only
    // the frame fades with the mode; the lines keep their default colour.
    outline.m_selectionSprite = frame.Add<Image>();
    outline.m_mainSprite = GameObject::CreateRect("Lines", item).Add<Image>();
    outline.Initalise(Sprite::Create(Texture::Create(40, 80), Rect{Vec2(0), Vec2(40, 80)}), nullptr, paper.rect(),
                      Vec2(0, 0));
    Step(1);
    std::vector<float> scales{outline.transform().localScale().x};
    for (int i = 0; i < 3; ++i) {
        outline.OnPointerClick(PointerEvent{});
        scales.push_back(outline.transform().localScale().x);
    }
    EXPECT_EQ(scales, (std::vector<float>{0.6f, 0.8f, 0.4f, 0.6f}));
    EXPECT_FLOAT_EQ(outline.m_selectionSprite->color().a, 1);

    // One broadcast moves both kinds at once: the outline stops answering while the fixture's
    // sticker on the same paper goes on answering.
    PaintingEvents::StateChange(PaintingActivityStates::Stickers);
    Step(1);
    EXPECT_FALSE(outline.interactive());
    EXPECT_FLOAT_EQ(outline.m_selectionSprite->color().a, 0);
    EXPECT_EQ(outline.m_mainSprite->color(), outline.m_defaultColor);
    EXPECT_TRUE(sticker->interactive());
    // The three taps above brought the size back to 0, so a tap wrongly accepted here would move
    // it off 0.
    outline.OnPointerClick(PointerEvent{});
    EXPECT_EQ(outline.size(), 0);
}

/// A sticker button whose picture is handed to it, in a menu beside the paper.
class ReadyStickerButton : public PaintingMenuDraggableStickerButton {
public:
    // Fills in what a drag needs without going through Initalise, so the button has no key to
    // parse and no picture to load.
    void Ready(Ref<PaintingActivity> activity, Ref<GameObject> paper, Shared<Sprite> sprite) {
        m_paintingActivity = activity;
        m_draggingDropZone = paper;
        ShowPicture(std::move(sprite));
    }
};

// The paper spans -200 to 200 across and the menu view -600 to -400, so no point lies over both
// and a drop belongs to one or neither.
class PaintingStickerDrop : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The sticker template below names its components as text, so the types have to be
        // registered before a drop instantiates it.
        RegisterTypes();
        auto& paper = GameObject::CreateRect("Paper");
        paper.rect()->SetSizeDelta(Vec2(400, 300));
        auto& stickers = GameObject::CreateRect("Stickers", paper);
        // Stretched from corner to corner, the container shares the paper's centre, so a position
        // on the paper is the same position in the container.
        stickers.rect()->SetAnchors(Vec2(0), Vec2(1));
        auto& view = GameObject::CreateRect("View");
        view.rect()->SetSizeDelta(Vec2(200, 300));
        view.rect()->SetAnchoredPosition(Vec2(-500, 0));
        auto& content = GameObject::CreateRect("Content", view);
        auto& activity = GameObject::Create("Activity").Add<PaintingActivity>();
        activity.m_stickerContainer = stickers;
        activity.m_dragZone = paper;
        activity.m_stickerPrefab = std::make_shared<Template>();
        activity.m_stickerPrefab->data = Data::ParseYaml(
            "{name: Placed, rect: {}, components: {Image: {}, PaintingSticker: {}}}", "t.template.yaml");
        button = &GameObject::CreateRect("Button", content).Add<ReadyStickerButton>();
        button->Ready(activity, paper, Sprite::Create(Texture::Create(50, 50), Rect{Vec2(0), Vec2(50)}));
        Step();
    }
    // Plays a whole drag in handler order with one event, so the drop point is also the point of
    // the press. The result counts the stickers in the world, not just the new one, so successive
    // calls add up.
    size_t DragTo(Vec2 pixel) {
        PointerEvent event;
        event.position = pixel;
        button->OnPointerDown(event);
        button->OnBeginDrag(event);
        button->OnPointerUp(event);
        button->OnEndDrag(event);
        Step();
        return World::FindAll<PaintingSticker>().size();
    }
    ReadyStickerButton* button = nullptr;
};

TEST_F(PaintingStickerDrop, OnlyADropOnThePaperMakesASticker) {
    EXPECT_EQ(DragTo(Vec2(-500, 0)), 0u) << "let go over its own menu";
    // x = 300 is 100 past the paper's right edge and nowhere near the menu, so this is refused for
    // missing the paper, not for being over the menu.
    EXPECT_EQ(DragTo(Vec2(300, 0)), 0u) << "let go off the paper";
    EXPECT_EQ(DragTo(Vec2(50, 20)), 1u);
    const auto placed = World::Find<PaintingSticker>();
    EXPECT_EQ(placed->rect()->anchoredPosition(), Vec2(50, 20));
    EXPECT_EQ(DragTo(Vec2(-60, 10)), 2u) << "each drag makes one";
}

TEST_F(PaintingStickerDrop, AStickerKeyWithoutANumberLogsAndHidesItsButton) {
    expectErrors = true;
    auto& other = GameObject::CreateRect("Other").Add<PaintingMenuDraggableStickerButton>();
    // The second part is "x", which parses to -1. The button reports the key and hides itself, so
    // the other arguments can stay empty.
    other.Initalise({}, {}, {}, {}, "reward_x_1");
    EXPECT_FALSE(other.gameObject().activeSelf());
    bool logged = false;
    for (const auto& line : Log::TakeErrors()) logged |= line.find("reward_x_1") != std::string::npos;
    EXPECT_TRUE(logged);
}

/// A sticker made from a favourite thing's key or from a friend's sticker record, on paper, with a pack that holds
/// the picture of one favourite thing.
class PaintingStickerByKey : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        // 20 by 10 pixels at four bytes each, 800 bytes in all; the uneven sides let a test tell
        // width from height.
        const std::vector<uint8_t> pixels(20 * 10 * 4, 255);
        const auto png = m_folder.path() / "kite.png";
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(WritePng(png.string(), 20, 10, pixels));
        std::ifstream in(png, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The entry is a text header line followed directly by the PNG bytes, stored under the
        // address that PictureAddress gives for "kite", so a lookup by key finds it.
        Pack::Write(
            m_folder.path() / "test.pack",
            {{PaintingSticker::PictureAddress("kite"), "sprite", "sprite 100 0.5 0.5 0 0 0 0 0\n" + bytes.str(), {}}});
        Content::Mount(std::make_shared<Pack>(m_folder.path() / "test.pack"), true);
        paper = &GameObject::CreateRect("Paper");
        paper->rect()->SetSizeDelta(Vec2(400, 300));
    }
    void TearDown() override {
        // Mounted content is shared by the whole process, so it has to be taken down or the next
        // test would still see this pack.
        Content::Unmount();
        WorldFixture::TearDown();
    }
    // Gives a sticker with an empty Image and leaves Initalise to the test, which chooses between
    // a key and a record.
    Ref<PaintingSticker> Make() {
        auto& item = GameObject::CreateRect("Sticker", *paper);
        item.Add<Image>();
        return item.Add<PaintingSticker>();
    }

    TempFolder m_folder;
    GameObject* paper = nullptr;
};

TEST_F(PaintingStickerByKey, AFavouriteThingShowsItsPictureOnceItIsIn) {
    EXPECT_EQ(PaintingSticker::PictureAddress("kite"),
              "Assets/_App/Textures/Favourite Things/Outline/fav_outline_kite.png");
    const auto sticker = Make();
    sticker->Initalise("kite", paper->rect());
    EXPECT_EQ(sticker->reference(), "kite");
    EXPECT_EQ(sticker->transform().localScale(), Vec3(0)) << "out of sight until its picture is in";
    EXPECT_TRUE(sticker->interactive()) << "in the stickers' mode at once";
    Step(1);
    const auto image = sticker->Get<Image>();
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->address(), PaintingSticker::PictureAddress("kite"));
    EXPECT_FLOAT_EQ(sticker->transform().localScale().x, 0.5f);
    EXPECT_LT(glm::distance(sticker->rect()->sizeDelta(), Vec2(20, 10)), 1e-3f) << "a finger takes it by its picture";

    // A key with no picture stays out of sight, and a sticker thrown away before its picture lets go of the load.
    expectErrors = true;
    const auto missing = Make();
    missing->Initalise("nothing", paper->rect());
    const auto early = Make();
    early->Initalise("kite", paper->rect());
    // Nothing has stepped since Initalise, so the load can still be under way when the sticker
    // goes; the Step below is where a late result would reach it.
    DestroyNow(early->gameObject());
    Step(1);
    EXPECT_EQ(missing->transform().localScale(), Vec3(0));
    EXPECT_FALSE(missing->Get<Image>()->sprite);
}

TEST_F(PaintingStickerByKey, AFriendsStickerRecordKeepsTheFriendAndTheTemplatesOwnPicture) {
    const auto sticker = Make();
    const auto own = Sprite::Create(Texture::Create(30, 40), Rect{Vec2(0), Vec2(30, 40)});
    // Set before Initalise, as a template would bring it. The mounted pack holds only the kite, so
    // this picture has to stay.
    sticker->Get<Image>()->sprite = own;
    CharacterRewardItem item;
    Fields::Fill(item, Data::ParseYaml("{m_key: reward_7_0, m_tallycube: '7'}", "item.yaml"));
    sticker->Initalise(item, paper->rect());
    EXPECT_EQ(sticker->reference(), "7");
    Step(1);
    EXPECT_EQ(sticker->Get<Image>()->sprite, own);
    EXPECT_FLOAT_EQ(sticker->transform().localScale().x, 0.5f);
    EXPECT_LT(glm::distance(sticker->rect()->sizeDelta(), Vec2(30, 40)), 1e-3f);
}

TEST_F(PaintingStickerDrop, TheStickersMenuTakesTheWidthOfTheColumnsItIsGiven) {
    expectErrors = true;  // a menu without a button template
    auto source = std::make_shared<Template>();
    // The starting width of 300 and hiding place of -400 both differ from the expected results, so
    // the assertions below see real changes.
    source->data = Data::ParseYaml(R"(
name: Menu
rect: {size: [300, 500]}
components: {PaintingSubMenuStickers: {m_contentContainer: Content, m_hidePos: -400}}
children: [{name: Content, rect: {}, components: {GridLayoutGroup: {cellSize: [100, 100], spacing: [10, 10]}}}]
)",
                                   "menu.template.yaml");
    const auto made = Instantiate(source);
    Step();
    const auto menu = made->Get<PaintingSubMenuStickers>();
    for (int i = 0; i < 5; ++i) GameObject::CreateRect("Sticker", *made->Find("Content"));
    // The resize is a routine that runs over several frames. It has done nothing after 0.1 s and
    // is finished by 0.35 s.
    menu->Start(menu->ResizeContentGrid(3));
    Step(0.1f);
    EXPECT_EQ(menu->rect()->sizeDelta().x, 300) << "not before the grid is laid out";
    Step(0.25f);
    // Three cells of 100 and two gaps of 10 make 320. The five stickers fill two rows, and their
    // number does not enter into it.
    EXPECT_FLOAT_EQ(menu->rect()->sizeDelta().x, 320);
    EXPECT_FLOAT_EQ(menu->m_hidePos, -330);
    EXPECT_FLOAT_EQ(menu->rect()->anchoredPosition().x, -330);
    EXPECT_EQ(made->Find("Content")->Get<GridLayoutGroup>()->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
}

/// The outlines menu's buttons with the baked pack: every friend at one cube size on its button, the whole outline
/// for the finger and the paper.
class PaintingOutlineButtons : public WorldFixture {};

TEST_F(PaintingOutlineButtons, EachShowsItsFriendsPortraitAndKeepsTheWholeOutlineToLayDown) {
    RegisterTypes();
    if (!std::filesystem::exists(PackFile())) GTEST_SKIP() << "no baked pack at " << PackFile();
    Content::Mount(std::make_shared<Pack>(PackFile()), true);
    // Zero means no portrait has been seen yet; the first friend sets the size that the later ones
    // are held to.
    Vec2 shown{0};
    for (const int number : {1, 7, 64}) {
        SCOPED_TRACE(number);
        auto& made = GameObject::CreateRect("Button");
        auto& button = made.Add<PaintingMenuDraggableOutlineButton>();
        button.m_activeIcon = GameObject::CreateRect("Icon", made).Add<Image>();
        button.m_maskIcon = GameObject::CreateRect("Mask", made).Add<Image>();
        button.Initalise({}, {}, {}, {},
                         Content::LoadNow<CharacterGameAsset>(fmt::format("characters/game/character_{:03}", number)));
        // The asset itself loads at once, but its pictures arrive over frames. The wait ends when
        // both are in, or after 40 steps of 0.05 s, two seconds of world time.
        for (int frame = 0; frame < 40 && !(button.mainSprite() && button.m_maskIcon->sprite); ++frame) Step(0.05f);
        ASSERT_TRUE(button.mainSprite());
        ASSERT_TRUE(button.m_activeIcon->sprite);
        EXPECT_NE(button.m_activeIcon->sprite, button.mainSprite()) << "the drawer shows the portrait";
        if (shown == Vec2(0)) shown = button.m_activeIcon->sprite->size();
        EXPECT_EQ(button.m_activeIcon->sprite->size(), shown) << "one size for every friend";
        DestroyNow(made);
    }
    Content::Unmount();
}

}  // namespace
