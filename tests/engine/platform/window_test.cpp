/*
 * Resizes a real window and checks that the screen size, the drawn picture and a canvas follow,
 * then checks that a quit event marks the window as asked to close.
 */
#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/scene/screen.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "support/render_fixture.h"

namespace {

class WindowTest : public RenderFixture {};

TEST_F(WindowTest, ReportsItsSizeAndItsCloseRequest) {
    Resize({640, 480});
    EXPECT_EQ(Screen::size(), Vec2(640, 480));
    EXPECT_EQ(Draw().width, 640);
    // Screen canvases follow the new size before anything is drawn.
    auto& canvas = GameObject::CreateRect("Canvas");
    canvas.Add<Canvas>();
    Resize({1280, 720});
    EXPECT_EQ(canvas.rect()->size(), Vec2(1280, 720));
    EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->scaleFactor(), 1);
    EXPECT_FALSE(s_window->closeRequested());
    // The event is built by hand and given straight to the window, so the test does not depend on
    // the SDL event queue.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    s_window->HandleEvent(quit);
    EXPECT_TRUE(s_window->closeRequested());
}

}  // namespace
