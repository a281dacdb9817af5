#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "support/pointer_fixture.h"

namespace {

std::vector<std::string> g_heard;

/// Writes down every pointer event that reaches it.
class Recorder : public Component,
                 public IPointerDown,
                 public IPointerUp,
                 public IPointerClick,
                 public IPointerEnter,
                 public IPointerExit,
                 public IBeginDrag,
                 public IDrag,
                 public IEndDrag,
                 public IDrop {
public:
    bool destroyOnDown = false;

private:
    void Note(const char* what) { g_heard.push_back(name() + ":" + what); }
    void OnPointerDown(const PointerEvent&) override {
        Note("down");
        if (destroyOnDown) DestroyNow(gameObject());
    }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent&) override { Note("drag"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent&) override { Note("drop"); }
};

/// Only clicks, so that the others rise past it.
class ClickOnly : public Component, public IPointerClick {
public:
    int clicks = 0;

private:
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
};

class PointerEventsTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        g_heard.clear();
    }
    static std::vector<std::string> Take() { return std::exchange(g_heard, {}); }
};

using Heard = std::vector<std::string>;

TEST_F(PointerEventsTest, APressAndReleaseInOneFrameIsAClick) {
    Panel("A", {200, 200}, {100, 100}).Add<Recorder>();
    Tap(PixelOf(*canvas->gameObject().Find("A")));
    EXPECT_EQ(Take(), (Heard{"A:enter", "A:down", "A:up", "A:click", "A:exit"}));
}

TEST_F(PointerEventsTest, ThePressedObjectGetsTheReleaseAfterTheFingerLeavesIt) {
    GameObject& a = Panel("A", {200, 200}, {100, 100});
    a.Add<Recorder>();
    Panel("B", {600, 200}, {100, 100}).Add<Recorder>();
    Swipe(PixelOf(a), PixelOf(*canvas->gameObject().Find("B")), 4);
    const Heard heard = Take();
    const Heard lifting(heard.end() - 4, heard.end());
    // No click on either: the release was over another object, and a drag had begun.
    EXPECT_EQ(lifting, (Heard{"A:up", "B:drop", "A:end", "B:exit"}));
    EXPECT_EQ(std::ranges::count(heard, "A:begin"), 1);
    EXPECT_EQ(std::ranges::count(heard, "B:enter"), 1);
    EXPECT_EQ(std::ranges::count(heard, "B:down"), 0);
}

TEST_F(PointerEventsTest, EventsRiseToTheFirstAncestorThatHandlesThem) {
    GameObject& parent = Panel("Parent", {300, 300}, {200, 200});
    auto& clicker = parent.Add<ClickOnly>();
    GameObject& child = Panel("Child", {0, 0}, {50, 50}, parent);
    child.rect()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    Tap(PixelOf(child));
    EXPECT_EQ(clicker.clicks, 1);

    // A disabled handler is passed over.
    clicker.SetEnabled(false);
    Tap(PixelOf(child));
    EXPECT_EQ(clicker.clicks, 1);
}

TEST_F(PointerEventsTest, TheTopMostGraphicTakesThePressAndGroupsThatLetRaysThroughAreSkipped) {
    Panel("Under", {300, 300}, {200, 200}).Add<Recorder>();
    GameObject& over = Panel("Over", {300, 300}, {100, 100});
    over.Add<Recorder>();
    const Vec2 middle = PixelOf(over);
    Tap(middle);
    EXPECT_EQ(std::ranges::count(Take(), "Over:click"), 1);

    over.Add<CanvasGroup>().blocksRaycasts = false;
    Tap(middle);
    EXPECT_EQ(std::ranges::count(Take(), "Under:click"), 1);
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    EXPECT_EQ(EventSystem::Raycast(middle).object.get(), canvas->gameObject().Find("Under").get());
}

