/*
 * Checks the hint hand that appears after ten idle seconds, through its states, its events and the
 * visibility of the hand object. The first fixture builds a bare hand without clips, so its tests
 * end a gesture themselves by calling _AnimationComplete. The second loads the hand from the
 * game's pack and lets the clips end the gesture. Timed tests step to just before and just after
 * the ten seconds.
 */
#include "hub/help/help_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "support/pointer_fixture.h"

using Hub::HelpController;
using HelpState = HelpController::HelpState;
using Gesture = HelpController::AnimationStates;

namespace {

// Counts how often each event or callback came, so that a test can tell one call from two.
class Counter : public Component {
public:
    int started = 0, canceled = 0, complete = 0, callbacks = 0;
    void Started() { ++started; }
    void Canceled() { ++canceled; }
    void Complete() { ++complete; }
    void Called() { ++callbacks; }
};

class HelpControllerTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        GameObject& object = GameObject::Create("Help");
        m_hand = &GameObject::Create("Hand", object);
        // Setup's scale lands on the hand's first child, so the bare hand needs one for the scale
        // to be read back.
        GameObject::Create("Picture", *m_hand);
        m_help = &object.Add<HelpController>();
        m_help->SetHand(*m_hand);
        m_counter = &object.Add<Counter>();
        m_help->EventHelpStarted.Add(m_counter, &Counter::Started);
        m_help->EventHelpCanceled.Add(m_counter, &Counter::Canceled);
        m_help->EventHelpComplete.Add(m_counter, &Counter::Complete);
        Step();
        Log::TakeLines();
    }
    void TearDown() override {
        Log::TakeLines();
        PointerFixture::TearDown();
    }

    HelpController* m_help = nullptr;
    GameObject* m_hand = nullptr;
    Counter* m_counter = nullptr;
};

TEST_F(HelpControllerTest, AfterTenIdleSecondsItTapsAtOneOfItsPlaces) {
    const std::vector<Vec3> places = {Vec3(1, 2, 0), Vec3(-3, 0.5f, 0)};
    m_help->Setup(places, 1.5f, true);
    EXPECT_FLOAT_EQ(m_hand->childList().front()->transform().localScale().x, 1.5f);
    m_help->StartHelp();
    EXPECT_FALSE(m_hand->activeSelf());
    // 9.8 seconds is short of the wait and 0.4 more makes 10.2, which pins the hint to about ten
    // seconds without resting on an exact frame.
    Step(9.8f);
    EXPECT_EQ(m_counter->started, 0);
    Step(0.4f);
    EXPECT_EQ(m_counter->started, 1);
    EXPECT_EQ(m_help->state(), HelpState::Animating);
    EXPECT_TRUE(m_hand->activeSelf());
    const Vec3 at = m_help->transform().position();
    // Which of the two places is picked is left open, so either is accepted here.
    EXPECT_TRUE(at == places[0] || at == places[1]);

    // Over many hints both places come up.
    std::set<float> seen;
    for (int i = 0; i < 30; ++i) {
        // Ends the running gesture by hand and triggers the next without the wait. The two places
        // differ in x, 1 and -3, so x alone tells them apart. With an even pick, 30 rounds would
        // miss one of them about twice in 2^30 runs.
        m_help->_AnimationComplete();
        m_help->TriggerHelp();
        seen.insert(m_help->transform().position().x);
    }
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(HelpControllerTest, WithoutAutoPlayItWaitsForTheOwnerToShowIt) {
    m_help->Setup(false);
    m_help->StartHelp();
    Step(10.2f);
    EXPECT_EQ(m_counter->started, 1);
    // The wait still ends with the started event, but the state stops at Trigger with the hand
    // hidden until ShowHelp is called.
    EXPECT_EQ(m_help->state(), HelpState::Trigger);
    EXPECT_FALSE(m_hand->activeSelf());
    m_help->ShowHelp();
    EXPECT_EQ(m_help->state(), HelpState::Animating);
    EXPECT_TRUE(m_hand->activeSelf());
}

TEST_F(HelpControllerTest, ATouchCancelsTheGestureAndTheNextHintComesTenSecondsAfterTheFingerLifts) {
    m_help->StartHelp();
    // Skips the ten seconds; StartHelp alone would leave the state waiting.
    m_help->TriggerHelp();
    ASSERT_EQ(m_help->state(), HelpState::Animating);
    Input::InjectDown(0, Vec2(100, 100));
    Step();
    EXPECT_EQ(m_counter->canceled, 1);
    EXPECT_FALSE(m_hand->activeSelf());
    // A finger held down keeps the hint away however long it stays.
    Step(15);
    EXPECT_EQ(m_counter->started, 1);
    Input::InjectUp(0);
    Step();
    // Time spent with the finger down counts for nothing: after 15 held seconds the hint still
    // needs the full wait from the lift, so it is absent at 9.8 seconds and there at 10.2.
    Step(9.8f);
    EXPECT_EQ(m_counter->started, 1);
    Step(0.4f);
    EXPECT_EQ(m_counter->started, 2);
}

TEST_F(HelpControllerTest, AGestureEndsWithItsCallbackOnceAndTheWaitStartsAgain) {
    m_help->StartHelp();
    m_help->PlayState(Gesture::default_clickDragUp, Callback<>(m_counter, &Counter::Called));
    EXPECT_EQ(m_help->animation(), Gesture::default_clickDragUp);
    m_help->_AnimationComplete();
    // A second end finds the callback already spent, so callbacks stays at 1, while the complete
    // event is raised again and reaches 2.
    m_help->_AnimationComplete();
    EXPECT_EQ(m_counter->callbacks, 1);
    EXPECT_EQ(m_counter->complete, 2);
    EXPECT_EQ(m_help->state(), HelpState::Waiting);
    EXPECT_FALSE(m_hand->activeSelf());
}

TEST_F(HelpControllerTest, ShowingOverARunningGestureCancelsItAndStopHelpHidesQuietly) {
    m_help->StartHelp();
    m_help->PlayState(Gesture::default_click, Callback<>(m_counter, &Counter::Called));
    // Replaces the gesture that PlayState began: that one counts as canceled and its callback is
    // dropped, which the later zero for callbacks confirms.
    m_help->ShowHelp();
    EXPECT_EQ(m_counter->canceled, 1);
    EXPECT_TRUE(m_hand->activeSelf());
    // The idle wait runs under the new gesture, so the hint is due again ten seconds on.
    EXPECT_EQ(m_help->state(), HelpState::Waiting);
    m_help->_AnimationComplete();
    EXPECT_EQ(m_counter->callbacks, 0);

    // No gesture is running this time, so the state becomes Animating instead of staying at
    // Waiting as it did above.
    m_help->ShowHelp();
    ASSERT_EQ(m_help->state(), HelpState::Animating);
    m_help->StopHelp();
    EXPECT_EQ(m_help->state(), HelpState::None);
    EXPECT_FALSE(m_hand->activeSelf());
    // Still the 1 from the replaced gesture: StopHelp raises no cancel of its own.
    EXPECT_EQ(m_counter->canceled, 1);
    // Twice the usual wait, to show that StopHelp ended the waiting too. Neither PlayState nor
    // ShowHelp raised the started event either.
    Step(20);
    EXPECT_EQ(m_counter->started, 0);
}

}  // namespace

