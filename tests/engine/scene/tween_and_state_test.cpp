/*
 * Steps tweens and state machines through time and checks where they end up. The tween tests read
 * the transform or a completion flag between steps, with step lengths chosen to fall before or
 * after the end of a tween. The state tests use a state that counts its entries and exits through
 * OnEnable and OnDisable, so each count shows how often the machine really switched.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/world_fixture.h"

namespace {

using Tweening = WorldFixture;

TEST_F(Tweening, ATweenTakesItsStartWhenItsDelayEnds) {
    GameObject& object = GameObject::Create("A");
    TweenMoveLocal(object, Axis::X, 10, 1.0f).Delay(0.5f);
    Step(0.25f);
    object.transform().SetLocalPosition({4, 0, 0});
    // The rest of the delay, the whole tween and a margin: 1.55 s in all, where 1.5 s are needed.
    Step(0.25f + 1.0f + 0.05f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().x, 10);
}

TEST_F(Tweening, LoopsEndWhereTheirLastLegEnds) {
    struct Case {
        const char* name;
        Tween (*shape)(Tween);
        // Where the last leg stops: 0 is the starting value, 1 the target.
        float end;
    };
    const Case cases[] = {
        {"ping-pong twice: there and back twice", [](Tween t) { return t.PingPong(2); }, 0},
        {"yoyo of three legs ends away", [](Tween t) { return t.Yoyo(3); }, 1},
        {"yoyo of two legs ends home", [](Tween t) { return t.Yoyo(2); }, 0},
        {"restarting loop ends away", [](Tween t) { return t.Loop(3); }, 1},
    };
    for (const auto& each : cases) {
        GameObject& object = GameObject::Create(each.name);
        bool done = false;
        each.shape(TweenScale(object, Axis::X, 0, 0.1f)).OnComplete(&object, [&done] { done = true; });
        // A leg lasts 0.1 s and the shortest case has two, so none is done at 0.15 s. The longest,
        // four legs or 0.4 s, fits within the 0.65 s reached below.
        Step(0.15f);
        EXPECT_FALSE(done) << each.name;
        Step(0.5f);
        EXPECT_TRUE(done) << each.name;
        // The scale runs from 1 to 0, so a loop that ends away reads 0 and one that ends home
        // reads 1.
        EXPECT_FLOAT_EQ(object.transform().localScale().x, 1 - each.end) << each.name;
    }
}

TEST_F(Tweening, TheNewestOfTwoTweensOnOnePropertyWins) {
    GameObject& object = GameObject::Create("A");
    TweenMoveLocal(object, Vec3(10, 0, 0), 1.0f);
    TweenMoveLocal(object, Vec3(-10, 0, 0), 1.0f);
    Step(0.5f);
    EXPECT_LT(object.transform().localPosition().x, 0);
}

TEST_F(Tweening, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Covers the eases numbered from 0 up to InOutBounce; one numbered after it would not be
    // tested.
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        EXPECT_NEAR(Evaluate(Ease(i), 0), 0, 1e-5) << EnumName(Ease(i));
        EXPECT_NEAR(Evaluate(Ease(i), 1), 1, 1e-5) << EnumName(Ease(i));
        // Just before the end the curve must already be close to 1, which rules out a jump at the
        // last moment.
        EXPECT_NEAR(Evaluate(Ease(i), 0.999f), 1, 0.05) << EnumName(Ease(i));
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1);
}

TEST_F(Tweening, ARoutineCanAwaitATween) {
    struct Mover : Component {
        bool arrived = false;
        Routine Go() {
            co_await TweenMoveLocal(gameObject(), Vec3(1, 0, 0), 0.2f);
            arrived = true;
        }
    };
    auto& mover = GameObject::Create("M").Add<Mover>();
    mover.Start(mover.Go());
    Step(0.1f);
    EXPECT_FALSE(mover.arrived);
    Step(0.2f);
    EXPECT_TRUE(mover.arrived);
}

class Counter : public State {
public:
    int entries = 0, exits = 0;
    // Empty means stay; otherwise the state to ask for during its own entry.
    std::string jumpTo;

private:
    void OnEnable() override {
        ++entries;
        if (!jumpTo.empty()) ChangeState(jumpTo);
    }
    void OnDisable() override { ++exits; }
};

using States = WorldFixture;

TEST_F(States, TheMachineEntersItsFirstStateAtStartAndStaysOnTheLastOnNext) {
    GameObject& machine = GameObject::Create("Machine");
    // Inactive while it is put together, so that adding the states does not enable them and spoil
    // the counts.
    machine.SetActive(false);
    auto& fsm = machine.Add<StateMachine>();
    auto& intro = GameObject::Create("Intro", machine).Add<Counter>();
    auto& play = GameObject::Create("Play", machine).Add<Counter>();
    machine.SetActive(true);
    EXPECT_EQ(intro.entries, 0);
    Step();
    EXPECT_EQ(fsm.currentState()->name, "Intro");
    // Asking for the state it is already in must not enter it again.
    fsm.ChangeState("Intro");
    EXPECT_EQ(intro.entries, 1);
    fsm.Next();
    // Play is the last state, so this second call changes nothing.
    fsm.Next();
    EXPECT_EQ(fsm.currentState()->name, "Play");
    EXPECT_EQ(intro.exits, 1);
    EXPECT_EQ(play.entries, 1);
}

TEST_F(States, AStateMayChangeStateFromItsOwnEntry) {
    GameObject& machine = GameObject::Create("Machine");
    machine.SetActive(false);
    auto& fsm = machine.Add<StateMachine>();
    auto& bounce = GameObject::Create("Bounce", machine).Add<Counter>();
    bounce.jumpTo = "Land";
    auto& land = GameObject::Create("Land", machine).Add<Counter>();
    machine.SetActive(true);
    // Bounce asks for Land while this call is still running, so the change is nested.
    fsm.ChangeState("Bounce");
    EXPECT_EQ(fsm.currentState()->name, "Land");
    EXPECT_EQ(bounce.exits, 1);
    EXPECT_EQ(land.entries, 1);
    EXPECT_FALSE(bounce.gameObject().activeSelf());
    // The first step normally enters the first state, here Bounce; a state chosen before it must
    // stand.
    Step();
    EXPECT_EQ(fsm.currentState()->name, "Land");
}

}  // namespace
