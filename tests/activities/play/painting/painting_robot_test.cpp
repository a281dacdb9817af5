#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_rect.h"
#include "support/robot.h"

namespace {

namespace fs = std::filesystem;

/// The painting studio, opened from the main menu on a fresh profile, in one shape of window.
class PaintingRobot : public ::testing::TestWithParam<Vec2i> {
protected:
    PaintingRobot()
        : child(fs::temp_directory_path() / ("tallycubes-painting-" + std::to_string(getpid())),
                Robot::Setup{.size = GetParam()}) {}
    void SetUp() override {
        ASSERT_TRUE(child.Until([] { return Robot::Scene() == "PaintingActivity"; }, 40, "Menu/Buttons/Painting"));
        child.Step(2);
        ASSERT_TRUE(child.Tap("Pictures/Panel/Close", true));
        child.Step(1);
    }
    /// Big enough for a small finger: 80 pixels at 720 high, more on a taller window.
    float FingerSide() const { return 80.0f * float(GetParam().y) / 720.0f; }

    Robot child;
};

TEST_P(PaintingRobot, TheDrawersScrollArrowsAreBigEnoughForASmallFingerAndMoveTheDrawer) {
    for (const char* drawer : {"Outlines", "Stickers"}) {
        SCOPED_TRACE(drawer);
        ASSERT_TRUE(child.Tap(std::string("Toolbar/") + drawer, true));
        child.Step(1);
        const std::string menu = std::string("SubMenu") + drawer;
        for (const char* arrow : {"/ArrowUp", "/ArrowDown"}) {
            const auto box = child.Find(menu + arrow, true);
            ASSERT_TRUE(box) << arrow;
            EXPECT_GE(std::min((*box)[2], (*box)[3]), FingerSide()) << arrow;
        }
        child.Shot(fmt::format("painting-{}-{}x{}", drawer, GetParam().x, GetParam().y));
    }
    // The outlines drawer holds more friends than it shows: a tap on its lower arrow takes it down.
    ASSERT_TRUE(child.Tap("Toolbar/Outlines", true));
    child.Step(1);
    Ref<ScrollRect> view;
    for (const auto& each : World::FindAll<ScrollRect>()) {
        const GameObject* menu = each->gameObject().parent();
        if (menu && menu->name == "SubMenuOutlines") view = each;
    }
    ASSERT_TRUE(view);
    const float top = view->normalizedPosition().y;

    ASSERT_TRUE(child.Tap("SubMenuOutlines/ArrowDown", true));
    child.Step(1.5f);
    EXPECT_LT(view->normalizedPosition().y, top - 0.05f);
    EXPECT_TRUE(child.problems.empty()) << child.problems.front();
}

INSTANTIATE_TEST_SUITE_P(Windows, PaintingRobot,
                         ::testing::Values(Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2400, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
