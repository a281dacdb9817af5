#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <fmt/format.h>

#include "activities/play/painting/painting_sticker.h"
#include "core/outline/outline_image.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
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

float Lightness(Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

// An outline laid over paint to colour in covers it with its lines only: nowhere inside it, arms and legs included, is
// the paint under it any lighter than before it came.
TEST_P(PaintingRobot, AnOutlineOverThePaintCoversItWithItsLinesOnly) {
    ASSERT_TRUE(child.Tap("Toolbar/Colours", true));
    child.Step(1);
    ASSERT_TRUE(child.Tap("SubMenuColours/Content/Swatch12", true));  // a mid blue, lighter than the lines
    child.Step(1);
    const auto paper = child.Find("Area/Paper/Canvas", true);
    ASSERT_TRUE(paper);
    const auto [left, top, wide, high] = *paper;
    for (float y = top + high * 0.15f; y < top + high * 0.85f; y += high * 0.03f) {
        child.Drag({left + wide * 0.25f, y}, {left + wide * 0.75f, y}, 16);
    }
    child.Step(1);
    Renderer::Draw();
    const Renderer::Frame before = Renderer::ReadPixels();

    ASSERT_TRUE(child.Tap("Toolbar/Outlines", true));
    child.Step(1);
    const auto button = child.Find("DraggableButton - 1", true);
    ASSERT_TRUE(button);
    child.Drag(Robot::Centre(*button), {left + wide / 2, top + high / 2}, 12);
    child.Step(1);
    // Back to the brushes, so that the outline's own frame fades away and its lines turn to ink.
    ASSERT_TRUE(child.Tap("Toolbar/Tools", true));
    child.Step(1);
    ASSERT_TRUE(child.Tap("Toolbar/Tools", true));
    child.Step(1);
    const auto outline = World::Find<PaintingOutline>();
    ASSERT_TRUE(outline && !outline->interactive());
    Renderer::Draw();
    const Renderer::Frame after = Renderer::ReadPixels();
    child.Shot(fmt::format("painting-outline-on-paint-{}x{}", GetParam().x, GetParam().y));

    const auto canvas = outline->gameObject().GetInParent<Canvas>();
    ASSERT_TRUE(canvas);
    const Bounds bounds = outline->rect()->worldBounds();
    const Vec2 a = canvas->WorldToScreen(bounds.min), b = canvas->WorldToScreen(bounds.max);
    int lighter = 0, darker = 0;
    for (int x = int(std::min(a.x, b.x)); x < int(std::max(a.x, b.x)); ++x) {
        for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y) {
            const int fromTop = after.height - 1 - y;
            const float change = Lightness(after.Pixel(x, fromTop)) - Lightness(before.Pixel(x, fromTop));
            lighter += change > 0.1f;
            darker += change < -0.1f;
        }
    }
    EXPECT_GT(darker, 500) << "the outline's lines are drawn";
    EXPECT_EQ(lighter, 0) << "pixels of paint turned paler under the outline";
}

// A quick finger is already well on its way when the frame after its touch looks at it: the paint still starts
// under the touch and runs on from there without a gap.
TEST_P(PaintingRobot, AStrokeThatSetsOffAtOnceStartsWhereTheFingerTouched) {
    const auto paper = child.Find("Area/Paper/Canvas", true);
    ASSERT_TRUE(paper);
    const auto [left, top, wide, high] = *paper;
    const float y = top + high / 2, stride = high / 8;
    const Vec2 start{left + wide * 0.3f, y};
    const auto at = [&](Vec2 pixel) { return std::to_string(int(pixel.x)) + " " + std::to_string(int(pixel.y)); };
    child.Say("down 1 " + at(start));
    for (int i = 1; i <= 3; ++i) {
        child.Say("move 1 " + at(start + Vec2(stride * float(i), 0)));
        child.Step(1.0f / 60);
    }
    child.Say("up 1");
    child.Step(1);
    Renderer::Draw();
    const Renderer::Frame frame = Renderer::ReadPixels();
    for (float along = 0; along <= stride * 3; along += stride / 4) {
        const Color c = frame.Pixel(int(start.x + along), int(y));
        EXPECT_LT(Lightness(c), 0.9f) << "no paint " << along << " pixels along the stroke";
    }
}

/// Where a UI object lies in the window, as pixels from the top left: its centre and its size.
struct OnWindow {
    Vec2 centre, size;
};
OnWindow Placed(const GameObject& object) {
    const auto canvas = object.GetInParent<Canvas>();
    if (!canvas || !object.rect()) return {};
    const Bounds bounds = object.rect()->worldBounds();
    const Vec2 a = canvas->WorldToScreen(bounds.min), b = canvas->WorldToScreen(bounds.max);
    const float high = float(Screen::size().y);
    return {{(a.x + b.x) / 2, high - (a.y + b.y) / 2}, glm::abs(b - a)};
}

