/*
 * Plays small animation clips on an object and checks its transform, its current state and its
 * triggers. A two-state controller built in code drives the first two tests, which either step the
 * world through time or jump straight to a point. The last test evaluates a curve alone, without
 * an object.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/world_fixture.h"

namespace {

// Makes a clip with one curve, whose keys are pairs of time in seconds and value, joined by
// straight lines.
Shared<AnimationClip> Clip(std::string property, std::vector<Vec2> keys, float length, bool loop) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    clip->curves.push_back({"", std::move(property), std::move(keys), false});
    return clip;
}

/// Idle sways on x; a "wave" trigger plays Wave once, which goes back to Idle at its end.
Shared<AnimatorController> Waver() {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters.push_back({"wave", AnimatorController::Kind::Trigger, 0});
    AnimatorController::State idle{"Idle", Clip("position.x", {{0, 0}, {1, 1}}, 1, true)};
    idle.transitions.push_back({"Wave", {{"wave", AnimatorController::Test::If, 0}}, -1, 0});
    AnimatorController::State wave{"Wave", Clip("rotation.z", {{0, 0}, {0.5f, 40}}, 0.5f, false)};
    // With no condition to meet, the state is left once its clip has played through, at a
    // normalized time of 1.
    wave.transitions.push_back({"Idle", {}, 1, 0});
    controller->states = {idle, wave};
    return controller;
}

using Animating = WorldFixture;

TEST_F(Animating, ATriggerPlaysItsStateOnceAndTheStateReturnsAtItsEnd) {
    GameObject& figure = GameObject::Create("Figure");
    auto& animator = figure.Add<Animator>();
    animator.SetController(Waver());
    EXPECT_EQ(animator.currentState(), "Idle");
    Step(0.5f);
    EXPECT_NEAR(figure.transform().localPosition().x, 0.5f, 0.05f);
    animator.SetTrigger("wave");
    Step(0.25f);
    EXPECT_EQ(animator.currentState(), "Wave");
    // 0.25 s into a turn of 40 degrees in 0.5 s is about 20, so 10 leaves room for a late start.
    EXPECT_GT(figure.transform().localEuler().z, 10);
    // Taking the transition uses the trigger up, or Wave would start again on return.
    EXPECT_EQ(animator.GetBool("wave"), false);
    Step(0.5f);
    EXPECT_EQ(animator.currentState(), "Idle");
    // The turn that only Wave drives comes back to rest.
    EXPECT_NEAR(figure.transform().localEuler().z, 0, 0.01f);
}

TEST_F(Animating, PlayJumpsToAPointOfAState) {
    GameObject& figure = GameObject::Create("Figure");
    auto& animator = figure.Add<Animator>();
    animator.SetController(Waver());
    animator.Play("Idle", 0.75f);
    // No step runs in between: Play itself poses the object.
    EXPECT_NEAR(figure.transform().localPosition().x, 0.75f, 1e-4f);
    EXPECT_NEAR(animator.normalizedTime(), 0.75f, 1e-4f);
    // An unknown state logs one error and leaves the current one playing.
    expectErrors = true;
    animator.Play("Nowhere");
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_EQ(animator.currentState(), "Idle");
}

TEST_F(Animating, ASmoothCurvePassesItsKeysWithoutOvershooting) {
    const AnimationClip::Curve curve{"", "scale.x", {{0, 0}, {0.5f, 1}, {1, 0}}, true};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
    for (float t = 0; t <= 1; t += 0.05f) EXPECT_LE(curve.Evaluate(t), 1.0001f);
    // Before the first key the curve holds that key's value.
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
}

}  // namespace
