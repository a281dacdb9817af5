/*
 * Checks the overlay's progress display, its showing and hiding, and the rule that a single
 * instance lives on across scenes.
 */
#include "core/loading/loading_screen.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

using LoadingScreenTest = WorldFixture;

TEST_F(LoadingScreenTest, ShowsProgressAsAWholePercentRoundedUp) {
    LoadingScreen& overlay = GameObject::Create("Overlay").Add<LoadingScreen>();
    EXPECT_FALSE(overlay.gameObject().activeSelf()) << "hidden when it wakes";
    overlay.Show();
    EXPECT_TRUE(overlay.gameObject().activeSelf());
    EXPECT_TRUE(overlay.isLoading());
    struct Case {
        float progress;
        float fill;
        const char* text;
    };
    // The percent is rounded up, so 0.004, or 0.4%, already reads 1%. The fill stops at 1, but the
    // text does not and shows 120%.
    for (const Case& each :
         {Case{0.004f, 0.004f, "1%"}, Case{0.9f, 0.9f, "90%"}, Case{1.2f, 1, "120%"}, Case{0, 0, "0%"}}) {
        overlay.SetProgress(each.progress);
        EXPECT_FLOAT_EQ(overlay.fill(), each.fill);
        EXPECT_EQ(overlay.percentText(), each.text);
    }
    overlay.Hide();
    EXPECT_FALSE(overlay.isLoading());
    EXPECT_FALSE(overlay.gameObject().activeSelf());
}

TEST_F(LoadingScreenTest, ASecondOverlayDestroysItselfAndTheFirstOutlivesItsScene) {
    LoadingScreen& first = GameObject::Create("Overlay").Add<LoadingScreen>();
    GameObject& again = GameObject::Create("Overlay again");
    again.Add<LoadingScreen>();
    // A Ref turns empty once its object is destroyed, so it can be tested after the step, when the
    // plain reference must no longer be used.
    const Ref<GameObject> second = again;
    Step();
    EXPECT_FALSE(second);
    World::ClearScene();
    EXPECT_EQ(LoadingScreen::Instance(), &first);
}

}  // namespace