TEST_F(PointerEventsTest, AHandlerThatDestroysItsObjectMidEventIsSafe) {
    GameObject& a = Panel("A", {200, 200}, {100, 100});
    a.Add<Recorder>().destroyOnDown = true;
    a.Add<Recorder>();
    const Vec2 pixel = PixelOf(a);
    Tap(pixel);
    EXPECT_EQ(Take(), (Heard{"A:enter", "A:enter", "A:down"}));
    Swipe(pixel, pixel + Vec2(100, 0));
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerEventsTest, ASmallWobbleIsStillAClickAndALongerMoveIsADrag) {
    GameObject& a = Panel("A", {400, 400}, {300, 300});
    a.Add<Recorder>();
    const Vec2 pixel = PixelOf(a);
    Swipe(pixel, pixel + Vec2(EventSystem::DragThreshold() * 0.5f, 0), 2);
    Heard heard = Take();
    EXPECT_EQ(std::ranges::count(heard, "A:click"), 1);
    EXPECT_EQ(std::ranges::count(heard, "A:begin"), 0);

    Swipe(pixel, pixel + Vec2(EventSystem::DragThreshold() * 3, 0), 3);
    heard = Take();
    EXPECT_EQ(std::ranges::count(heard, "A:click"), 0);
    EXPECT_EQ(std::ranges::count(heard, "A:begin"), 1);
    EXPECT_EQ(std::ranges::count(heard, "A:drop"), 1);
    EXPECT_EQ(std::ranges::count(heard, "A:end"), 1);
}

TEST_F(PointerEventsTest, TwoFingersPressTwoThingsAtOnce) {
    GameObject& a = Panel("A", {200, 200}, {100, 100});
    a.Add<Recorder>();
    GameObject& b = Panel("B", {600, 200}, {100, 100});
    b.Add<Recorder>();
    Input::InjectDown(1, PixelOf(a));
    Input::InjectDown(2, PixelOf(b));
    Step();
    Input::InjectUp(2);
    Step();
    Input::InjectUp(1);
    Step();
    const Heard heard = Take();
    EXPECT_EQ(std::ranges::count(heard, "A:click"), 1);
    EXPECT_EQ(std::ranges::count(heard, "B:click"), 1);
    EXPECT_LT(std::ranges::find(heard, "B:click"), std::ranges::find(heard, "A:click"));
}

TEST_F(PointerEventsTest, TheMouseHoversInAndOutAndStaysAfterAClick) {
    GameObject& a = Panel("A", {200, 200}, {100, 100});
    a.Add<Recorder>();
    const Vec2 pixel = PixelOf(a);
    Input::InjectMouseMove(pixel - Vec2(200, 0));
    Step();
    Input::InjectMouseMove(pixel);
    Step();
    EXPECT_EQ(Take(), (Heard{"A:enter"}));
    Input::InjectMouseButton(0, true, pixel);
    Input::InjectMouseButton(0, false, pixel);
    Step();
    Step();
    Step();
    EXPECT_EQ(Take(), (Heard{"A:down", "A:up", "A:click"})) << "still hovering";
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    Input::InjectMouseMove(pixel + Vec2(300, 0));
    Step();
    EXPECT_EQ(Take(), (Heard{"A:exit"}));
    EXPECT_FALSE(Input::IsPointerOverUI(0));
}

TEST_F(PointerEventsTest, ACanceledTouchReleasesWithoutAClick) {
    GameObject& a = Panel("A", {200, 200}, {100, 100});
    a.Add<Recorder>();
    Input::InjectDown(1, PixelOf(a));
    Step();
    Input::InjectFocus(false);
    Step();
    EXPECT_EQ(Take(), (Heard{"A:enter", "A:down", "A:up", "A:exit"}));
}

TEST_F(PointerEventsTest, TargetsAreWhatAFingerCanReachNow) {
    GameObject& open = Panel("Open", {200, 200}, {100, 100});
    open.Add<Button>();
    Panel("Icon", {0, 0}, {40, 40}, open).rect()->SetAnchors(Vec2(0.5f), Vec2(0.5f));
    Panel("Covered", {600, 200}, {100, 100}).Add<Button>();
    Panel("Cover", {600, 200}, {300, 300});  // a plain picture on top takes the tap and does nothing with it
    Panel("Off", {1000, 200}, {100, 100}).Add<Button>().SetInteractable(false);
    Panel("Gone", {-500, 200}, {100, 100}).Add<Button>();

    const auto targets = EventSystem::Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0].object.get(), &open);
    const Vec2 middle = PixelOf(open);
    EXPECT_TRUE(targets[0].rect.Contains(middle));
    EXPECT_NEAR(targets[0].rect.size().x, 100 * canvas->scaleFactor(), 1e-3f);
}

