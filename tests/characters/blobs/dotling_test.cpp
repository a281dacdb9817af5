/*
 * Checks how a blob with a model picks its colours from a value and an index, how it speaks a
 * number, and what being enabled again does to it. Two animators with bare controllers stand in
 * for the animated ones, so a fired trigger can be read back with GetBool.
 */
#include "characters/blobs/dotling.h"

#include <gtest/gtest.h>

#include "characters/tallycube_globals.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

using G = TallycubeGlobals;

/// Holds the triggers that were fired and not yet taken.
Shared<AnimatorController> Triggers(std::vector<std::string> names) {
    auto controller = std::make_shared<AnimatorController>();
    for (auto& name : names) controller->parameters.push_back({std::move(name), AnimatorController::Kind::Trigger, 0});
    // The only state has no transitions, so nothing uses up a trigger and it can still be read
    // many frames after it was fired.
    controller->states.push_back({"Idle", nullptr});
    return controller;
}

class Blob3D : public WorldFixture {
protected:
    Dotling& Make() {
        GameObject& object = GameObject::Create("Dotling");
        GameObject& model = GameObject::Create("Model", object);
        auto& blob = object.Add<Dotling>();
        blob.m_modelTransform = model;
        auto& movement = GameObject::Create("Movement", object).Add<Animator>();
        movement.SetController(Triggers({"in", "out", "count", "pickup"}));
        auto& speech = GameObject::Create("Speech", object).Add<Animator>();
        speech.SetController(Triggers({"speak-single", "speak-double"}));
        blob.m_movementAnimator = movement;
        blob.m_speechAnimator = speech;
        return blob;
    }
};

TEST_F(Blob3D, EachUnitWearsTheColourItHasOnItsCharacter) {
    struct Case {
        int value, index;
        Color body;
    };
    // Indices count from 1, tens first and then units. In 23, index 20 is the last of the tens and
    // 21 the first unit, which wears the colour of 3. Ninety changes shade every thirty: 30 gives
    // 0, 31 gives 1 and 90 gives 2. In one hundred the neighbours 11 and 12 alternate. An index
    // past the value, such as 9 on 7, gives the value's own colour, and the value 150 gives the
    // colour of 1.
    const Case cases[] = {
        {23, 20, G::GetColor(20, 0)},       {23, 21, G::GetColor(3, 0)},     {30, 25, G::GetColor(30, 0)},
        {75, 12, G::GetColor(20, 0, true)}, {75, 5, G::ZivavevuvIpecialTen}, {75, 72, G::GetColor(5, 0)},
        {90, 30, G::GetColor(90, 0)},       {90, 31, G::GetColor(90, 1)},    {90, 90, G::GetColor(90, 2)},
        {100, 100, G::GetColor100(1)},      {100, 11, G::GetColor100(0)},    {100, 12, G::GetColor100(1)},
        {7, 9, G::GetColor(7, 0)},          {7, 3, G::GetColor(3, 0)},       {9, 4, G::GetColor(9, 1)},
        {150, 3, G::GetColor(1, 0)},
    };
    // One blob goes through all the cases, so a colour left over from the value before would be
    // noticed.
    auto& blob = Make();
    for (const auto& [value, index, body] : cases) {
        blob.SetValue(value, index);
        EXPECT_EQ(blob.bodyColor(), body) << value << " at " << index;
    }
    // Index 4 of 14 lies in its ten, so this is the ten's face and not that of a unit.
    blob.SetValue(14, 4);
    EXPECT_EQ(blob.eyelidColor(), G::GetColor(1, 0)) << "a white ten keeps one's red about its eyes";
    EXPECT_EQ(blob.lipsColor(), G::GetColor(1, 0));
    blob.SetValue(3, 1);
    EXPECT_EQ(blob.lipsColor().a, 0) << "units show no lips";
    EXPECT_EQ(blob.eyelidColor(), Dotling::Darken(G::GetColor(3, 0), 0.15f));
}

TEST_F(Blob3D, ItSaysLongNumbersInTwoSyllablesAndBouncesAtOnce) {
    struct Case {
        const char* number;
        const char* syllables;
    };
    for (const auto& [number, syllables] :
         {Case{"7", "speak-double"}, {"13", "speak-double"}, {"11", "speak-single"}, {"0", "speak-single"}}) {
        auto& blob = Make();
        blob.Speak(number, 0);
        // The bounce is checked before any step, so it has to be fired inside Speak itself.
        EXPECT_TRUE(blob.m_movementAnimator->GetBool("count")) << number;
        // Speech follows the bounce: after 0.2 seconds its trigger must still be unset, and after
        // 0.4 it must be set.
        Step(0.2f);
        EXPECT_FALSE(blob.m_speechAnimator->GetBool(syllables)) << number << ": not yet";
        Step(0.2f);
        EXPECT_TRUE(blob.m_speechAnimator->GetBool(syllables)) << number;
    }
    expectErrors = true;
    auto& blob = Make();
    blob.Speak("seven", 0);
    Step(0.5f);
    EXPECT_FALSE(blob.m_movementAnimator->GetBool("count")) << "a word is no number: nothing happens";
    EXPECT_FALSE(blob.m_speechAnimator->GetBool("speak-single"));
}

TEST_F(Blob3D, AnEnabledBlobKeepsItsColoursAndWaitsUnseen) {
    auto& blob = Make();
    blob.SetValue(23, 21);
    // The scale is set to 1 first, so the zero found at the end can only come from switching the
    // object off and on.
    blob.m_modelTransform->transform().SetLocalScale(Vec3(1));
    blob.gameObject().SetActive(false);
    blob.gameObject().SetActive(true);
    EXPECT_EQ(blob.bodyColor(), G::GetColor(3, 0));
    EXPECT_EQ(blob.m_modelTransform->transform().localScale(), Vec3(0));
}

}  // namespace
