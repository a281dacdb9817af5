/*
 * Drives buttons, toggles and sliders with injected presses, taps and swipes, and checks both what
 * they report and how they look. Controls are built from panels on the fixture's canvas, and a
 * panel's position is turned into the pixel to press. One counting component listens to their
 * events, so a test can tell how many reports came and what the last value was. Squashes, tints
 * and fades take time, so the tests step the world before reading their results.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/pointer_fixture.h"

namespace {

/// Counts what it is told.
class Counter : public Component {
public:
    int count = 0;
    float last = 0;
    void Hit() { ++count; }
    void Heard(float value) {
        ++count;
        last = value;
    }
};

class ControlsTest : public PointerFixture {
protected:
    Button& MakeButton(const std::string& name, Vec2 center, Node parent = {}) {
        Button& button = Panel(name, center, {120, 120}, parent).Add<Button>();
        // Every button made here reports to the same counter, so its count is a total over them.
        button.onClick.Add(&counter(), &Counter::Hit);
        return button;
    }
    Counter& counter() {
        // Made on first use; later calls return the same component, which lets a test reset or
        // read the count at any point.
        if (!m_counter) m_counter = &GameObject::Create("Counter").Add<Counter>();
        return *m_counter;
    }

private:
    // Not owned here: it is valid only while its object stays in the scene.
    Counter* m_counter = nullptr;
};

TEST_F(ControlsTest, AButtonClicksAndSquashesUnderThePressThenSpringsBack) {
    Button& button = MakeButton("Play", {300, 300});
    Input::InjectDown(0, PixelOf(button.gameObject()));
    Step(0.2f);
    EXPECT_NEAR(button.transform().localScale().x, 0.9f, 1e-3f);
    // Holding the button down is no click yet; the click comes with the release.
    EXPECT_EQ(counter().count, 0);
    Input::InjectUp(0);
    Step();
    EXPECT_EQ(counter().count, 1);
    // This early it only has to be on its way back; the resting size is checked after another 0.5
    // s.
    Step(0.1f);
    EXPECT_GT(button.transform().localScale().x, 0.9f);
    Step(0.5f);
    EXPECT_NEAR(button.transform().localScale().x, 1, 1e-3f);
}

TEST_F(ControlsTest, ATweenStartedAfterTheButtonsOwnOnTheSameSizeHasTheLastWord) {
    struct Case {
        const char* what;
        bool whileHeld;  // started between the press and the release, else by the click
        bool move;       // a move rather than a change of size
        float scale;     // where the button ends
    };
    float x = 0;
    for (const Case& c : {Case{"hidden by its click", false, false, 0}, Case{"hidden while held", true, false, 0},
                          Case{"moved by its click", false, true, 1}}) {
        SCOPED_TRACE(c.what);
        // The buttons of earlier cases stay in the scene. Centres at 200, 400 and 600 keep these
        // 120-wide panels apart, so each press meets its own button.
        Button& button = MakeButton(c.what, {x += 200, 300});
        GameObject& object = button.gameObject();
        const auto start = [&object, c] {
            c.move ? TweenMove(object, object.transform().position() + Vec3(5, 0, 0), 0.2f)
                   : TweenScale(object, 0, 0.2f).Ease(Ease::OutSine);
        };
        if (!c.whileHeld) button.onClick.Add(&button, [start] { start(); });
        Input::InjectDown(0, PixelOf(object));
        Step(0.05f);
        if (c.whileHeld) {
            start();
            Step(0.1f);
        }
        Input::InjectUp(0);
        // Long enough for the 0.2 s tween and the spring back together. The spring must not undo a
        // size taken to 0, but after a mere move it still has to bring the button back to 1.
        Step(1);
        EXPECT_NEAR(object.transform().localScale().x, c.scale, 1e-3f);
    }
}

// A loading cover, say, that was last shown in a tall window and is shown again in a wide one.
TEST_F(ControlsTest, ACoverHiddenWhileTheWindowChangedCoversTheWholeWindowWhenShownAgain) {
    // The screen size is shared by the whole program, so it is kept here and put back at the end.
    const Vec2i before = Vec2i(Screen::size());
    const auto resize = [](Vec2i size) {
        Screen::SetSize(size);
        UiDrawing::FitCanvases();  // as the window does when it learns its new size
    };
    resize({1280, 720});
    // Far to the right, where a cover still fitted to the tall window would leave the button open
    // to the tap.
    Button& button = MakeButton("Game", {1100, 360});
    GameObject& cover = GameObject::CreateRect("Cover");
    // Sorted above the button's canvas, so that the shade meets the tap first.
    cover.Add<Canvas>().SetSortingOrder(100);
    GameObject& shade = GameObject::CreateRect("Shade", cover);
    // Anchors at opposite corners with no size added make the shade exactly as large as the cover,
    // whatever size that has.
    shade.rect()->SetAnchors(Vec2(0), Vec2(1));
    shade.rect()->SetSizeDelta(Vec2(0));
    shade.Add<Graphic>();
    resize({800, 1280});
    // Hidden between the two resizes, so the cover is inactive when the window turns wide and has
    // to catch up on being shown.
    cover.SetActive(false);
    resize({1280, 720});
    cover.SetActive(true);
    Tap(PixelOf(button.gameObject()));
    EXPECT_EQ(counter().count, 0) << "the tap went past the cover";
    resize(before);
}

TEST_F(ControlsTest, AButtonThatCannotBeUsedTakesNoClickAndGreys) {
    GameObject& panel = GameObject::CreateRect("Dialog", canvas->gameObject());
    auto& group = panel.Add<CanvasGroup>();
    // One button is blocked through a group above it, the other by its own switch; both must
    // refuse the tap and end in the same grey.
    group.interactable = false;
    Button& blocked = MakeButton("Blocked", {300, 300}, panel);
    Button& off = MakeButton("Off", {600, 300});
    off.SetInteractable(false);
    Tap(PixelOf(blocked.gameObject()));
    Tap(PixelOf(off.gameObject()));
    EXPECT_EQ(counter().count, 0);
    EXPECT_NEAR(blocked.transform().localScale().x, 1, 1e-6f) << "no squash either";
    Step(0.3f);
    const Color grey = off.Get<Graphic>()->color();
    EXPECT_LT(grey.r, 0.9f);
    EXPECT_NEAR(grey.r, grey.g, 0.05f);
    EXPECT_EQ(blocked.Get<Graphic>()->color(), grey);

    group.interactable = true;
    Step(0.3f);
    EXPECT_EQ(blocked.Get<Graphic>()->color(), (Color{1, 1, 1, 1})) << "its own colour again";
    Tap(PixelOf(blocked.gameObject()));
    EXPECT_EQ(counter().count, 1);

    // A colour that the game gives it later is the one it tints from then on.
    const Color coral = Color::Hex(0xff5d73);
    // Set while the button is still greyed. It must become the new base of the tint, so that
    // enabling the button brings out coral and not the earlier colour.
    off.Get<Graphic>()->SetColor(coral);
    off.SetInteractable(true);
    Step(0.3f);
    EXPECT_EQ(off.Get<Graphic>()->color(), coral);
}

// A dimmer behind a window, say, that closes the window when tapped and fades away as it does.
TEST_F(ControlsTest, AButtonsTintLeavesTheFadeOfItsOwnCanvasGroupAlone) {
    Button& dimmer = MakeButton("Dimmer", {300, 300});
    GameObject& object = dimmer.gameObject();
    auto& group = object.Add<CanvasGroup>();
    group.alpha = 0.55f;
    dimmer.onClick.Add(&dimmer, [&object] { TweenAlpha(object, 0, 0.1f); });
    Input::InjectDown(0, PixelOf(object));
    Step(0.2f);
    EXPECT_FLOAT_EQ(group.alpha, 0.55f) << "pressed";
    // The tint goes into the graphic's own colour, while the group's alpha is left to the game.
    EXPECT_LT(dimmer.Get<Graphic>()->color().r, 1) << "the press still tints what it draws";
    Input::InjectUp(0);
    // This step delivers the release, whose click starts the 0.1 s fade; the next one looks at it
    // before it has ended.
    Step();
    Step(0.05f);
    EXPECT_LT(group.alpha, 0.55f) << "the fade goes down from where it was, never up";
    Step(0.3f);
    EXPECT_FLOAT_EQ(group.alpha, 0) << "released and faded";
    dimmer.SetInteractable(false);
    Step(0.3f);
    // Greying a dimmer that has faded out must not make it visible again.
    EXPECT_FLOAT_EQ(group.alpha, 0) << "greyed";
}

TEST_F(ControlsTest, TogglesInAGroupKeepOneOn) {
    GameObject& holder = GameObject::CreateRect("Choices", canvas->gameObject());
    auto& group = holder.Add<ToggleGroup>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Toggle& toggle = Panel("Choice" + std::to_string(i), {200 + 200 * i, 300}, {100, 100}, holder).Add<Toggle>();
        toggle.SetGroup(&group);
        toggle.onValueChanged.Add(&counter(), &Counter::Heard);
        toggles.push_back(&toggle);
    }
    // No toggle was switched on by the test; the group has picked one by the end of this step.
    Step();
    EXPECT_TRUE(toggles[0]->isOn()) << "a group that must keep one on starts with one";
    // Drops whatever the setup reported, so that only the taps below are counted.
    counter().count = 0;

    Tap(PixelOf(toggles[2]->gameObject()));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // One tap gives two reports: the first toggle going off and the third coming on.
    EXPECT_EQ(counter().count, 2);

    Tap(PixelOf(toggles[2]->gameObject()));
    EXPECT_TRUE(toggles[2]->isOn()) << "the last one on stays on";

    // With this set, the same tap that was refused above leaves the group with none on.
    group.allowSwitchOff = true;
    Tap(PixelOf(toggles[2]->gameObject()));
    EXPECT_FALSE(group.AnyOn());
}

TEST_F(ControlsTest, ASliderFollowsTheFingerInWholeNumbersAndMovesItsFillAndHandle) {
    GameObject& track = Panel("Volume", {640, 300}, {400, 40});
    GameObject& area = GameObject::CreateRect("Area", track);
    area.rect()->SetAnchors(Vec2(0), Vec2(1));
    area.rect()->SetSizeDelta(Vec2(0));
    GameObject& fill = GameObject::CreateRect("Fill", area);
    GameObject& handle = GameObject::CreateRect("Handle", area);
    Slider& slider = track.Add<Slider>();
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    slider.onValueChanged.Add(&counter(), &Counter::Heard);
    // The slider moves its parts through their anchors: at 5 in a range of 0 to 10, the fill ends
    // and the handle stands at 0.5 of the area.
    slider.SetParts(fill.rect(), handle.rect());
    slider.SetValue(5);
    EXPECT_EQ(fill.rect()->anchorMax(), Vec2(0.5f, 1));
    EXPECT_EQ(handle.rect()->anchorMin(), Vec2(0.5f, 0));

    const Vec2 left = canvas->WorldToScreen(track.rect()->worldBounds().min);
    const float width = 400 * canvas->scaleFactor();
    // 0.33 of the way along a range of 10 is 3.3, which whole numbers turn into 3. The 10 pixels
    // upwards lift the tap off the track's lower edge.
    Tap(left + Vec2(width * 0.33f, 10));
    EXPECT_EQ(slider.value(), 3);
    EXPECT_EQ(counter().last, 3);

    // The finger ends a full track width beyond the right end, which would read as 20 without the
    // clamp.
    Swipe(left + Vec2(width * 0.5f, 10), left + Vec2(width * 2, 10));
    EXPECT_EQ(slider.value(), 10) << "clamped at the end";
    slider.SetValue(-4);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), 0);
}

TEST_F(ControlsTest, ASliderReadsThePointerAlongItsDirection) {
    GameObject& track = Panel("Track", {640, 360}, {400, 400});
    GameObject& fill = GameObject::CreateRect("Fill", track);
    Slider& slider = track.Add<Slider>();
    // There is no handle here, so null is passed for it. The range is not set either, and the
    // expected values run from 0 to 1.
    slider.SetParts(fill.rect(), nullptr);
    const Vec2 corner = canvas->WorldToScreen(track.rect()->worldBounds().min);
    // 100 of 400 units along both axes, so one point serves the horizontal and the vertical
    // directions alike.
    const Vec2 quarter = corner + Vec2(100, 100) * canvas->scaleFactor();
    using Direction = Slider::Direction;
    struct Case {
        Direction direction;
        // Read from the left or the bottom the point gives 0.25; read from the opposite end it
        // gives 1 - 0.25 = 0.75.
        float value;
        // The fill spans from the end where the direction starts up to the value, so right to left
        // at 0.75 covers 0.25 to 1.
        Vec2 fillMin, fillMax;
    };
    for (const Case& each : {Case{Direction::LeftToRight, 0.25f, {0, 0}, {0.25f, 1}},
                             Case{Direction::RightToLeft, 0.75f, {0.25f, 0}, {1, 1}},
                             Case{Direction::BottomToTop, 0.25f, {0, 0}, {1, 0.25f}},
                             Case{Direction::TopToBottom, 0.75f, {0, 0.25f}, {1, 1}}}) {
        slider.SetDirection(each.direction);
        // Back to the middle, which no case expects, so that a value left by the case before
        // cannot pass for this one's.
        slider.SetValue(0.5f);
        Tap(quarter);
        EXPECT_NEAR(slider.value(), each.value, 1e-3f) << int(each.direction);
        EXPECT_NEAR(glm::length(fill.rect()->anchorMin() - each.fillMin), 0, 1e-3f) << int(each.direction);
        EXPECT_NEAR(glm::length(fill.rect()->anchorMax() - each.fillMax), 0, 1e-3f) << int(each.direction);
    }
}

}  // namespace