#include "app/types.h"
#include "engine/content/content.h"
#include "engine/content/pack.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/enum_names.h"
#include "support/paths.h"

namespace {

/// The hand as the game ships it: its gesture clips must show the finger and end the gesture by themselves.
class ShippedHelpHandTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterTypes();
        Content::Mount(std::make_shared<Pack>(PackFile()), true);
    }
    void TearDown() override {
        // The world goes before the content is unmounted, so that objects made from the pack are
        // gone before the pack is.
        World::Shutdown();
        Content::Unmount();
        Log::TakeLines();
        WorldFixture::TearDown();
    }
};

TEST_F(ShippedHelpHandTest, EachGestureShowsTheFingerAndEndsByItself) {
    const auto hand = Instantiate(Content::LoadNow<Template>("hub/help/HelpHand"));
    ASSERT_TRUE(hand);
    auto help = hand->Get<HelpController>();
    auto& counter = GameObject::Create("Counter").Add<Counter>();
    help->EventHelpComplete.Add(&counter, &Counter::Complete);
    Step();
    for (const Gesture gesture :
         {Gesture::default_click, Gesture::default_clickDragUp, Gesture::default_clickDragRight}) {
        // One counter serves the three gestures, so each is measured against the count it began
        // with.
        const int before = counter.complete;
        help->PlayState(gesture, {});
        // Far enough into the clip for the finger to have faded in past half. The 2.5 seconds that
        // follow bring the gesture to 3.1, by which time the clip must have reported its own end
        // once and hidden the finger.
        Step(0.6f);
        const auto finger = hand->Find("Picture/Pivot/Finger");
        ASSERT_TRUE(finger);
        EXPECT_TRUE(finger->activeInHierarchy()) << EnumName(gesture);
        EXPECT_GT(finger->Get<SpriteRenderer>()->color().a, 0.5f) << EnumName(gesture);
        Step(2.5f);
        EXPECT_EQ(counter.complete, before + 1) << EnumName(gesture);
        EXPECT_FALSE(finger->activeInHierarchy());
    }
}

}  // namespace
