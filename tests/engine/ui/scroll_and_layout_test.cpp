/*
 * Drives scroll views, scroll bars, layout groups, fitters and shared text sizes, and checks the
 * rectangles and values that result. The scroll tests build a view, feed it pointer input or a
 * normalised position, and read the outcome from where the content ended up. The layout tests
 * build rects, run a pass with Layout::Rebuild or a frame with Step, and compare with sums worked
 * out by hand. A setting changed halfway through a layout test needs a new pass before the next
 * check, because the checks read what the last pass left in the rects.
 */
#include <gtest/gtest.h>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/text_size_group.h"
#include "support/pointer_fixture.h"

namespace {

class ScrollAndLayoutTest : public PointerFixture {
protected:
    /// A 400 × 300 view onto content `contentSize` large, whose top left starts at the view's top left.
    ScrollRect& MakeScroll(Vec2 contentSize, bool horizontal, bool vertical) {
        GameObject& view = Panel("View", {640, 360}, {400, 300});
        GameObject& content = GameObject::CreateRect("Content", view);
        // Anchors and pivot both sit at the top left, so the anchored position is the offset
        // between the two top left corners. It starts at 0, x falls below 0 as the list moves
        // left, and y falls below 0 when the top is pulled down.
        content.rect()->SetAnchors(Vec2(0, 1), Vec2(0, 1));
        content.rect()->SetPivot(Vec2(0, 1));
        content.rect()->SetSizeDelta(contentSize);
        content.rect()->SetAnchoredPosition(Vec2(0));
        // The content takes no pointer hits itself, so a press between its children reaches the
        // view behind it.
        content.Add<Graphic>().raycastTarget = false;
        ScrollRect& scroll = view.Add<ScrollRect>();
        scroll.SetContent(content.rect(), horizontal, vertical);
        return scroll;
    }
    // Finds the content by the name MakeScroll gave it and uses the result without a null check,
    // so the two names must stay the same.
    static Vec2 ContentAt(const ScrollRect& scroll) {
        return scroll.gameObject().Find("Content")->rect()->anchoredPosition();
    }
};

TEST_F(ScrollAndLayoutTest, AFlungListCoastsSlowerAndSlowerAndStops) {
    ScrollRect& scroll = MakeScroll({2000, 300}, true, false);
    const Vec2 middle = PixelOf(scroll.gameObject());
    // Distances are written in canvas units, while pointer input is in pixels, hence the scale
    // factor.
    Swipe(middle, middle - Vec2(150, 0) * canvas->scaleFactor(), 5);
    const float released = ContentAt(scroll).x;
    // The finger went 150 units, so 100 leaves some slack. The room is 2000 - 400 = 1600, which
    // keeps the far edge well away from the drag.
    EXPECT_LT(released, -100);
    const float speed = scroll.velocity().x;
    ASSERT_LT(speed, -100) << "let go while moving";

    Step(0.25f);
    const float early = ContentAt(scroll).x;
    Step(0.25f);
    const float later = ContentAt(scroll).x;
    EXPECT_LT(later - early, 0);
    // Both differences are negative, so the longer coast is the smaller number: -60 against -30,
    // for example.
    EXPECT_LT(early - released, later - early) << "the first quarter second goes further than the second";
    Step(4);
    // Compared exactly, because a speed that merely decays would leave a small remainder. The list
    // has to come to a real stop.
    EXPECT_EQ(scroll.velocity(), Vec2(0));
    const float resting = ContentAt(scroll).x;
    Step(0.5f);
    EXPECT_EQ(ContentAt(scroll).x, resting);
    EXPECT_EQ(ContentAt(scroll).y, 0) << "it does not move vertically";
}

TEST_F(ScrollAndLayoutTest, ContentPulledPastItsEdgeGivesLessThanTheFingerAndSpringsBack) {
    ScrollRect& scroll = MakeScroll({400, 1200}, false, true);
    const Vec2 middle = PixelOf(scroll.gameObject());
    // The content already shows its top, so these 200 units downwards all go past the edge.
    const float pull = 200 * canvas->scaleFactor();
    Input::InjectDown(0, middle);
    // The press gets a frame of its own before the finger starts to move. The pull then follows in
    // five moves of 40 units.
    Step();
    for (int i = 1; i <= 5; ++i) {
        Input::InjectMove(0, middle - Vec2(0, pull * float(i) / 5));
        Step();
    }
    const float stretched = ContentAt(scroll).y;
    EXPECT_LT(stretched, -10);
    EXPECT_GT(stretched, -180) << "an elastic edge gives less than the finger moved";
    Input::InjectUp(0);
    Step(1);
    EXPECT_NEAR(ContentAt(scroll).y, 0, 0.5f);
    // Normalised y runs from 0 at the bottom to 1 at the top.
    EXPECT_NEAR(scroll.normalizedPosition().y, 1, 1e-3f) << "the top is showing";
}

TEST_F(ScrollAndLayoutTest, DraggingFromAButtonInTheListScrollsAndDoesNotClick) {
    ScrollRect& scroll = MakeScroll({2000, 300}, true, false);
    GameObject& content = *scroll.gameObject().Find("Content");
    // The button is a child of the content, so the press lands on it first and it travels with the
    // list.
    Button& button = Panel("Item", {200, -150}, {120, 120}, content).Add<Button>();
    button.rect()->SetAnchors(Vec2(0, 1), Vec2(0, 1));
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });
    const Vec2 pixel = PixelOf(button.gameObject());
    Swipe(pixel, pixel - Vec2(100, 0) * canvas->scaleFactor(), 4);
    EXPECT_EQ(clicks, 0);
    // 40 of the 100 units are enough to show that the list took over the drag. The exact distance
    // is not the point here.
    EXPECT_LT(ContentAt(scroll).x, -40);
    Step(1);
    EXPECT_NEAR(button.transform().localScale().x, 1, 1e-3f) << "the squash let go when the drag took over";
    // The pixel is worked out again because the list has carried the button away from where it was
    // first pressed. The click that now counts shows that the drag cancelled just the one press.
    Tap(PixelOf(button.gameObject()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollAndLayoutTest, NormalizedPositionMovesTheContentAcrossItsRoom) {
    ScrollRect& scroll = MakeScroll({1400, 300}, true, true);
    // The room across is 1400 - 400 = 1000, so 1 puts the content at -1000 and 0.25 puts it at
    // -250.
    scroll.SetNormalizedPosition({1, 0});
    EXPECT_NEAR(ContentAt(scroll).x, -1000, 1e-3f);
    EXPECT_NEAR(scroll.normalizedPosition().x, 1, 1e-4f);
    scroll.SetNormalizedPosition({0.25f, 0});
    EXPECT_NEAR(ContentAt(scroll).x, -250, 1e-3f);
    // The content is as tall as the view, so the room is 300 - 300 = 0. The exact check also fails
    // on the NaN that dividing by that room would give.
    EXPECT_EQ(scroll.normalizedPosition().y, 0) << "content that fits has no room";
}

TEST_F(ScrollAndLayoutTest, AScrollBarShowsTheShareInViewAndWhereAndScrollsWhenDragged) {
    ScrollRect& scroll = MakeScroll({400, 1200}, false, true);
    GameObject& bar = Panel("Bar", {860, 360}, {20, 300});
    GameObject& handle = GameObject::CreateRect("Handle", bar);
    Scrollbar& scrollbar = bar.Add<Scrollbar>();
    // With this direction value 1 is at the top, the same way round as the list's normalised y, so
    // the two can be compared directly below.
    scrollbar.SetDirection(Scrollbar::Direction::BottomToTop);
    scrollbar.SetHandle(handle.rect());
    scroll.SetScrollbars({}, scrollbar);
    Step();
    // 300 of 1200 units are in view, which gives 0.25.
    EXPECT_FLOAT_EQ(scrollbar.size(), 0.25f) << "a quarter of the list is in view";
    EXPECT_FLOAT_EQ(scrollbar.value(), 1) << "at the top";
    // The handle covers 0.25 of the bar and has 0.75 left to travel, so its lower anchor is the
    // value times 0.75: 0.75 at the top and 0.375 at the middle.
    EXPECT_NEAR(handle.rect()->anchorMin().y, 0.75f, 1e-5f);
    EXPECT_NEAR(handle.rect()->anchorMax().y, 1, 1e-5f);

    scroll.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(scrollbar.value(), 0.5f);
    EXPECT_NEAR(handle.rect()->anchorMin().y, 0.375f, 1e-5f);

    // The handle dragged down a third of its travel takes the list with it.
    const Vec2 grip = PixelOf(handle);
    // The travel is the bar's height less the handle's: 300 * 0.75 = 225 units, turned into
    // pixels. A third of it is 75 units and should lower the value by 1/3, from 0.5 to about
    // 0.167.
    const float travel = 300 * 0.75f * canvas->scaleFactor();
    Swipe(grip, grip - Vec2(0, travel / 3), 6);
    EXPECT_NEAR(scrollbar.value(), 0.5f - 1.0f / 3, 0.02f);
    EXPECT_NEAR(scroll.normalizedPosition().y, scrollbar.value(), 0.02f);

    // Once the screen is up, the size setter shrinks the handle to nothing.
    scrollbar.SetSize(0);
    EXPECT_EQ(handle.rect()->anchorMin().y, handle.rect()->anchorMax().y);
}

TEST_F(ScrollAndLayoutTest, AHorizontalGroupLinesChildrenUpFromItsAlignment) {
    GameObject& row = Panel("Row", {640, 360}, {500, 100});
    auto& group = row.Add<HorizontalLayoutGroup>();
    // The first two take 20 from the width, the last two take 10 from the height.
    group.padding = {10, 10, 5, 5};
    group.spacing = 20;
    group.childAlignment = TextAnchor::MiddleCenter;
    std::vector<GameObject*> items;
    for (const float width : {50.0f, 100.0f, 30.0f}) {
        GameObject& item = GameObject::CreateRect("Item", row);
        item.rect()->SetSizeDelta({width, 40});
        items.push_back(&item);
    }
    // An inactive child gets no place and no gap. Were it counted, its 100 and a second gap of 20
    // would push the third item along.
    items[1]->SetActive(false);
    Layout::Rebuild();
    // Two children of 50 and 30 with one gap of 20 leave 500 - 20 - 100 = 380 spare, half of it before them.
    const auto left = [&](int i) {
        // Turns the position of an item's middle into its left edge, which holds while its pivot
        // is centred.
        return items[size_t(i)]->rect()->anchoredPosition().x - items[size_t(i)]->rect()->size().x * 0.5f;
    };
    EXPECT_NEAR(left(0), 10 + 190, 1e-4f);
    // The third item follows straight after the first: 200 + 50 + 20 = 270.
    EXPECT_NEAR(left(2), 10 + 190 + 50 + 20, 1e-4f);
    EXPECT_NEAR(items[0]->rect()->anchoredPosition().y, -50, 1e-4f) << "centred across";

    group.childControlHeight = group.childForceExpandHeight = true;
    Layout::Rebuild();
    // Height is now set by the group: 100 - 5 - 5 = 90, in place of the item's own 40.
    EXPECT_NEAR(items[0]->rect()->size().y, 90, 1e-4f);

    // Controlled widths come from what the children would like, and the spare room is shared out when asked.
    group.childControlWidth = true;
    items[0]->Add<LayoutElement>().preferredSize = {120, -1};
    Layout::Rebuild();
    EXPECT_NEAR(items[0]->rect()->size().x, 120, 1e-4f);
    group.childForceExpandWidth = true;
    Layout::Rebuild();
    // The widths come to 120 + 30, the gap to 20 and the padding to 20, which leaves 500 - 190 =
    // 310. Each of the two active items gets half, 155, on top of its own width. The third has no
    // LayoutElement and still counts with its 30.
    EXPECT_NEAR(items[0]->rect()->size().x, 120 + 155, 1e-4f);
    EXPECT_NEAR(items[2]->rect()->size().x, 30 + 155, 1e-4f);
}

TEST_F(ScrollAndLayoutTest, AVerticalGroupWithAFitterGrowsToItsChildren) {
    GameObject& column = Panel("Column", {640, 360}, {200, 10});
    // With the pivot at the top, the column's top edge stays put while the fitter changes its
    // height.
    column.rect()->SetPivot({0.5f, 1});
    auto& group = column.Add<VerticalLayoutGroup>();
    group.padding = {0, 0, 8, 8};
    group.spacing = 4;
    group.childControlWidth = group.childForceExpandWidth = true;
    auto& fitter = column.Add<ContentSizeFitter>();
    fitter.verticalFit = ContentSizeFitter::Fit::PreferredSize;
    for (int i = 0; i < 3; ++i) GameObject::CreateRect("Line", column).rect()->SetSizeDelta({10, 30});
    // A plain frame is enough here: the layout pass runs without an explicit Rebuild.
    Step();
    // The height grows from 10 to 8 + 90 + 8 + 8 = 114.
    EXPECT_NEAR(column.rect()->size().y, 8 + 30 * 3 + 4 * 2 + 8, 1e-4f);
    const auto lines = column.children();
    // Each line takes 30 + 4 = 34, so the third line's middle lies 8 + 68 + 15 = 91 below the top.
    EXPECT_NEAR(lines[2]->rect()->anchoredPosition().y, -(8 + 2 * 34 + 15), 1e-4f);
    EXPECT_NEAR(lines[2]->rect()->size().x, 200, 1e-4f);
}

TEST_F(ScrollAndLayoutTest, AGridFillsRowsFromItsStartCorner) {
    GameObject& board = Panel("Board", {640, 360}, {330, 400});
    auto& grid = board.Add<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 10};
    for (int i = 0; i < 5; ++i) GameObject::CreateRect("Cell" + std::to_string(i), board);
    const auto topLeft = [&](int i) {
        const auto rect = board.Find("Cell" + std::to_string(i))->rect();
        // From the middle of a 100 × 50 cell, half its width to the left and half its height up.
        return rect->anchoredPosition() + Vec2(-50, 25);
    };
    Layout::Rebuild();
    // Three columns fit in 330.
    EXPECT_EQ(topLeft(0), Vec2(0, 0));
    // Three cells need 3 * 100 + 2 * 10 = 320 and a fourth would need 430. The third column starts
    // at 2 * 110 = 220, and cell 3 wraps to a row 50 + 10 = 60 lower.
    EXPECT_EQ(topLeft(2), Vec2(220, 0));
    EXPECT_EQ(topLeft(3), Vec2(0, -60));
    EXPECT_EQ(board.Find("Cell4")->rect()->size(), Vec2(100, 50));

    grid.startCorner = GridLayoutGroup::Corner::UpperRight;
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 2;
    Layout::Rebuild();
    // Two columns make a block 210 wide. The start corner reverses the order inside that block, so
    // cell 0 is at 110 and cell 1 at 0, but the block stays at the board's left. Cell 4 opens the
    // third row at -120.
    EXPECT_EQ(topLeft(0), Vec2(110, 0));
    EXPECT_EQ(topLeft(1), Vec2(0, 0));
    EXPECT_EQ(topLeft(4), Vec2(110, -120));
}

