#include <sys/resource.h>

#include <gtest/gtest.h>

#include "engine/content/scenes.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "playtest/playtest.h"
#include "support/paths.h"
#include "support/temp_folder.h"

namespace {

/// Pages the process has been handed by the system so far.
long PagesTaken() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

TEST(IdleMenu, DrawingTheSettledMenuTakesNoFreshPagesFromTheSystemFrameAfterFrame) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps and hands back memory in its own way";
#endif
    TempFolder folder;
    Options options;
    options.runtime.pack = PackFile();
    options.runtime.headless = true;
    options.runtime.seed = 7;
    options.runtime.dataDir = folder.path() / "data";
    options.runtime.size = {1280, 720};
    Playtest game(options);
    for (int second = 0; second < 30 && Scenes::activeName() != "hub_main_menu"; ++second) game.Handle("step 1");
    ASSERT_EQ(Scenes::activeName(), "hub_main_menu");
    game.Handle("step 5");
    // As the game runs on the clock: a frame drawn every thirtieth of a second, the play button pulsing, the title
    // swaying, the friends waving.
    const auto frame = [&] {
        game.Handle("step 0.033");
        Renderer::Draw();
        glFinish();
    };
    for (int i = 0; i < 10; ++i) frame();
    const long before = PagesTaken();
    constexpr int kFrames = 60;
    for (int i = 0; i < kFrames; ++i) frame();
    // Before the heap kept what the driver frees each frame, a frame took two megabytes of fresh pages, some 500.
    EXPECT_LT(PagesTaken() - before, kFrames * 10);
}

}  // namespace
