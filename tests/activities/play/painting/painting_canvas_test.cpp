#include <gtest/gtest.h>

#include "activities/play/painting/painting_canvas_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/screen.h"
#include "support/world_fixture.h"

namespace {

using PaintingCanvas = WorldFixture;

TEST_F(PaintingCanvas, AWakingCanvasAsksForSixtyFramesASecondOverTheMenusThirty) {
    Screen::wishes().targetFrameRate = 30;  // as the menus have it
    GameObject::Create("Canvas").Add<PaintingCanvasRenderer>();
    EXPECT_EQ(Screen::wishes().targetFrameRate, 60);
}

// The studio's pace is its own: once the canvas is gone, or switched off, the menus run at theirs again rather
// than drawing twice as often as they need for as long as the game runs.
TEST_F(PaintingCanvas, TheMenusPaceComesBackWhenTheCanvasGoesOrIsSwitchedOff) {
    Screen::wishes().targetFrameRate = 30;
    const Ref<GameObject> paper = &GameObject::Create("Canvas");
    const Ref<PaintingCanvasRenderer> canvas = &paper->Add<PaintingCanvasRenderer>();
    canvas->SetEnabled(false);
    EXPECT_EQ(Screen::wishes().targetFrameRate, 30);
    canvas->SetEnabled(true);
    EXPECT_EQ(Screen::wishes().targetFrameRate, 60);
    paper->SetActive(false);
    EXPECT_EQ(Screen::wishes().targetFrameRate, 30);
    paper->SetActive(true);
    EXPECT_EQ(Screen::wishes().targetFrameRate, 60);
    Destroy(*paper);
    Step();
    EXPECT_FALSE(paper);
    EXPECT_EQ(Screen::wishes().targetFrameRate, 30);
}

}  // namespace
