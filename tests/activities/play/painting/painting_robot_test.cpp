#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include <fmt/format.h>

#include "activities/play/painting/painting_canvas_renderer.h"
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
    /// Takes the deep blue and shuts its drawer with a touch in the paper's corner; the paper's place in the window.
    std::optional<Robot::Box> DeepBlueOnThePaper() {
        const auto paper = child.Find("Area/Paper/Canvas", true);
        if (!paper || !child.Tap("Toolbar/Colours", true)) return std::nullopt;
        child.Step(1);
        if (!child.Tap("SubMenuColours/Content/Swatch13", true)) return std::nullopt;
        child.Step(1);
        const auto [left, top, wide, high] = *paper;
        child.Tap(Vec2(left + wide - 10, top + high - 10));
        child.Step(1);
        return paper;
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

/// Pixels inside the middle of an outline's place on the window, sorted by what they look like.
struct LineColours {
    int coral = 0, ink = 0;
};
LineColours LinesOf(const PaintingOutline& outline) {
    LineColours found;
    const auto canvas = outline.gameObject().GetInParent<Canvas>();
    if (!canvas || !outline.rect()) return found;
    Renderer::Draw();
    const Renderer::Frame frame = Renderer::ReadPixels();
    const Bounds bounds = outline.rect()->worldBounds();
    const Vec2 a = canvas->WorldToScreen(bounds.min), b = canvas->WorldToScreen(bounds.max);
    const Vec2 low = glm::min(a, b), high = glm::max(a, b), inset = (high - low) * 0.1f;  // clear of the frame
    for (int x = int(low.x + inset.x); x < int(high.x - inset.x); ++x) {
        for (int y = int(low.y + inset.y); y < int(high.y - inset.y); ++y) {
            const Color c = frame.Pixel(x, frame.height - 1 - y);
            found.coral += c.r > 0.8f && c.r - c.g > 0.35f && c.r - c.b > 0.3f;
            found.ink += Lightness(c) < 0.3f;
        }
    }
    return found;
}

// While outlines can be moved, a laid outline's lines turn coral with its frame, so that the child sees which can be
// picked up; back at the brushes they are ink again.
TEST_P(PaintingRobot, AnOutlineThatCanBeMovedHasCoralLinesAndInkOnesOtherwise) {
    const auto paper = child.Find("Area/Paper/Canvas", true);
    ASSERT_TRUE(paper);
    ASSERT_TRUE(child.Tap("Toolbar/Outlines", true));
    child.Step(1);
    const auto button = child.Find("DraggableButton - 3", true);
    ASSERT_TRUE(button);
    const auto [left, top, wide, high] = *paper;
    child.Drag(Robot::Centre(*button), {left + wide * 0.6f, top + high / 2}, 12);
    child.Step(1);
    const auto outline = World::Find<PaintingOutline>();
    ASSERT_TRUE(outline && outline->interactive());
    const LineColours movable = LinesOf(*outline);
    child.Shot(fmt::format("painting-outline-movable-{}x{}", GetParam().x, GetParam().y));
    EXPECT_GT(movable.coral, 150) << "the lines do not take the colour of outlines that can be moved";
    EXPECT_LT(movable.ink, movable.coral / 4);

    ASSERT_TRUE(child.Tap("Toolbar/Tools", true));
    child.Step(1);
    const LineColours laid = LinesOf(*outline);
    EXPECT_GT(laid.ink, 150);
    EXPECT_LT(laid.coral, laid.ink / 10);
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

/// The paper's own bytes, read where the window shows them: how much paint lies there, 0 for white to 255.
class Paper {
public:
    explicit Paper(Robot::Box box) : m_box(box) {
        const auto canvas = World::Find<PaintingCanvasRenderer>();
        m_compute = canvas ? dynamic_cast<const PaintingComputeFallback*>(canvas->compute()) : nullptr;
    }
    bool ready() const { return m_compute != nullptr; }
    /// Window pixels from the top left to the paper's texel column and row (rows from the bottom).
    Vec2 Texel(Vec2 pixel) const {
        const auto [left, top, wide, high] = m_box;
        return {(pixel.x - left) / wide * float(m_compute->width()),
                (1 - (pixel.y - top) / high) * float(m_compute->height())};
    }
    /// The red byte's fall from white: the deep blue used here has next to no red.
    int Paint(Vec2 texel) const {
        const int x = std::clamp(int(texel.x), 0, m_compute->width() - 1);
        const int y = std::clamp(int(texel.y), 0, m_compute->height() - 1);
        return 255 - m_compute->pixels()[(size_t(y) * m_compute->width() + x) * 4];
    }

private:
    Robot::Box m_box;
    const PaintingComputeFallback* m_compute = nullptr;
};

struct PaintRun {
    int least = 255, most = 0;
    float mean = 0;
};
/// The paint along one texel row of the paper, from one column to another.
PaintRun Along(const Paper& paper, float row, float from, float to) {
    PaintRun run;
    int count = 0;
    for (float x = from; x < to; x += 1) {
        const int paint = paper.Paint({x, row});
        run.least = std::min(run.least, paint);
        run.most = std::max(run.most, paint);
        run.mean += float(paint);
        ++count;
    }
    if (count > 0) run.mean /= float(count);
    return run;
}

// A quick swipe, thirty pixels a frame, leaves one even line and not a row of blobs: as strong as a slow stroke, its
// edges as smooth, and as strong a quarter of a brush in from where the finger landed as along its middle.
TEST_P(PaintingRobot, AQuickSwipeIsOneEvenLineFromWhereItStarts) {
    const auto box = DeepBlueOnThePaper();
    ASSERT_TRUE(box);
    const auto [left, top, wide, high] = *box;
    const float scale = float(GetParam().y) / 720.0f, from = left + wide * 0.15f, to = left + wide * 0.85f;
    const float quick = top + high * 0.3f, slow = top + high * 0.6f;
    child.Drag({from, quick}, {to, quick}, int((to - from) / (30 * scale)));
    child.Drag({from, slow}, {to, slow}, int((to - from) / (3 * scale)));
    child.Step(0.2f);
    const Paper paper(*box);
    ASSERT_TRUE(paper.ready());

    const float a = paper.Texel({from, 0}).x, b = paper.Texel({to, 0}).x, middle = a + (b - a) * 0.3f,
                end = b - (b - a) * 0.3f;
    const float quickRow = paper.Texel({0, quick}).y, slowRow = paper.Texel({0, slow}).y;
    const float brush = 0.07f * 576;  // the first brush's stamp, in texels
    const PaintRun quickMiddle = Along(paper, quickRow, middle, end), slowMiddle = Along(paper, slowRow, middle, end);
    EXPECT_GT(quickMiddle.least, 150) << "the line is thin or broken";
    EXPECT_NEAR(quickMiddle.mean, slowMiddle.mean, 8) << "a quick stroke is paler than a slow one";
    for (const float side : {-0.3f, 0.3f}) {
        const PaintRun edge = Along(paper, quickRow + brush * side, middle, end);
        const PaintRun slowEdge = Along(paper, slowRow + brush * side, middle, end);
        EXPECT_LE(edge.most - edge.least, 12) << "the quick stroke's edge swells and narrows, side " << side;
        EXPECT_NEAR(edge.mean, slowEdge.mean, 10) << "side " << side;
    }
    EXPECT_NEAR(float(paper.Paint({a + brush / 4, quickRow})), quickMiddle.mean, 10) << "the stroke fades in";
    EXPECT_NEAR(float(paper.Paint({a + brush / 4, slowRow})), slowMiddle.mean, 10) << "the stroke fades in";
}

// A screen reports a finger at its own pace, so a quick finger goes unreported now and then for a frame: that is no
// rest, and lays no bead on the line. A finger that does rest on the paper soaks its place darker.
TEST_P(PaintingRobot, AFrameWithoutNewsOfAQuickFingerLaysNoBeadButARestingFingerSoaksItsPlace) {
    const auto box = DeepBlueOnThePaper();
    ASSERT_TRUE(box);
    const auto [left, top, wide, high] = *box;
    const float scale = float(GetParam().y) / 720.0f, from = left + wide * 0.15f, to = left + wide * 0.85f;
    const float y = top + high * 0.3f, stride = 30 * scale;
    const auto at = [](Vec2 pixel) { return std::to_string(pixel.x) + " " + std::to_string(pixel.y); };
    child.Say("down 1 " + at({from, y}));
    child.Step(1.0f / 60);
    int frame = 0;
    for (float x = from + stride; x < to; x += stride) {
        if (++frame % 4 == 0) child.Step(1.0f / 60);  // a frame that hears nothing of the finger
        child.Say("move 1 " + at({x, y}));
        child.Step(1.0f / 60);
    }
    child.Say("up 1");
    const Vec2 rest{left + wide * 0.5f, top + high * 0.7f};
    child.Say("down 1 " + at(rest));
    child.Step(0.5f);
    child.Say("up 1");
    child.Step(0.2f);
    const Paper paper(*box);
    ASSERT_TRUE(paper.ready());
    const float a = paper.Texel({from, 0}).x, b = paper.Texel({to, 0}).x, row = paper.Texel({0, y}).y;
    const float brush = 0.07f * 576;
    const PaintRun middle = Along(paper, row, a + (b - a) * 0.3f, b - (b - a) * 0.3f);
    for (const float side : {-0.3f, 0.3f}) {
        const PaintRun edge = Along(paper, row + brush * side, a + (b - a) * 0.3f, b - (b - a) * 0.3f);
        EXPECT_LE(edge.most - edge.least, 12) << "beads along the stroke's edge, side " << side;
    }
    EXPECT_GT(float(paper.Paint(paper.Texel(rest))), middle.mean + 10) << "the resting finger's place is no darker";
}

// A stroke made between two frames, the finger down, moved round a corner and lifted before the game looks, still
// paints the whole way it went.
TEST_P(PaintingRobot, AStrokeMadeBetweenTwoFramesPaintsAllTheWayRoundItsCorner) {
    const auto box = DeepBlueOnThePaper();
    ASSERT_TRUE(box);
    const auto [left, top, wide, high] = *box;
    const std::vector<Vec2> way{{left + wide * 0.2f, top + high * 0.3f},
                                {left + wide * 0.6f, top + high * 0.3f},
                                {left + wide * 0.6f, top + high * 0.7f}};
    const auto at = [](Vec2 pixel) { return std::to_string(pixel.x) + " " + std::to_string(pixel.y); };
    child.Say("down 1 " + at(way[0]));
    child.Say("move 1 " + at(way[1]));
    child.Say("move 1 " + at(way[2]));
    child.Say("up 1");
    child.Step(0.2f);
    const Paper paper(*box);
    ASSERT_TRUE(paper.ready());
    for (size_t leg = 0; leg + 1 < way.size(); ++leg) {
        for (float t = 0; t <= 1.0f; t += 0.125f) {
            EXPECT_GT(paper.Paint(paper.Texel(Lerp(way[leg], way[leg + 1], t))), 120)
                << "no paint " << t << " along leg " << leg;
        }
    }
    // and nothing where a straight cut from the landing to the lift would have gone
    EXPECT_LT(paper.Paint(paper.Texel(Lerp(way[0], way[2], 0.5f))), 20);
}

// The brush follows the first finger on the paper until it lifts: a second finger put down meanwhile neither paints
// nor ends the first one's line, while it is down or after it has lifted.
TEST_P(PaintingRobot, TheFirstFingerKeepsTheBrushWhileASecondComesAndGoes) {
    const auto box = DeepBlueOnThePaper();
    ASSERT_TRUE(box);
    const auto [left, top, wide, high] = *box;
    const Vec2 first{left + wide * 0.2f, top + high * 0.3f}, second{left + wide * 0.4f, top + high * 0.7f};
    const float stride = wide * 0.01f;
    const auto at = [](Vec2 pixel) { return std::to_string(pixel.x) + " " + std::to_string(pixel.y); };
    child.Say("down 1 " + at(first));
    child.Step(1.0f / 60);
    for (int i = 1; i <= 40; ++i) {
        if (i == 10) child.Say("down 2 " + at(second));
        if (i > 10 && i < 20) child.Say("move 2 " + at(second + Vec2(stride * float(i - 10), 0)));
        if (i == 20) child.Say("up 2");
        child.Say("move 1 " + at(first + Vec2(stride * float(i), 0)));
        child.Step(1.0f / 60);
    }
    child.Say("up 1");
    child.Step(0.2f);
    const Paper paper(*box);
    ASSERT_TRUE(paper.ready());
    for (const int i : {5, 15, 25, 35}) {
        EXPECT_GT(paper.Paint(paper.Texel(first + Vec2(stride * float(i), 0))), 120)
            << "the first finger's line is broken " << i << " strides along";
    }
    EXPECT_LT(paper.Paint(paper.Texel(second + Vec2(stride * 5, 0))), 20) << "the second finger paints";
    for (const float t : {0.3f, 0.5f, 0.7f}) {
        EXPECT_LT(paper.Paint(paper.Texel(Lerp(first, second, t))), 20) << "paint between the fingers at " << t;
    }
}

// A finger quick enough to be off the paper at the next look still paints up to the paper's edge, and coming back
// on it paints in from the edge where it crossed; one put down on the wooden frame and swiped onto the paper paints
// nothing, as the paper is not what it pressed.
TEST_P(PaintingRobot, AQuickStrokeRunsToThePapersEdgeAndBackButOneFromOffThePaperPaintsNothing) {
    const auto box = DeepBlueOnThePaper();
    ASSERT_TRUE(box);
    const auto [left, top, wide, high] = *box;
    const float scale = float(GetParam().y) / 720.0f, stride = 83 * scale;
    const auto at = [](Vec2 pixel) { return std::to_string(pixel.x) + " " + std::to_string(pixel.y); };
    const auto stroke = [&](const std::vector<Vec2>& way) {
        child.Say("down 1 " + at(way.front()));
        child.Step(1.0f / 60);
        for (size_t i = 1; i < way.size(); ++i) {
            child.Say("move 1 " + at(way[i]));
            child.Step(1.0f / 60);
        }
        child.Say("up 1");
        child.Step(0.1f);
    };
    const auto line = [&](Vec2 from, Vec2 step, int steps) {
        std::vector<Vec2> way;
        for (int i = 0; i <= steps; ++i) way.push_back(from + step * float(i));
        return way;
    };
    const float rightRow = top + high * 0.2f, leftRow = top + high * 0.4f, topColumn = left + wide * 0.8f;
    stroke(line({left + wide * 0.7f, rightRow}, {stride, 0}, 6));
    stroke(line({left + wide * 0.3f, leftRow}, {-stride, 0}, 6));
    stroke(line({topColumn, top + high * 0.5f}, {0, -stride}, 6));
    // out over the right edge at one row and back in at another
    const float edgeX = left + wide, outRow = top + high * 0.6f, backRow = top + high * 0.75f;
    stroke({{edgeX - stride * 1.5f, outRow},
            {edgeX + stride * 1.5f, outRow},
            {edgeX + stride * 1.5f, backRow},
            {edgeX - stride * 1.5f, backRow}});
    // from the wooden frame onto the paper
    const float frameRow = top + high * 0.9f;
    stroke(line({left - 14 * scale, frameRow}, {stride / 4, 0}, 20));
    child.Step(0.2f);

    const Paper paper(*box);
    ASSERT_TRUE(paper.ready());
    const float brush = 0.07f * 576;  // the first brush's stamp, in texels
    const auto texel = [&](Vec2 pixel) { return paper.Texel(pixel); };
    struct Edge {
        const char* what;
        Vec2 near, step;  // a texel a little in from the edge, and a step further in
    };
    const float w = float(paper.Texel({edgeX, 0}).x), h = paper.Texel({0, top}).y;
    const Edge edges[] = {
        {"right", {w - 4, texel({0, rightRow}).y}, {-1, 0}},
        {"left", {4, texel({0, leftRow}).y}, {1, 0}},
        {"top", {texel({topColumn, 0}).x, h - 4}, {0, -1}},
        {"right, going out", {w - 4, texel({0, outRow}).y}, {-1, 0}},
        {"right, coming back", {w - 4, texel({0, backRow}).y}, {-1, 0}},
    };
    for (const Edge& edge : edges) {
        EXPECT_GT(paper.Paint(edge.near), 60) << "the stroke stops short of the " << edge.what << " edge";
        EXPECT_GT(paper.Paint(edge.near + edge.step * brush * 0.5f), 150) << edge.what;
    }
    for (float x = left + wide * 0.05f; x < left + wide * 0.6f; x += wide * 0.05f) {
        EXPECT_LT(paper.Paint(texel({x, frameRow})), 20) << "a stroke from the frame paints at " << x - left;
    }
}

// The eraser is a soft one: each rub takes paint a quarter of the way back to white, and a pass takes most of a line
// away while a second finishes it off. Its rubs leave no rings where a pass begins and ends.
TEST_P(PaintingRobot, AnEraserPassLeavesAnEvenGhostThatASecondPassRubsOut) {
    const auto box = DeepBlueOnThePaper();
    ASSERT_TRUE(box);
    const auto [left, top, wide, high] = *box;
    const float scale = float(GetParam().y) / 720.0f, from = left + wide * 0.15f, to = left + wide * 0.85f;
    const float once = top + high * 0.3f, twice = top + high * 0.6f;
    const int slow = int((to - from) / (3 * scale));
    child.Drag({from, once}, {to, once}, slow);
    child.Drag({from, twice}, {to, twice}, slow);
    ASSERT_TRUE(child.Tap("Toolbar/Eraser", true));
    child.Step(1);
    const float a = from + (to - from) * 0.2f, b = to - (to - from) * 0.2f;
    child.Drag({a, once}, {b, once}, slow);
    child.Drag({a, twice}, {b, twice}, slow);
    child.Drag({b, twice}, {a, twice}, slow);
    child.Step(0.2f);
    const Paper paper(*box);
    ASSERT_TRUE(paper.ready());

    const float ta = paper.Texel({a, 0}).x, tb = paper.Texel({b, 0}).x, span = tb - ta;
    const float onceRow = paper.Texel({0, once}).y, twiceRow = paper.Texel({0, twice}).y;
    const PaintRun painted = Along(paper, onceRow, paper.Texel({from, 0}).x + 4, ta - 40);
    const PaintRun ghost = Along(paper, onceRow, ta + span * 0.2f, tb - span * 0.2f);
    EXPECT_LT(ghost.mean, painted.mean * 0.15f) << "a pass leaves too much of the line";
    EXPECT_LT(Along(paper, twiceRow, ta + span * 0.2f, tb - span * 0.2f).most, 6) << "two passes leave a ghost";
    // Where the pass begins and ends the paint comes back gradually, with no step at the rim of each rub.
    const float eraser = 0.1f * 576;
    for (const float end : {ta, tb}) {
        int step = 0;
        for (float x = end - eraser; x < end + eraser; x += 1) {
            step = std::max(step, std::abs(paper.Paint({x + 1, onceRow}) - paper.Paint({x, onceRow})));
        }
        EXPECT_LT(step, 30) << "a ring where the pass " << (end == ta ? "begins" : "ends");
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

// Back on the main menu, nothing of the studio goes on costing: the menu keeps its own pace, not the brush's.
TEST_P(PaintingRobot, BackOnTheMainMenuTheGameRunsAtTheMenusPaceAgain) {
    EXPECT_EQ(Screen::wishes().targetFrameRate, PaintingCanvasRenderer::kFrameRate);
    ASSERT_TRUE(child.Until([] { return Robot::Scene() == "hub_main_menu"; }, 40, "Screen/Back"));
    child.Step(3);
    EXPECT_EQ(Screen::wishes().targetFrameRate, 30);  // the menus' own pace
}

INSTANTIATE_TEST_SUITE_P(Windows, PaintingRobot,
                         ::testing::Values(Vec2i(1280, 720), Vec2i(1024, 768), Vec2i(2400, 1080)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
