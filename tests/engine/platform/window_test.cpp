#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/scene/screen.h"
#include "support/render_fixture.h"

namespace {

class WindowTest : public RenderFixture {};

TEST_F(WindowTest, ReportsItsSizeAndItsCloseRequest) {
    Resize({640, 480});
    EXPECT_EQ(Screen::size(), Vec2(640, 480));
    EXPECT_EQ(Draw().width, 640);
    EXPECT_FALSE(s_window->closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    s_window->HandleEvent(quit);
    EXPECT_TRUE(s_window->closeRequested());
}

}  // namespace
