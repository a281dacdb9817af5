#include <gtest/gtest.h>

#include "activities/play/painting/painting_canvas_renderer.h"
#include "engine/scene/screen.h"
#include "support/world_fixture.h"

namespace {

using PaintingCanvas = WorldFixture;

TEST_F(PaintingCanvas, AWakingCanvasAsksForSixtyFramesASecondOverTheMenusThirty) {
    Screen::wishes().targetFrameRate = 30;  // as the menus have it
    GameObject::Create("Canvas").Add<PaintingCanvasRenderer>();
    EXPECT_EQ(Screen::wishes().targetFrameRate, 60);
}

}  // namespace