// Nothing white reaches up from the toolbar's panel towards the back button, the room's window included.
TEST_P(PaintingRobot, TheToolbarStandsClearOfTheBackButton) {
    const auto back = child.Find("Screen/Back", true);
    const auto tools = child.Find("Toolbar/Tools", true);
    ASSERT_TRUE(back && tools);
    const float scale = float(GetParam().y) / 720.0f;
    const float backBottom = (*back)[1] + (*back)[3], panelTop = (*tools)[1] - 14 * scale;
    EXPECT_GE(panelTop - backBottom, 12 * scale) << "the toolbar's panel crowds the back button";
    Renderer::Draw();
    const Renderer::Frame frame = Renderer::ReadPixels();
    int white = 0;
    for (int y = int(backBottom + 4 * scale); y < int(panelTop - 2 * scale); ++y) {
        for (int x = int((*tools)[0]); x < int((*tools)[0] + (*tools)[2]); ++x) white += frame.Pixel(x, y).b > 0.95f;
    }
    EXPECT_EQ(white, 0) << "white between the back button and the toolbar";
}

// The copy of an outline that a finger drags out of the drawer stands where the outline will land: under the finger
// however quickly the finger set off, with its lines' edging leaving the paint showing.
TEST_P(PaintingRobot, ADraggedOutlineIsUnderTheFingerWhereItLandsAndLetsThePaintShow) {
    ASSERT_TRUE(child.Tap("Toolbar/Colours", true));
    child.Step(1);
    ASSERT_TRUE(child.Tap("SubMenuColours/Content/Swatch12", true));
    child.Step(1);
    const auto paper = child.Find("Area/Paper/Canvas", true);
    ASSERT_TRUE(paper);
    const auto [left, top, wide, high] = *paper;
    for (float y = top + high * 0.2f; y < top + high * 0.8f; y += high * 0.03f) {
        child.Drag({left + wide * 0.3f, y}, {left + wide * 0.7f, y}, 16);
    }
    child.Step(1);
    Renderer::Draw();
    const Renderer::Frame painted = Renderer::ReadPixels();
    ASSERT_TRUE(child.Tap("Toolbar/Outlines", true));
    child.Step(1);
    const auto button = child.Find("DraggableButton - 4", true);
    ASSERT_TRUE(button);
    const Vec2 from = Robot::Centre(*button), to{left + wide / 2, top + high / 2};
    const auto pixel = [](Vec2 at) { return std::to_string(int(at.x)) + " " + std::to_string(int(at.y)); };
    child.Say("down 1 " + pixel(from));
    child.Step(1.0f / 30);
    for (int i = 1; i <= 3; ++i) {
        child.Say("move 1 " + pixel(Lerp(from, to, float(i) / 3)));
        child.Step(1.0f / 30);
    }
    child.Step(0.6f);
    Ref<OutlineImage> dragged;
    for (const auto& each : World::FindAll<OutlineImage>()) {
        if (each->gameObject().activeInHierarchy()) dragged = each;
    }
    ASSERT_TRUE(dragged && dragged->image() && dragged->image()->sprite);
    const OnWindow copy = Placed(dragged->gameObject());
    const float near = 3 * float(GetParam().y) / 720;
    EXPECT_LT(glm::length(copy.centre - to), near) << "the copy is off the finger";
    Renderer::Draw();
    const Renderer::Frame held = Renderer::ReadPixels();
    child.Shot(fmt::format("painting-dragged-outline-{}x{}", GetParam().x, GetParam().y));
    int whitened = 0;
    for (int x = int(copy.centre.x - copy.size.x / 2); x < int(copy.centre.x + copy.size.x / 2); ++x) {
        for (int y = int(copy.centre.y - copy.size.y / 2); y < int(copy.centre.y + copy.size.y / 2); ++y) {
            const Color was = painted.Pixel(x, y), now = held.Pixel(x, y);
            whitened += was.b < 0.9f && now.r > 0.93f && now.g > 0.93f && now.b > 0.93f;
        }
    }
    EXPECT_LT(whitened, 40) << "pixels of paint turned white under the copy";

    child.Say("up 1");
    child.Step(1);
    const auto outline = World::Find<PaintingOutline>();
    ASSERT_TRUE(outline);
    const OnWindow placed = Placed(outline->gameObject());
    EXPECT_LT(glm::length(placed.centre - to), near) << "it lands somewhere else than the copy was";
}

INSTANTIATE_TEST_SUITE_P(Windows, PaintingRobot,
                         ::testing::Values(Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2400, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
