/*
 * Destroys or switches off objects while an event, routine, delayed call or tween of theirs is
 * still under way, and checks what runs afterwards. One small component subscribes to an event
 * while it is enabled and can destroy its owner from the handler; another counts how far its
 * routines get. The tests step the world by a given time, then read those counters or a Ref, which
 * tests false once its object is gone.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/world_fixture.h"

// Owners that die in the middle of their own callbacks, run under the sanitizers.
namespace {

class Listener : public Component {
public:
    Event<int>* source = nullptr;
    int heard = 0;
    bool dieOnHearing = false;

    void Hear(int) {
        // Counted first, because after DestroyNow this component may be gone and no member can be
        // touched.
        ++heard;
        if (dieOnHearing) DestroyNow(gameObject());
    }

private:
    void OnEnable() override {
        if (source) source->Add(this, &Listener::Hear);
    }
    void OnDisable() override {
        if (source) source->Remove(this, &Listener::Hear);
    }
};

class Walker : public Component {
public:
    int steps = 0;
    bool finished = false;

    Routine Walk(bool deactivateHalfway) {
        ++steps;
        co_await Seconds(0.1f);
        ++steps;
        if (deactivateHalfway) gameObject().SetActive(false);
        // After a deactivation this wait must never end, so steps stays at 2.
        co_await NextFrame();
        ++steps;
        finished = true;
    }
    Routine Outer() {
        co_await Walk(false);
        co_await Seconds(0.05f);
        steps += 10;
    }
    Routine DestroySelf() {
        co_await NextFrame();
        Destroy(gameObject());
        co_await NextFrame();
        // A routine resumed here would write to a component whose object has been destroyed.
        ++steps;
    }
    void Ping() { ++steps; }
    /// Waits on a condition that holds a shared value, named before it is awaited.
    Routine WaitOn(std::shared_ptr<int> value) {
        const auto set = [value] { return *value > 0; };
        co_await Until(set);
        ++steps;
    }
};

using Lifetime = WorldFixture;

TEST_F(Lifetime, AConditionHoldingASharedValueLetsGoOfItOnceWhenTheWaitIsOver) {
    Walker& walker = GameObject::Create("Walker").Add<Walker>();
    const auto value = std::make_shared<int>(0);
    walker.Start(walker.WaitOn(value));
    Step();
    // The test holds one reference itself, so anything above 1 is a copy kept by the wait.
    EXPECT_GT(value.use_count(), 1);
    *value = 1;
    Step();
    Step();
    EXPECT_EQ(walker.steps, 1);
    EXPECT_EQ(value.use_count(), 1) << "every copy the wait made is gone, and none twice";
}

TEST_F(Lifetime, AListenerThatDestroysItselfInsideTheEventIsSkippedAfterwards) {
    Event<int> ring;
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& first = a.Add<Listener>();
    first.source = &ring;
    first.dieOnHearing = true;
    // Add ran before source was set, so switching off and on runs OnEnable again, now with an
    // event to subscribe to.
    first.SetEnabled(false);
    first.SetEnabled(true);
    Ref<Listener> second = &b.Add<Listener>();
    second->source = &ring;
    second->SetEnabled(false);
    second->SetEnabled(true);
    ring(1);
    ring(2);
    // B hears both rings although A was destroyed during the first.
    EXPECT_EQ(second->heard, 2);
    World::ClearScene();  // before the event that the listeners hold on to goes
}

TEST_F(Lifetime, ACallbackWhoseOwnerIsGoneIsNotCalled) {
    int calls = 0;
    Callback<> callback;
    {
        GameObject& owner = GameObject::Create("Owner");
        callback = Callback<>(&owner, [&calls] { ++calls; });
        DestroyNow(owner);
    }
    callback();
    EXPECT_EQ(calls, 0);
}

TEST_F(Lifetime, ARoutineRunsAtOnceToItsFirstWaitAndNestsAnother) {
    auto& walker = GameObject::Create("W").Add<Walker>();
    walker.Start(walker.Outer());
    EXPECT_EQ(walker.steps, 1);
    Step(0.5f);
    EXPECT_TRUE(walker.finished);
    // Walk adds 3, and Outer adds 10 once Walk has ended.
    EXPECT_EQ(walker.steps, 13);
}

TEST_F(Lifetime, ARoutineThatDeactivatesItsOwnObjectStops) {
    auto& walker = GameObject::Create("W").Add<Walker>();
    walker.Start(walker.Walk(true));
    Step(0.5f);
    EXPECT_EQ(walker.steps, 2);
    EXPECT_FALSE(walker.finished);
    // Switching the object on again must not pick the stopped routine up.
    walker.gameObject().SetActive(true);
    Step(0.5f);
    EXPECT_FALSE(walker.finished);
}

TEST_F(Lifetime, ARoutineWhoseObjectIsDestroyedNeverResumes) {
    Ref<Walker> walker = &GameObject::Create("W").Add<Walker>();
    walker->Start(walker->DestroySelf());
    Step(0.2f);
    EXPECT_FALSE(walker);
}

TEST_F(Lifetime, ADelayedCallSurvivesDeactivationButNotDestruction) {
    auto& walker = GameObject::Create("W").Add<Walker>();
    walker.Invoke(&Walker::Ping, 0.1f);
    walker.gameObject().SetActive(false);
    Step(0.2f);
    EXPECT_EQ(walker.steps, 1);
    walker.Invoke(&Walker::Ping, 0.1f);
    EXPECT_TRUE(walker.IsInvoking(&Walker::Ping));
    walker.CancelInvoke(&Walker::Ping);
    Step(0.2f);
    EXPECT_EQ(walker.steps, 1);
    walker.Invoke(&Walker::Ping, 0.1f);
    // The walker reference dangles from here on, so the last step only has to run through without
    // the call reaching it.
    DestroyNow(walker.gameObject());
    Step(0.2f);
}

TEST_F(Lifetime, AnObjectDestroyedByItsOwnTweenCompletionGoesQuietly) {
    GameObject& object = GameObject::Create("Pop");
    Ref<GameObject> alive = &object;
    // The scale ends after 0.1 s while the move below has most of its second left, so the move
    // loses its target half-way.
    TweenScale(object, 2.0f, 0.1f).OnComplete(&object, [&object] { DestroyNow(object); });
    TweenMove(object, Vec3(5, 0, 0), 1.0f);
    Step(0.5f);
    EXPECT_FALSE(alive);
}

TEST_F(Lifetime, AnObjectDestroyedInsideAnotherObjectsDestroyIsGone) {
    GameObject& a = GameObject::Create("A");
    Ref<GameObject> b = &GameObject::Create("B", a);
    Destroy(a);
    // Dereferencing b here relies on Destroy(a) leaving the child in place until the step.
    Destroy(*b);
    Step();
    EXPECT_FALSE(b);
}

}  // namespace
