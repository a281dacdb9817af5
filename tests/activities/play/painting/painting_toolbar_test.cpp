/*
 * Works the studio's toolbar by clicking its buttons and looking at what reaches the brush, the
 * menus, the popovers and the hint hand. A click passes from a button to the main menu, which
 * opens or closes sub menus, and these give the brush its tool or paint. The save tests point the
 * activity at albums that cannot be written and read the reason from the error log, which they
 * empty first because it collects across calls. Smaller fixtures cover brush textures and the
 * scroll arrows.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "activities/play/painting/painting_activity.h"
#include "activities/play/painting/painting_brush_configuration.h"
#include "activities/play/painting/painting_brush_controller.h"
#include "activities/play/painting/painting_main_menu.h"
#include "activities/play/painting/painting_menu_button.h"
#include "activities/play/painting/painting_sub_menu.h"
#include "activities/play/painting/painting_toolbar_parts.h"
#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace fs = std::filesystem;

namespace {

// The rect covers the whole texture, so the sprite measures exactly side by side pixels.
Shared<Sprite> Square(int side) {
    return Sprite::Create(Texture::Create(side, side), Rect{Vec2(0), Vec2(float(side))});
}

class PaintingBrushTool : public WorldFixture {
protected:
    PaintingBrushConfiguration& Tool(BrushTextureStyles style, int textures) {
        auto& tool = GameObject::Create("Tool").Add<PaintingBrushConfiguration>();
        tool.androidBrushTextureStyle = style;
        for (int i = 0; i < textures; ++i) tool.androidBrushTextures.push_back(Square(8));
        // Prepare comes after the style and textures are set because it already draws on them: in
        // a sequential set it takes texture 0.
        tool.Prepare();
        return tool;
    }
};

TEST_F(PaintingBrushTool, SequentialAndRandomSetsLeaveOutTheirLastTexture) {
    auto& sequential = Tool(BrushTextureStyles::Sequential, 4);
    std::vector<int> picked;
    // Four textures leave indices 0 to 2 in play, so the sequence wraps after 2 and never gives 3.
    for (int i = 0; i < 6; ++i) picked.push_back(sequential.NextTextureIndex());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 0, 1, 2, 0}));  // waking took texture 0 already

    auto& random = Tool(BrushTextureStyles::Random, 4);
    // If index 3 could come up at even odds, 200 draws would miss it with a chance of 0.75 to the
    // power 200, practically none.
    for (int i = 0; i < 200; ++i) EXPECT_LT(random.NextTextureIndex(), 3);
    // A set of one is the exception: leaving out its last texture would leave nothing to paint
    // with.
    auto& single = Tool(BrushTextureStyles::Sequential, 1);
    EXPECT_EQ(single.NextTextureIndex(), 0);
    EXPECT_EQ(single.NextTextureIndex(), 0);
}

TEST_F(PaintingBrushTool, ItsStampIsSizedToTheCanvasSoThatPaintLandsUnderTheFinger) {
    auto& tool = GameObject::Create("Tool").Add<PaintingBrushConfiguration>();
    tool.brushSize = 0.1f;
    tool.m_canvasHeight = 576;
    tool.androidBrushTextures = {Square(128)};
    tool.Prepare();
    const auto configuration = tool.GetConfiguration({});
    // 0.1 of a canvas 576 high is 57.6, which comes out as 58. The 128 pixel texture is resized to
    // that, so the stamp's size follows the canvas and not the artwork.
    EXPECT_EQ(configuration.width, 58);
    EXPECT_EQ(configuration.height, 58);
    ASSERT_TRUE(configuration.bytes);
    EXPECT_EQ(configuration.bytes->size(), size_t(58) * 58 * 4);
}

// A toolbar with two brushes, two colours and the eraser, wired as the studio wires them.
class PaintingToolbar : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        auto& root = GameObject::Create("Studio");
        activity = &GameObject::Create("Activity", root).Add<PaintingActivity>();
        // A path that does not exist; the tests that save set their own album first.
        activity->m_album = "/nonexistent";
        brush = &GameObject::Create("Brush", root).Add<PaintingBrushController>();
        auto& toolsMenu = GameObject::CreateRect("Tools", root);
        auto& coloursMenu = GameObject::CreateRect("Colours", root);
        auto& toolContent = GameObject::Create("Content", toolsMenu);
        auto& swatchContent = GameObject::Create("Content", coloursMenu);
        // The button and its configuration sit on one object, and the three lists grow together,
        // so index i means the same tool in tools and configurations.
        for (int i = 0; i < 2; ++i) {
            auto& tool = GameObject::Create("Tool", toolContent);
            tools.push_back(&tool.Add<PaintingMenuButton>());
            configurations.push_back(&tool.Add<PaintingBrushConfiguration>());
            swatches.push_back(&GameObject::Create("Swatch", swatchContent).Add<PaintingPaint>());
        }
        auto& toolbar = GameObject::Create("Toolbar", root);
        auto button = [&](const char* name) { return &GameObject::Create(name, toolbar).Add<PaintingMenuButton>(); };
        toolsButton = button("ToolsButton");
        coloursButton = button("ColoursButton");
        eraser = button("Eraser");
        // The eraser carries a brush configuration of its own, so for the brush erasing is just
        // another tool.
        eraserConfiguration = &eraser->gameObject().Add<PaintingBrushConfiguration>();

        // Wired while switched off, as a scene is built before anything wakes.
        root.SetActive(false);
        auto& toolsSub = toolsMenu.Add<PaintingSubMenuTools>();
        toolsSub.m_contentContainer = toolContent;
        toolsSub.m_paintingBrushController = brush;
        toolsSub.m_eraser = eraser;
        toolsSub.m_tools = {tools[0], tools[1]};
        auto& coloursSub = coloursMenu.Add<PaintingSubMenuPaint>();
        coloursSub.m_contentContainer = swatchContent;
        coloursSub.m_swatchContainer = swatchContent;
        coloursSub.m_paintingBrushController = brush;
        menu = &toolbar.Add<PaintingMainMenu>();
        menu->m_paintingActivity = activity;
        menu->m_toolsButton = toolsButton;
        menu->m_coloursButton = coloursButton;
        menu->m_eraserButton = eraser;
        menu->m_subMenuTools = toolsSub;
        menu->m_subMenuColours = coloursSub;
        activity->m_paintingMainMenu = menu;
        colours = &coloursSub;
        // This wakes the menus, which pick the first tool and colour without a click, so the
        // references above have to be in place by now.
        root.SetActive(true);
        Step();
    }
    // Calls the handler directly, with no hit testing. Swatches go through it too, since a
    // PaintingPaint is also a PaintingMenuButton.
    static void Click(PaintingMenuButton* button) { button->OnPointerClick(PointerEvent{}); }

    // The world owns these objects; the pointers are only borrowed for the length of a test.
    PaintingActivity* activity = nullptr;
    PaintingBrushController* brush = nullptr;
    PaintingMainMenu* menu = nullptr;
    PaintingSubMenu* colours = nullptr;
    std::vector<PaintingMenuButton*> tools;
    std::vector<PaintingBrushConfiguration*> configurations;
    std::vector<PaintingPaint*> swatches;
    PaintingMenuButton *toolsButton = nullptr, *coloursButton = nullptr, *eraser = nullptr;
    PaintingBrushConfiguration* eraserConfiguration = nullptr;
};

TEST_F(PaintingToolbar, TheBrushStartsWithTheFirstToolAndTheFirstColour) {
    EXPECT_EQ(brush->configurationProvider(), configurations[0]);
    EXPECT_EQ(brush->paint().get(), swatches[0]);
    EXPECT_TRUE(toolsButton->selected());
}

TEST_F(PaintingToolbar, TheEraserThenAColourGivesBackTheLastToolWithTheNewPaint) {
    // The second tool is chosen on purpose: if the eraser gave back the starting tool instead of
    // the last one used, the first configuration would show up below.
    Click(tools[1]);
    EXPECT_EQ(brush->configurationProvider(), configurations[1]);
    Click(eraser);
    EXPECT_EQ(brush->configurationProvider(), eraserConfiguration);
    EXPECT_TRUE(menu->eraserSelected());
    Click(coloursButton);
    EXPECT_TRUE(colours->IsOpen());
    // The tool is back as soon as the colours open, before a swatch is picked.
    EXPECT_EQ(brush->configurationProvider(), configurations[1]);
    Click(swatches[1]);
    EXPECT_EQ(brush->paint().get(), swatches[1]);
    EXPECT_FALSE(swatches[0]->selected());
    EXPECT_FALSE(colours->IsOpen());
}

TEST_F(PaintingToolbar, TheColoursButtonClosesItsOwnMenuAndGoesBackToTheTools) {
    Click(coloursButton);
    ASSERT_TRUE(colours->IsOpen());
    EXPECT_EQ(menu->currentButton().get(), coloursButton);
    // The same button works as a toggle. Closing hands the selection back to the tools button
    // instead of leaving none selected.
    Click(coloursButton);
    EXPECT_FALSE(colours->IsOpen());
    EXPECT_EQ(menu->currentButton().get(), toolsButton);
    EXPECT_FALSE(coloursButton->selected());
    EXPECT_EQ(activity->state(), PaintingActivityStates::Painting);
}

TEST_F(PaintingToolbar, ARefusedAlbumShowsNoSuccess) {
    auto& saved = GameObject::Create("Saved").Add<PaintingPopover>();
    auto& refused = GameObject::Create("Refused").Add<PaintingPopover>();
    // Both popovers start hidden, so an active one later can only have been shown by the save.
    saved.Hide();
    refused.Hide();
    activity->m_saveSuccessPopover = saved;
    activity->m_saveErrorPopover = refused;
    TempFolder temp;
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // first save.
    std::ofstream(temp.path() / "file") << "not a folder";
    // A file where the album, or a folder on the way to it, should be: the error line says which.
    for (const fs::path& album : {temp.path() / "file" / "album", temp.path() / "file"}) {
        activity->m_album = album;
        // Empties the log so that the count of one below belongs to this save alone.
        Log::TakeErrors();
        activity->HandleSaveImage();
        Step();
        EXPECT_TRUE(refused.gameObject().activeSelf()) << album;
        EXPECT_FALSE(saved.gameObject().activeSelf());
        const auto errors = Log::TakeErrors();
        ASSERT_EQ(errors.size(), 1u) << album;
        EXPECT_NE(errors[0].find((temp.path() / "file").string() + " is a file, not a folder"), std::string::npos)
            << errors[0];
        // Clears the popover again, otherwise the second album would pass on what the first one
        // left showing.
        activity->HidePopovers();
    }
}

// A Pictures folder that is a link to nothing, or an album name the disk refuses: asking could not help, and the save
// ends in the error popover, which its button closes, instead of the same question after every OK.
TEST_F(PaintingToolbar, APermissionRequestThatDoesNotHelpEndsInTheErrorPopover) {
    auto popover = [](const char* name) {
        auto& made = GameObject::Create(name).Add<PaintingPopover>();
        made.Hide();
        return &made;
    };
    PaintingPopover *ask = popover("Authorise"), *refused = popover("Refused"), *saved = popover("Saved");
    activity->m_saveAuthorisePopover = ask;
    activity->m_saveErrorPopover = refused;
    activity->m_saveSuccessPopover = saved;
    TempFolder temp;
    // A link may point at a target that does not exist. The name is then taken, yet no folder can
    // be made through it.
    fs::create_symlink(temp.path() / "nowhere", temp.path() / "Pictures");
    // The second album has a folder name of 300 characters, more than the 255 bytes that common
    // file systems allow.
    for (const fs::path& album :
         {temp.path() / "Pictures" / "Tallycubes" / "rudoverizav", temp.path() / std::string(300, 'n') / "album"}) {
        activity->m_album = album;
        Log::TakeErrors();
        activity->HandleSaveImage();
        // Unlike a file in the way, a missing folder first leads to the question, as permission
        // might be all that is lacking.
        ASSERT_TRUE(ask->gameObject().activeSelf()) << album;
        // Stands for the OK button. The folder still cannot be made, so this must close the
        // question and end in the error popover rather than ask again.
        activity->HandleSavePermissionRequest();
        Step();
        EXPECT_FALSE(ask->gameObject().activeSelf()) << album;
        EXPECT_TRUE(refused->gameObject().activeSelf()) << album;
        EXPECT_FALSE(saved->gameObject().activeSelf());
        const auto errors = Log::TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("cannot be made"), std::string::npos) << errors[0];
        activity->HidePopovers();
        EXPECT_FALSE(refused->gameObject().activeSelf());
    }
}

TEST_F(PaintingToolbar, AFailedSaveIsAnErrorLineWithItsReason) {
    TempFolder temp;
    activity->m_album = temp.path() / "gone";
    Log::TakeErrors();
    // Called directly, this goes past the album check in HandleSaveImage, so the missing folder is
    // only found when the file is written.
    activity->SaveImageToCameraRoll(Texture::Create(4, 4));
    // The album is written off the main thread, in the clock's time rather than the game's.
    for (int frame = 0; frame < 5000 && activity->saving(); ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Step();
    }
    const auto errors = Log::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The middle of the file name is not fixed here, so the start of the path and its ending are
    // looked for separately.
    EXPECT_NE(errors[0].find("Save Image Complete: False, " + (temp.path() / "gone" / "painting_").string()),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[0].find("_.png: No such file or directory"), std::string::npos) << errors[0];
}

TEST_F(PaintingToolbar, AButtonsHintShowsOnItsTargetThreeSecondsAfterItsFirstSelectionOnly) {
    auto& hand = GameObject::Create("Hand").Add<Hub::HelpController>();
    auto& target = GameObject::Create("FirstSwatch");
    // Away from the origin, so the hand's position below proves that it moved to the target.
    target.transform().SetPosition(Vec3(3, 2, 0));
    coloursButton->m_helpController = hand;
    coloursButton->m_helpTarget = target;
    Click(coloursButton);
    // 2.9 s falls just short of the delay and the next 0.2 s carries it past three, which pins the
    // delay between 2.9 and 3.1 s.
    Step(2.9f);
    EXPECT_EQ(hand.state(), Hub::HelpController::HelpState::Waiting);
    Step(0.2f);
    EXPECT_EQ(hand.state(), Hub::HelpController::HelpState::Animating);
    EXPECT_TRUE(coloursButton->visited());
    EXPECT_EQ(hand.transform().position(), Vec3(3, 2, 0));

    // Closing its menu puts the hint away; choosing the button again only starts the hand's wait again.
    Click(coloursButton);
    EXPECT_EQ(hand.state(), Hub::HelpController::HelpState::None);
    Click(coloursButton);
    // Longer than the three seconds that brought the hint the first time; the button now counts as
    // visited, so the hand only waits.
    Step(3.5f);
    EXPECT_EQ(hand.state(), Hub::HelpController::HelpState::Waiting);
}

TEST_F(PaintingToolbar, LeavingAButtonBeforeItsHintCancelsTheHint) {
    auto& hand = GameObject::Create("Hand").Add<Hub::HelpController>();
    eraser->m_helpController = hand;
    Click(eraser);
    Step(1);
    Click(toolsButton);
    // Four seconds have passed since the eraser was chosen, so a hint that had not been cancelled
    // would be showing by now.
    Step(3);
    EXPECT_NE(hand.state(), Hub::HelpController::HelpState::Animating);
    // A button counts as visited only once its hint has been shown, so leaving early keeps the
    // hint for the next time.
    EXPECT_FALSE(eraser->visited());
}

TEST_F(PaintingToolbar, ThePaintIndicatorShowsTheColourOrTheRainbowIcon) {
    auto& indicator = GameObject::Create("Indicator");
    auto& image = GameObject::Create("Blob", indicator).Add<Image>();
    auto& icon = GameObject::Create("Rainbow", indicator).Add<Image>();
    auto& updater = indicator.Add<PaintingColorUpdater>();
    updater.m_image = image;
    updater.m_rainbowIcon = icon;
    auto& rainbow = GameObject::Create("RainbowSwatch").Add<PaintingPaintRainbow>();
    swatches[1]->SetColor(Color(0.2f, 0.4f, 0.6f, 1));

    // The updater is never called directly; it hears of the new paint through the broadcast.
    PaintingEvents::PaintChange(Ref<PaintingPaint>(&rainbow));
    EXPECT_TRUE(updater.isRainbowPaint());
    EXPECT_TRUE(icon.gameObject().activeSelf());
    PaintingEvents::PaintChange(Ref<PaintingPaint>(swatches[1]));
    EXPECT_FALSE(icon.gameObject().activeSelf());
    EXPECT_EQ(image.color(), Color(0.2f, 0.4f, 0.6f, 1));

    // Without an icon the image itself walks round the rainbow.
    updater.m_rainbowIcon = {};
    PaintingEvents::PaintChange(Ref<PaintingPaint>(&rainbow));
    // Taken right after the change, so the difference half a second later comes from the passing
    // of time and not from the event.
    const Color first = image.color();
    Step(0.5f);
    EXPECT_NE(image.color(), first);
}

class PaintingScrollArrow : public WorldFixture {};

TEST_F(PaintingScrollArrow, EachTapMovesAThirdOfAContentThreeViewsWideAndStopsAtTheEnds) {
    auto& view = GameObject::CreateRect("View");
    view.rect()->SetSizeDelta(Vec2(300, 200));
    auto& content = GameObject::CreateRect("Content", view);
    // The padding of 20 on each side is taken off first, leaving 900, three views of 300. One tap
    // therefore moves a third of the scroll range.
    content.rect()->SetSizeDelta(Vec2(900 + 40, 200));
    auto& scroll = view.Add<ScrollRect>();
    scroll.SetContent(content.rect(), true, false);
    auto& right = GameObject::CreateRect("Right").Add<PaintingScrollViewButton>();
    right.m_scrollRect = scroll;
    right.m_direction = PaintingScrollViewButton::ScrollDirection::Right;
    right.m_padding.left = right.m_padding.right = 20;
    auto& left = GameObject::CreateRect("Left").Add<PaintingScrollViewButton>();
    left.m_scrollRect = scroll;
    left.m_direction = PaintingScrollViewButton::ScrollDirection::Left;
    left.m_padding = right.m_padding;
    Step();
    // Set after a frame has laid the view out, so that the taps start from the left end.
    scroll.SetNormalizedPosition(Vec2(0));

    // The fourth tap starts at the right end and has to stay at 1.
    const float expected[] = {1.0f / 3, 2.0f / 3, 1, 1};
    for (float at : expected) {
        right.OnPointerClick(PointerEvent{});
        // A little more than the second that the movement takes, so each tap starts from rest.
        Step(1.1f);
        EXPECT_NEAR(scroll.normalizedPosition().x, at, 0.01f);
    }
    left.OnPointerClick(PointerEvent{});
    Step(0.25f);
    EXPECT_GT(scroll.normalizedPosition().x, 2.0f / 3);  // eases out over the second
    Step(1);
    EXPECT_NEAR(scroll.normalizedPosition().x, 2.0f / 3, 0.01f);
    // From two thirds, two taps reach the left end and the third has to stay there.
    for (int i = 0; i < 3; ++i) {
        left.OnPointerClick(PointerEvent{});
        Step(1.1f);
    }
    EXPECT_NEAR(scroll.normalizedPosition().x, 0, 0.01f);
}

TEST_F(PaintingToolbar, TheSavePromptsTakeTheirWordsFromTheCopy) {
    auto& holder = GameObject::Create("Studio2");
    // Switched off while it is wired, because the words are copied into the texts on waking.
    holder.SetActive(false);
    auto& studio = holder.Add<PaintingActivity>();
    studio.m_album = "/nonexistent";
    auto copy = std::make_shared<PaintingActivityCopy>();
    // A marker that would show up if the iOS wording were chosen. The other lines are left at the
    // copy's defaults.
    copy->m_saveErrorBodyIOS = "not this one";
    studio.m_copyObject = copy;
    auto text = [&](const char* name) { return &GameObject::Create(name, holder).Add<Text>(); };
    Text *title = text("Title"), *body = text("Body"), *error = text("Error"), *saved = text("Saved");
    studio.m_saveAuthoriseTitleText = title;
    studio.m_saveAuthoriseBodyText = body;
    studio.m_saveErrorBodyText = error;
    studio.m_saveSuccessTitleText = saved;
    holder.SetActive(true);
    EXPECT_EQ(title->text, "Parents!");
    EXPECT_EQ(body->text, "To be able to save artwork to your device we need your permission to do so.");
    EXPECT_EQ(error->text, copy->m_saveErrorBodyAndroid);
    EXPECT_EQ(saved->text, "Artwork saved!");
    // The fixture's own activity woke first, so the shared instance passes to whichever woke last.
    EXPECT_EQ(PaintingActivity::inst.get(), &studio);
}

}  // namespace