TEST_F(ScrollAndLayoutTest, AnAspectFitterKeepsItsShapeEachWay) {
    GameObject& frame = Panel("Frame", {640, 360}, {400, 200});
    GameObject& picture = GameObject::CreateRect("Picture", frame);
    picture.rect()->SetSizeDelta({100, 100});
    auto& fitter = picture.Add<AspectRatioFitter>();
    fitter.aspectRatio = 2;
    struct Case {
        AspectRatioFitter::Mode mode;
        Vec2 size;
    };
    using Mode = AspectRatioFitter::Mode;
    // The order matters, because each mode starts from the size the one before left. The first
    // turns 100 × 100 into 100 × 50, and the second reads that 50 and gets 100 back. Run first, it
    // would give 200 × 100.
    for (const Case& each : {Case{Mode::WidthControlsHeight, {100, 50}}, Case{Mode::HeightControlsWidth, {100, 50}},
                             Case{Mode::FitInParent, {400, 200}}, Case{Mode::EnvelopeParent, {400, 200}}}) {
        fitter.aspectMode = each.mode;
        Layout::Rebuild();
        EXPECT_NEAR(picture.rect()->size().x, each.size.x, 1e-3f) << int(each.mode);
        EXPECT_NEAR(picture.rect()->size().y, each.size.y, 1e-3f) << int(each.mode);
    }
    // A square tells the two parent modes apart, which a ratio of 2 in a 400 × 200 frame cannot:
    // fitting takes the shorter side, 200, and enveloping takes the longer, 400, and sticks out
    // above and below.
    fitter.aspectRatio = 1;
    fitter.aspectMode = Mode::FitInParent;
    Layout::Rebuild();
    EXPECT_EQ(picture.rect()->size(), Vec2(200, 200));
    fitter.aspectMode = Mode::EnvelopeParent;
    Layout::Rebuild();
    EXPECT_EQ(picture.rect()->size(), Vec2(400, 400));
}

