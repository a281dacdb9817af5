#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

/// A running change of a value. It takes its start value when its delay ends, goes on while its object is inactive,
/// and is dropped when the object is destroyed. Where several drive one property, the newest wins; a yielding one
/// stops as soon as another of the same property starts after it. It can be awaited.
class Tween {
public:
    struct State;

    Tween() = default;
    explicit Tween(std::weak_ptr<State> state) : m_state(std::move(state)) {}

    Tween Ease(::Ease ease) const;
    Tween Delay(float seconds) const;
    /// There and back, `times` times; for ever by default.
    Tween PingPong(int times = -1) const;
    /// Back and forth, `legs` legs in all.
    Tween Yoyo(int legs = -1) const;
    /// Starts again from the start value, `times` runs in all.
    Tween Loop(int times = -1) const;
    /// A control's own touch of life, such as a button's squash under the finger, which any other tween of the same
    /// property started after it ends for good; `then` hears of that.
    Tween Yielding(Callback<> then = {}) const;
    /// Stays at its end until it is cancelled, and never completes.
    Tween Hold() const;
    Tween OnComplete(Callback<> callback) const;
    template <class Owner, class F>
    Tween OnComplete(Owner* owner, F function) const {
        return OnComplete(Callback<>(owner, std::move(function)));
    }

    bool running() const;
    /// Stops where it is, without completing.
    void Cancel() const;

    bool await_ready() const { return !running(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    friend Tween TweenDelay(Node object, float seconds, Callback<> call);
    std::weak_ptr<State> m_state;
};

Tween TweenDelay(Node object, float seconds, Callback<> call);

enum class Axis { X, Y, Z };

// A tween of an empty reference does nothing and never completes.
Tween TweenMove(Node object, Vec3 to, float seconds);
Tween TweenMove(Node object, Axis axis, float to, float seconds);
Tween TweenMoveLocal(Node object, Vec3 to, float seconds);
Tween TweenMoveLocal(Node object, Axis axis, float to, float seconds);
/// Moves a UI rectangle's anchored position.
Tween TweenAnchored(Node object, Vec2 to, float seconds);
Tween TweenAnchored(Node object, Axis axis, float to, float seconds);
Tween TweenScale(Node object, Vec3 to, float seconds);
Tween TweenScale(Node object, float to, float seconds);
Tween TweenScale(Node object, Axis axis, float to, float seconds);
/// A tap's pulse: stops the object's tweens, stands it at `rest`, then swells it to `rest * by` and back `times`
/// times, eased out, so that quick taps never leave it bigger.
Tween TweenPulse(Node object, Vec3 rest, Vec3 by, float seconds, int times = 1);
/// Each angle turns the short way round.
Tween TweenRotate(Node object, Vec3 toDegrees, float seconds);
Tween TweenRotateLocal(Node object, Vec3 toDegrees, float seconds);
/// Turns by any number of degrees about the object's own axes.
Tween TweenSpin(Node object, Vec3 byDegrees, float seconds);
/// Fades the object and what is under it; a canvas group stands for everything under itself.
Tween TweenAlpha(Node object, float to, float seconds);
/// Tints what the object itself draws; its canvas group keeps its fade.
Tween TweenColor(Node object, Color to, float seconds);
/// Calls `apply`, a method or a lambda with its owner, with each value. It counts among the tweens of `object`.
Tween TweenValue(Node object, float from, float to, float seconds, Callback<float> apply);
/// A delayed call that counts among the tweens of `object`, and is cancelled with them.
Tween TweenDelay(Node object, float seconds, Callback<> call);

void CancelTweens(Node object);
bool IsTweening(Node object);

namespace Tweens {
/// Makes room ahead of need.
void Reserve(int count);
void CancelAll();
void Update();
}  // namespace Tweens
