#pragma once

#include <map>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

class Animator;

/// Keyframed changes of the properties of an object and of those under it, as authored data.
class AnimationClip : public DataAsset {
public:
    /// One property of one object: `path` below the animated object ("" for itself, "Arm/Hand"), and `property`, one
    /// of position.x|y|z, rotation.x|y|z (local degrees), scale.x|y|z, anchored.x|y, alpha, active.
    struct Curve {
        std::string path, property;
        /// (time in seconds, value) pairs, in order of time.
        std::vector<Vec2> keys;
        /// Smooth curves pass through their keys with eased tangents; others run straight from key to key.
        bool smooth = true;

        void Bind(Fields& fields);
        float Evaluate(float time) const;
    };
    /// An action of a component on the animated object, called when playback passes `time`.
    struct Mark {
        float time = 0;
        std::string action;
        Data value;

        void Bind(Fields& fields);
    };

    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;

    float length = 1;
    bool loop = false;
    std::vector<Curve> curves;
    std::vector<Mark> marks;
};

/// Behaviour that a controller attaches to a group of its states.
class StateBehaviour : public DataAsset {
public:
    /// When the animator moves into the group from a state outside it.
    virtual void OnStateMachineEnter(Animator&) {}
    virtual void OnStateEnter(Animator&) {}
};

/// The states of an animator, their clips, and what moves it from one to another.
class AnimatorController : public DataAsset {
public:
    enum class Kind { Trigger, Bool, Int, Float };
    enum class Test { If, IfNot, Equals, NotEqual, Greater, Less };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Trigger;
        float initial = 0;

        void Bind(Fields& fields);
    };
    struct Condition {
        std::string parameter;
        Test test = Test::If;
        float value = 0;

        void Bind(Fields& fields);
    };
    struct Transition {
        std::string to;
        /// All must hold. A trigger is used up when the transition that tests it is taken.
        std::vector<Condition> when;
        /// Taken only once the state has played this far (in lengths of its clip); negative for any time.
        float exitTime = -1;
        /// Seconds of cross-fade.
        float duration = 0.1f;

        void Bind(Fields& fields);
    };
    struct State {
        std::string name;
        Shared<AnimationClip> clip;
        float speed = 1;
        /// The group of states that it belongs to, if any.
        std::string group;
        std::vector<Transition> transitions;
        std::vector<Shared<StateBehaviour>> behaviours;

        void Bind(Fields& fields);
    };
    struct Group {
        std::string name;
        std::vector<Shared<StateBehaviour>> behaviours;

        void Bind(Fields& fields);
    };

    void Bind(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) const override;

    /// -1 when there is no such state.
    int StateIndex(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<State> states;
    /// Transitions that may be taken from every state.
    std::vector<Transition> anyState;
    std::vector<Group> groups;
    std::string defaultState;
};

/// Plays an animator controller on its object: its clips, transitions, triggers and parameters.
class Animator : public Component {
public:
    void Bind(Fields& fields) override;

    const Shared<AnimatorController>& controller() const { return m_controller; }
    /// Swaps the controller; the animator starts again at the new one's default state.
    void SetController(Shared<AnimatorController> controller);

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetValue(name, value ? 1.0f : 0.0f); }
    void SetInteger(std::string_view name, int value) { SetValue(name, float(value)); }
    void SetFloat(std::string_view name, float value) { SetValue(name, value); }
    bool GetBool(std::string_view name) const { return GetValue(name) != 0; }
    int GetInteger(std::string_view name) const { return int(GetValue(name)); }
    float GetFloat(std::string_view name) const { return GetValue(name); }
    /// The names of the controller's parameters.
    std::vector<std::string> parameters() const;

    /// Jumps to a state at a point of it, 0 its start and 1 its end; it logs an error for an unknown state.
    void Play(std::string_view state, float normalizedTime = 0);
    /// The current state's name, and how far it has played in lengths of its clip.
    std::string_view currentState() const;
    float normalizedTime() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }

    float speed = 1;

    /// Advances every running animator by the frame's time; the frame loop calls it after the tweens.
    static void UpdateAll();

private:
    struct Channel {
        Ref<GameObject> target;
        std::string property;
        float rest = 0;
        /// The whole turn it rested at, so that turning one axis leaves the others as authored.
        Vec3 restEuler{0};
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Enter(int state, float time, float fade);
    void ChooseTransition();
    void Apply();
    void Mark(const AnimationClip& clip, float from, float to);
    Channel& ChannelFor(const AnimationClip::Curve& curve);
    void SetValue(std::string_view name, float value);
    float GetValue(std::string_view name) const;

    Shared<AnimatorController> m_controller;
    std::map<std::string, float, std::less<>> m_values;
    std::vector<Channel> m_channels;
    int m_state = -1, m_previous = -1;
    float m_time = 0, m_previousTime = 0, m_fade = 0, m_fadeLength = 0;
};
