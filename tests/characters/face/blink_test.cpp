/*
 * Steps a simulated world in small frames and watches two child objects to check how long a blink
 * lasts and how far apart blinks begin. The second test enters a state machine group many times
 * and collects the variants it picks. Both share only the world fixture.
 */
#include "characters/face/blink.h"

#include <gtest/gtest.h>

#include "support/world_fixture.h"

namespace {

using Blinking = WorldFixture;

TEST_F(Blinking, LidsShowForTheBlinkAndNotAgainWithinTheInterval) {
    GameObject& face = GameObject::Create("Face");
    GameObject::Create("left", face);
    GameObject::Create("right", face);
    face.Add<Blink>();
    std::vector<float> shown;  // seconds at which a blink began
    float shutFor = 0, longest = 0;
    bool was = false;
    // 2000 frames of 0.01 s make twenty seconds.
    for (int frame = 0; frame < 100 * 20; ++frame) {
        World::Step(0.01f);
        const bool now = face.Find("left")->activeSelf();
        EXPECT_EQ(now, face.Find("right")->activeSelf());
        // Only the change from hidden to shown counts, so a blink that lasts several frames is
        // recorded once.
        if (now && !was) {
            shown.push_back(float(frame) * 0.01f);
        }
        shutFor = now ? shutFor + 0.01f : 0;
        longest = std::max(longest, shutFor);
        was = now;
    }
    ASSERT_GE(shown.size(), 3u);
    EXPECT_LE(longest, 0.1f);
    for (size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GE(shown[i] - shown[i - 1], 3.0f);
    }
}

TEST_F(Blinking, AVariantIsPickedFromItsRangeOnEnteringTheGroup) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"variant", AnimatorController::Kind::Int, 0});
    auto pick = std::make_shared<StateMachineRandomAnimation>();
    pick->PropertyName = "variant";
    pick->RangeMin = 0;
    pick->RangeMax = 3;
    GameObject& figure = GameObject::Create("Figure");
    auto& animator = figure.Add<Animator>();
    animator.SetController(controller);
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        pick->OnStateMachineEnter(animator);
        seen.insert(animator.GetInteger("variant"));
    }
    // The upper bound is exclusive: with a range of 0 to 3, a 3 must not turn up.
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

}  // namespace
