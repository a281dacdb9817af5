/*
 * Taps and direct calls show that SingleClick lets one interaction through and then stays closed
 * until its delay has passed. In the first test it shares a Button's onClick with a counter, and
 * its flag, the button and the EventTrigger go off together. The second test calls OnInteraction
 * on an object with no button at all.
 */
#include "core/toolkit/single_click.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "support/pointer_fixture.h"

namespace {

class SingleClickTest : public PointerFixture {};

TEST_F(SingleClickTest, ABurstOfTapsCountsOnceAndATapAfterTheDelayCountsAgain) {
    GameObject& object = Panel("Go", {640, 360}, {150, 150});
    Button& button = object.Add<Button>();
    object.Add<EventTrigger>();
    auto& debounce = object.Add<Fernwick::SingleClick>();
    int actions = 0;
    button.onClick.Add(&debounce, &Fernwick::SingleClick::OnInteraction);
    button.onClick.Add(&debounce, [&] { ++actions; });
    const Vec2 pixel = PixelOf(object);

    // Each pass lets half a second go by, so the closed time must outlast all three taps. The two
    // further seconds below must then be enough to open it again.
    for (int tap = 0; tap < 3; ++tap) {
        Tap(pixel);
        Step(0.5f);
    }
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(debounce.IsInteractive);
    EXPECT_FALSE(button.interactable());
    EXPECT_FALSE(object.Get<EventTrigger>()->enabled());

    Step(2);
    EXPECT_TRUE(debounce.IsInteractive);
    EXPECT_TRUE(object.Get<EventTrigger>()->enabled());
    Tap(pixel);
    EXPECT_EQ(actions, 2);
    Step(0.5f);
    EXPECT_NEAR(object.transform().localScale().x, 1, 1e-3f) << "the swell and the squash both settle";
}

TEST_F(SingleClickTest, ItSwellsAndWorksWithoutAButton) {
    GameObject& object = GameObject::Create("Bare");
    auto& debounce = object.Add<Fernwick::SingleClick>();
    debounce.delayEnable = 1;
    debounce.OnInteraction();
    Step(0.1f);
    EXPECT_GT(object.transform().localScale().x, 1.05f);
    Step(0.2f);
    EXPECT_NEAR(object.transform().localScale().x, 1, 1e-3f);
    // This comes 0.3 seconds into a delay of one second, so the flag is still down from the first
    // call.
    debounce.OnInteraction();
    EXPECT_FALSE(debounce.IsInteractive);
    Step(1);
    EXPECT_TRUE(debounce.IsInteractive);
    DestroyNow(object);
    Step(2);  // the pending re-enable went with it
}

}  // namespace
