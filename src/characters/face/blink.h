#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

/// Blinks two closed-eye lids now and then: shows them for a moment, then hides them again.
class Blink : public Component {
public:
    void Bind(Fields& fields) override;

    std::string leftName = "left", rightName = "right";
    /// Seconds.
    float intervalMin = 3, intervalMax = 6, blinkDuration = 0.08f;
    Ref<GameObject> left, right;

private:
    void OnWake() override;
    void OnStart() override { Start(Blinking()); }
    Routine Blinking();
    void ShowLids(bool shown);
};

/// The eyelid settings of a cube character's face; it changes nothing by itself.
class Blink2 : public Component {
public:
    void Bind(Fields& fields) override;

    void FindEyelidLeft() {}
    void CloseEyes(float) {}

    float intervalMin = 3, intervalMax = 6, blinkDuration = 0.08f;
    std::string _eyelid = "EyeLid";
    std::vector<Ref<GameObject>> _eyelidTransforms;
};

/// Picks one of several variants of an animation: sets an integer parameter at random whenever the animator comes
/// into the group of states that carries it.
class StateMachineRandomAnimation : public StateBehaviour {
public:
    void Bind(Fields& fields) override;
    void OnStateMachineEnter(Animator& animator) override;

    std::string PropertyName;
    int RangeMin = 0, RangeMax = 0;
};

/// Builds character 3 at a chosen scale a second after it starts, to see a figure at that size.
class TestCharacterScaling : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<class Tallycube2> tallycube2;
    float scale = 1;

private:
    void OnStart() override { Start(Scale()); }
    Routine Scale();
};
