/*
 * Opens, closes and shakes a dialog, looking at the frames in between as well as at the end. One
 * Step catches the window in mid-animation, and half a second lets it finish before scale, alpha,
 * taps and callbacks are checked.
 */
#include "engine/ui/ui_window.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "support/pointer_fixture.h"

namespace {

class UIWindowTest : public PointerFixture {};

TEST_F(UIWindowTest, ItPopsInWhenOpenedAndOutBeforeItTurnsOff) {
    GameObject& dialog = Panel("Dialog", {640, 360}, {400, 300});
    // Turned off before the window is added, so Open has to switch the object on itself.
    dialog.SetActive(false);
    UIWindow& window = dialog.Add<UIWindow>();
    int opened = 0, closed = 0;
    window.onOpened.Add(&window, [&] { ++opened; });
    window.onClosed.Add(&window, [&] { ++closed; });

    window.Open();
    Step();
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_LT(dialog.transform().localScale().x, 1);
    EXPECT_FALSE(CanvasGroup::InteractableAt(dialog)) << "no taps while it pops in";
    Step(0.5f);
    EXPECT_NEAR(dialog.transform().localScale().x, 1, 1e-3f);
    EXPECT_NEAR(CanvasGroup::AlphaAt(dialog), 1, 1e-3f);
    EXPECT_TRUE(CanvasGroup::InteractableAt(dialog));
    EXPECT_EQ(opened, 1);

    window.Close();
    Step();
    // After Close, isOpen is false at once, while the object stays active until the animation
    // ends. The two must not be taken for the same thing.
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_FALSE(window.isOpen());
    Step(0.5f);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(dialog.transform().localScale().x, 1, 1e-6f) << "ready to pop in again";
}

TEST_F(UIWindowTest, AShakeSwingsAndComesHome) {
    GameObject& dialog = Panel("Dialog", {640, 360}, {400, 300});
    UIWindow& window = dialog.Add<UIWindow>();
    Step(0.5f);
    // Read after half a second, when the dialog is at rest, as the final check compares with it.
    const Vec3 home = dialog.transform().localPosition();
    window.Shake();
    float widest = 0;
    for (int i = 0; i < 20; ++i) {
        Step();
        // The widest swing is kept because a single frame could catch the dialog just as it passes
        // through its home.
        widest = std::max(widest, std::abs(dialog.transform().localPosition().x - home.x));
    }
    EXPECT_GT(widest, 5);
    window.Shake();  // a second shake mid-way must not shift its home
    Step(1);
    EXPECT_NEAR(dialog.transform().localPosition().x, home.x, 1e-4f);
}

}  // namespace