TEST_F(PointerEventsTest, AColliderIsReachedWhereTheCameraThatSeesItsLayerShowsIt) {
    // a perspective main camera that sees only layer 3, and a flat one behind it for the rest, as on a stage
    GameObject& stage = GameObject::Create("Stage");
    stage.tag = "MainCamera";
    auto& main = stage.Add<Camera>();
    main.SetCullingMask(1u << 3);
    main.SetDepth(1);
    stage.transform().SetPosition({0, 0.9f, -10});
    GameObject& backdrop = GameObject::Create("Backdrop");
    auto& flat = backdrop.Add<Camera>();
    flat.SetOrthographic(true);
    flat.SetCullingMask(~(1u << 3));
    backdrop.transform().SetPosition({0, 0, -10});
    GameObject& card = GameObject::Create("Card");
    card.transform().SetPosition({1, -1.5f, 0});
    card.Add<BoxCollider>().size = Vec3(2, 3, 0.5f);
    auto& clicker = card.Add<ClickOnly>();

    const auto targets = EventSystem::Targets();
    ASSERT_EQ(targets.size(), 1u);
    const Rect drawn{Vec2(flat.WorldToScreenPoint({0, -3, 0})), Vec2(flat.WorldToScreenPoint({2, 0, 0}))};
    EXPECT_NEAR(targets[0].rect.min.x, drawn.min.x, 1);
    EXPECT_NEAR(targets[0].rect.min.y, drawn.min.y, 1);
    EXPECT_NEAR(targets[0].rect.max.x, drawn.max.x, 1);
    EXPECT_NEAR(targets[0].rect.max.y, drawn.max.y, 1);
    // and a tap anywhere in it is heard
    Tap(targets[0].rect.min + Vec2(2));
    EXPECT_EQ(clicker.clicks, 1);
}

TEST_F(PointerEventsTest, ACanvasStandingInTheWorldTakesTapsWhereTheCameraSeesIt) {
    GameObject& eye = GameObject::Create("Camera");
    auto& camera = eye.Add<Camera>();
    camera.SetOrthographic(true);
    eye.transform().SetPosition({0, 0, -10});
    GameObject& board = GameObject::CreateRect("Board");
    auto& sign = board.Add<Canvas>();
    sign.SetMode(Canvas::Mode::World);
    sign.SetCamera(&camera);
    board.rect()->SetSizeDelta({400, 400});
    board.transform().SetLocalScale(Vec3(0.01f, 0.01f, 1));
    board.transform().SetPosition({2, 1, 0});
    GameObject& a = GameObject::CreateRect("A", board);
    a.rect()->SetSizeDelta({100, 100});
    a.Add<Graphic>();
    a.Add<Recorder>();

    const Vec2 middle = Vec2(camera.WorldToScreenPoint({2, 1, 0}));
    Tap(middle);
    EXPECT_EQ(std::ranges::count(Take(), "A:click"), 1);
    Tap(Vec2(camera.WorldToScreenPoint({2.6f, 1, 0})));
    EXPECT_TRUE(Take().empty()) << "beside it, on the world canvas but off the graphic";
}

TEST_F(PointerEventsTest, WithoutUIThePressGoesToTheNearestColliderThatTheCameraSees) {
    GameObject& eye = GameObject::Create("Camera");
    eye.tag = "MainCamera";
    auto& camera = eye.Add<Camera>();
    camera.SetOrthographic(true);
    eye.transform().SetPosition({0, 0, -10});
    GameObject& far = GameObject::Create("Far");
    far.transform().SetPosition({0, 0, 5});
    far.Add<BoxCollider2D>();
    far.Add<Recorder>();
    GameObject& near = GameObject::Create("Near");
    near.transform().SetLocalScale(Vec3(1, 1, 0));  // flat, as panels rest
    near.Add<BoxCollider>();
    near.Add<Recorder>();

    const Vec2 middle = Vec2(camera.WorldToScreenPoint({0, 0, 0}));
    Tap(middle);
    EXPECT_EQ(std::ranges::count(Take(), "Near:click"), 1);
    EXPECT_FALSE(Input::IsPointerOverUI(0));

    near.SetActive(false);
    Tap(middle);
    EXPECT_EQ(std::ranges::count(Take(), "Far:click"), 1);
}

}  // namespace