// Two answers side by side share one size, the largest that the longer fits at, and grow back together when the
// longer word is swapped for a short one.
TEST_F(ScrollAndLayoutTest, TextsOfAGroupShareTheSizeThatEachFits) {
    const auto font = Font::FromFile("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
    // Stops here when the font file is not on the machine, since the sizes compared below depend
    // on its letter widths.
    ASSERT_TRUE(font);
    GameObject& pair = Panel("Pair", {640, 360}, {400, 60});
    auto& group = pair.Add<TextSizeGroup>();
    const auto word = [&](const std::string& name, const std::string& text, float x) -> Text& {
        GameObject& object = GameObject::CreateRect(name, pair);
        object.rect()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        object.rect()->SetSizeDelta({150, 50});
        object.rect()->SetAnchoredPosition({x, 0});
        Text& label = object.Add<Text>();
        label.text = text;
        label.style.font = font;
        // Best fit may shrink the text from 30 but not grow past it, so a short word shows at
        // exactly 30.
        label.style.fontSize = label.style.maxSize = 30;
        label.style.bestFit = true;
        // Without wrapping, a word too wide for its 150 units has to get smaller.
        label.style.wrap = false;
        return label;
    };
    Text& longer = word("Agree", "Zustimmen", -80);
    Text& shorter = word("Decline", "Nein", 80);
    // Read before the first Refresh, while each text still has the size it finds on its own. If
    // both were equal here, the checks after it would prove nothing.
    const float alone = longer.shownSize();
    ASSERT_LT(alone, shorter.shownSize()) << "the longer word is set smaller on its own";
    group.Refresh();
    EXPECT_FLOAT_EQ(shorter.shownSize(), alone);
    EXPECT_FLOAT_EQ(longer.shownSize(), alone);
    longer.text = "Ja";
    // Refresh has to measure both texts afresh. Starting from the last shared size would keep them
    // small for good.
    group.Refresh();
    EXPECT_FLOAT_EQ(longer.shownSize(), 30);
    EXPECT_FLOAT_EQ(shorter.shownSize(), 30);
}

}  // namespace
