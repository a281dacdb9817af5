#include <gtest/gtest.h>

#include <fstream>

#include "activities/play/painting/painting_activity.h"
#include "activities/play/painting/painting_brush_configuration.h"
#include "activities/play/painting/painting_brush_controller.h"
#include "activities/play/painting/painting_main_menu.h"
#include "activities/play/painting/painting_menu_button.h"
#include "activities/play/painting/painting_sub_menu.h"
#include "engine/scene/game_object.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace {

Shared<Sprite> Square(int side) {
    return Sprite::Create(Texture::Create(side, side), Rect{Vec2(0), Vec2(float(side))});
}

class PaintingBrushTool : public WorldFixture {
protected:
    PaintingBrushConfiguration& Tool(BrushTextureStyles style, int textures) {
        auto& tool = GameObject::Create("Tool").Add<PaintingBrushConfiguration>();
        tool.androidBrushTextureStyle = style;
        for (int i = 0; i < textures; ++i) tool.androidBrushTextures.push_back(Square(8));
        tool.Prepare();
        return tool;
    }
};

TEST_F(PaintingBrushTool, SequentialAndRandomSetsLeaveOutTheirLastTexture) {
    auto& sequential = Tool(BrushTextureStyles::Sequential, 4);
    std::vector<int> picked;
    for (int i = 0; i < 6; ++i) picked.push_back(sequential.NextTextureIndex());
    EXPECT_EQ(picked, (std::vector<int>{1, 2, 0, 1, 2, 0}));  // waking took texture 0 already

    auto& random = Tool(BrushTextureStyles::Random, 4);
    for (int i = 0; i < 200; ++i) EXPECT_LT(random.NextTextureIndex(), 3);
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
        activity->m_album = "/nonexistent";
        brush = &GameObject::Create("Brush", root).Add<PaintingBrushController>();
        auto& toolsMenu = GameObject::CreateRect("Tools", root);
        auto& coloursMenu = GameObject::CreateRect("Colours", root);
        auto& toolContent = GameObject::Create("Content", toolsMenu);
        auto& swatchContent = GameObject::Create("Content", coloursMenu);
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
        root.SetActive(true);
        Step();
    }
    static void Click(PaintingMenuButton* button) { button->OnPointerClick(PointerEvent{}); }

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
    Click(tools[1]);
    EXPECT_EQ(brush->configurationProvider(), configurations[1]);
    Click(eraser);
    EXPECT_EQ(brush->configurationProvider(), eraserConfiguration);
    EXPECT_TRUE(menu->eraserSelected());
    Click(coloursButton);
    EXPECT_TRUE(colours->IsOpen());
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
    Click(coloursButton);
    EXPECT_FALSE(colours->IsOpen());
    EXPECT_EQ(menu->currentButton().get(), toolsButton);
    EXPECT_FALSE(coloursButton->selected());
    EXPECT_EQ(activity->state(), PaintingActivityStates::Painting);
}

TEST_F(PaintingToolbar, ARefusedAlbumShowsNoSuccess) {
    auto& saved = GameObject::Create("Saved").Add<PaintingPopover>();
    auto& refused = GameObject::Create("Refused").Add<PaintingPopover>();
    saved.Hide();
    refused.Hide();
    activity->m_saveSuccessPopover = saved;
    activity->m_saveErrorPopover = refused;
    TempFolder temp;
    std::ofstream(temp.path() / "file") << "not a folder";
    activity->m_album = temp.path() / "file" / "album";
    activity->HandleSaveImage();
    Step();
    EXPECT_TRUE(refused.gameObject().activeSelf());
    EXPECT_FALSE(saved.gameObject().activeSelf());
}

}  // namespace
