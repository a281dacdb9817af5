/*
 * Steps three small widgets through time and input: a badge that shows, hides and removes itself,
 * a component that moves a state machine on at a tap, and a button that plays a sound. The badge
 * tests look just before and just after each moment at which something should happen. The tap
 * tests inject fingers and step a frame, so that the component sees them as it would real ones.
 */
#include <gtest/gtest.h>

#include "core/audio/audio_fixture.h"
#include "core/widgets/collider_button_sound.h"
#include "core/widgets/intro_badge.h"
#include "core/widgets/tap_to_change_state.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/scene/state_machine.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

class IntroBadgeTest : public WorldFixture {
protected:
    /// A badge whose animator knows the states "Idle", "In" and "Out".
    IntroBadge& Badge() {
        auto controller = std::make_shared<AnimatorController>();
        for (const char* name : {"Idle", "In", "Out"}) controller->states.push_back({.name = name});
        controller->defaultState = "Idle";
        GameObject& object = GameObject::Create("Badge");
        // Inactive while it is put together, so the badge wakes with its animator and controller
        // already in place.
        object.SetActive(false);
        animator = object.Add<Animator>();
        animator->SetController(controller);
        badge = object.Add<IntroBadge>();
        // Any size but 1 would do: the first test expects the badge to set its scale to 1 when it
        // shows.
        object.transform().SetLocalScale(Vec3(0.2f));
        object.SetActive(true);
        return *badge;
    }

    Ref<Animator> animator;
    // A Ref turns false once its object is destroyed, so tests can still ask after a badge that
    // has removed itself.
    Ref<IntroBadge> badge;
};

TEST_F(IntroBadgeTest, ShowsAtOnceHidesAfterFourSecondsAndGoesAfterSix) {
    Badge();
    EXPECT_EQ(animator->currentState(), "In");
    EXPECT_EQ(badge->transform().localScale(), Vec3(1));
    // The steps end at 3.9, 4.1, 5.9 and 6.1 seconds, a tenth either side of the hiding at 4 and
    // the removal at 6.
    Step(3.9f);
    EXPECT_EQ(animator->currentState(), "In");
    Step(0.2f);
    EXPECT_EQ(animator->currentState(), "Out");
    Step(1.8f);
    EXPECT_TRUE(badge);
    Step(0.2f);
    EXPECT_FALSE(badge);
}

TEST_F(IntroBadgeTest, SkippingHidesAtOnceAndRemovesTwoSecondsLater) {
    Badge();
    Step(1);
    badge->Skip();
    EXPECT_EQ(animator->currentState(), "Out");
    // Skipped at 1 second, the badge is still there at 2.9 and gone at 3.1, long before the usual
    // 6.
    Step(1.9f);
    ASSERT_TRUE(badge);
    EXPECT_TRUE(badge->gameObject().activeSelf());
    Step(0.2f);
    EXPECT_FALSE(badge);
}

TEST_F(IntroBadgeTest, ADelayedBadgeWaitsBeforeShowingAndNeedsNoAnimator) {
    GameObject& object = GameObject::Create("Holder");
    object.SetActive(false);
    auto& delayed = object.Add<IntroBadge>();
    // Set before the object is activated, so the delay is there when the badge starts.
    delayed._showDelay = 1;
    object.SetActive(true);
    Step(0.9f);
    // With no animator to ask, the state is read from the badge itself.
    EXPECT_EQ(delayed._currentState, "");
    Step(0.2f);
    EXPECT_EQ(delayed._currentState, "In");
}

class TapToChangeStateTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Input::Reset();
        Input::Install();
        GameObject& root = GameObject::Create("Machine");
        root.SetActive(false);
        // The children are the machine's states, and the first of them is the one it starts in.
        for (const char* name : {"First", "Second", "Third"}) GameObject::Create(name, root);
        machine = root.Add<StateMachine>();
        root.SetActive(true);
        GameObject::Create("Tapper").Add<TapToChangeState>()._stateMachine = machine;
        Step();
    }
    // Gives an empty name when the machine has no current state, so a failed test reports that and
    // does not crash.
    std::string State() const { return machine->currentState() ? machine->currentState()->name : ""; }

    Ref<StateMachine> machine;
};

TEST_F(TapToChangeStateTest, OneFingerDownMovesOnOnceAndTwoDoNothing) {
    ASSERT_EQ(State(), "First");
    // The move comes in the frame the finger goes down; holding and lifting it add nothing.
    Input::InjectDown(0, Vec2(100, 100));
    Step();
    EXPECT_EQ(State(), "Second");
    Step(0.5f);  // held, not tapped again
    Input::InjectUp(0);
    Step();
    EXPECT_EQ(State(), "Second");

    Input::InjectDown(0, Vec2(100, 100));
    // Both fingers go down before the same step, so no frame sees the first one alone.
    Input::InjectDown(1, Vec2(300, 100));
    Step();
    Input::InjectUp(0);
    Input::InjectUp(1);
    Step();
    EXPECT_EQ(State(), "Second");
}

using ColliderButtonSoundTest = AudioFixture;

TEST_F(ColliderButtonSoundTest, ATapPlaysItsEffect) {
    Mount();
    auto& button = GameObject::Create("Button").Add<ColliderButtonSound>();
    button._sfx = "audio/beep";
    button.UE_Play();
    Step(0.1f);
    // The manager knows the sound by the last part of its address.
    EXPECT_TRUE(m_manager->IsPlaying("beep"));
}

}  // namespace
