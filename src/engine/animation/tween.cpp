/*
 * Changes values over time, one step a frame. A factory function checks its object and files a
 * shared state in one list, returning a light handle that only watches it; chained calls on the
 * handle then adjust the state before it starts. Update walks the list: once a tween's delay is
 * over it captures the start value, makes yielding rivals give way, and from then on turns elapsed
 * time into an eased fraction for the tween's own closure to apply. Cancelling just marks a state,
 * and Update drops dead ones after its walk.
 */
#include "engine/animation/tween.h"

#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

using Apply = std::function<void(float)>;

namespace {

/// What a tween drives on its object, so that one may give way to another of the same.
enum class Property { None, Position, Rotation, Scale, Alpha, Color };

}  // namespace

// Owned by the list in all(), while Tween handles hold weak pointers, so a handle kept after the
// tween is over finds nothing and its calls do nothing.
struct Tween::State {
    ObjectId owner;
    Property property = Property::None;
    /// Gives way to any tween of the same property that starts after it, and then calls `yielded`.
    bool yields = false;
    Callback<> yielded;
    /// Stays at its end, without completing, until it is cancelled.
    bool holds = false, held = false;
    // `elapsed` counts from the first update and includes the delay; `duration` is the length of
    // one leg, not of the whole run.
    float duration = 0, delay = 0, elapsed = 0;
    ::Ease ease = ::Ease::Linear;
    /// Legs in all, -1 for ever; alternate legs run backwards when `alternate`.
    int legs = 1;
    bool alternate = false;
    bool started = false, finished = false, cancelled = false;
    // Run once, when the delay ends: it reads the start value and returns the closure that sets
    // the property for a fraction k, where 0 is the start and 1 the target.
    std::function<Apply()> begin;
    Apply apply;
    Callback<> then, onComplete;

    // A held tween is still live, so it counts as running until it is cancelled or its owner goes.
    bool live() const { return !finished && !cancelled && owner.alive(); }
};

namespace {

std::vector<std::shared_ptr<Tween::State>>& all() {
    static std::vector<std::shared_ptr<Tween::State>> tweens;
    return tweens;
}

// Every factory ends here. An empty node gives an empty handle and files nothing. A negative or
// non-finite time becomes 0, which makes the tween jump to its end at its first step.
Tween Make(Node node, float seconds, Property property, std::function<Apply(GameObject&)> begin) {
    GameObject* object = node.get();
    if (!object) return {};
    auto state = std::make_shared<Tween::State>();
    state->owner = object->id();
    state->property = property;
    state->duration = std::isfinite(seconds) ? std::max(seconds, 0.0f) : 0.0f;
    state->begin = [target = Ref<GameObject>(object), begin = std::move(begin)]() -> Apply {
        GameObject* at = target.get();
        // An empty closure tells Update to cancel the tween.
        return at ? begin(*at) : Apply();
    };
    all().push_back(state);
    return Tween(state);
}

Tween MoveAxis(Node node, Axis axis, float to, float seconds, bool local) {
    return Make(node, seconds, Property::Position, [axis, to, local](GameObject& object) -> Apply {
        Transform& transform = object.transform();
        const Vec3 from = local ? transform.localPosition() : transform.position();
        return [&transform, from, axis, to, local](float k) {
            // Read afresh each step so that only the one axis is overwritten: separate tweens can
            // then drive x and y of one object together.
            Vec3 at = local ? transform.localPosition() : transform.position();
            at[int(axis)] = Lerp(from[int(axis)], to, k);
            local ? transform.SetLocalPosition(at) : transform.SetPosition(at);
        };
    });
}

Tween Rotate(Node node, Vec3 to, float seconds, bool local) {
    return Make(node, seconds, Property::Rotation, [to, local](GameObject& object) -> Apply {
        Transform& transform = object.transform();
        const Vec3 from = local ? transform.localEuler() : transform.euler();
        Vec3 turn;
        // Stores the turn rather than the target angle: from 350 to 10 degrees the short way is
        // +20, so the tween ends at 370, which is the same heading, instead of sweeping back
        // through 340.
        for (int i = 0; i < 3; ++i) turn[i] = DeltaAngle(from[i], to[i]);
        return [&transform, from, turn, local](float k) {
            local ? transform.SetLocalEuler(from + turn * k) : transform.SetEuler(from + turn * k);
        };
    });
}

// `tint` is a raw pointer into the component, so `component` must be checked before each use in
// case the component has been destroyed meanwhile.
struct Tinted {
    Ref<Component> component;
    ITintable* tint;
    Color from;
};

void GatherFaded(GameObject& object, std::vector<Tinted>& found) {
    std::vector<Tinted> here;
    bool fadesChildren = false;
    for (const auto& component : object.components()) {
        if (auto* tint = dynamic_cast<ITintable*>(component.get())) {
            if (tint->FadesChildren() && !fadesChildren) {
                // A component that fades its children already covers the object's other tints.
                // Those found before it are dropped here, later ones are passed over below, and
                // the children are not visited, so that nothing is faded twice.
                here.clear();
                fadesChildren = true;
            }
            if (!fadesChildren || tint->FadesChildren()) here.push_back({component.get(), tint, tint->color()});
        }
    }
    found.insert(found.end(), here.begin(), here.end());
    if (fadesChildren) return;
    for (const auto& child : object.childList()) GatherFaded(*child, found);
}

}  // namespace

// Like the other modifiers, this does nothing on an empty or ended tween and returns a handle to
// the same state, so that calls can be chained.
Tween Tween::Ease(::Ease ease) const {
    if (const auto state = m_state.lock()) state->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto state = m_state.lock()) state->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::PingPong(int times) const {
    if (const auto state = m_state.lock()) {
        // There and back is two legs: 2 times gives 4 legs, and the last runs backwards, so the
        // value ends where it started.
        state->legs = times < 0 ? -1 : times * 2;
        state->alternate = true;
    }
    return *this;
}

Tween Tween::Yoyo(int legs) const {
    if (const auto state = m_state.lock()) {
        // Counts single legs, so an odd number ends at the target and an even one back at the
        // start.
        state->legs = legs < 0 ? -1 : legs;
        state->alternate = true;
    }
    return *this;
}

Tween Tween::Loop(int times) const {
    if (const auto state = m_state.lock()) {
        state->legs = times < 0 ? -1 : times;
        state->alternate = false;
    }
    return *this;
}

Tween Tween::Yielding(Callback<> then) const {
    if (const auto state = m_state.lock()) {
        state->yields = true;
        state->yielded = std::move(then);
    }
    return *this;
}

Tween Tween::Hold() const {
    if (const auto state = m_state.lock()) state->holds = true;
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    if (const auto state = m_state.lock()) state->onComplete = std::move(callback);
    return *this;
}

bool Tween::running() const {
    const auto state = m_state.lock();
    return state && state->live();
}

void Tween::Cancel() const {
    // Only marked, not removed, so that a callback may cancel tweens while Update is walking the
    // list.
    if (const auto state = m_state.lock()) state->cancelled = true;
}

void Tween::await_suspend(Routine::Frame frame) const {
    // Waits for the tween to stop running for whatever reason, so the routine also goes on after a
    // cancel or the loss of the object.
    Until(std::function<bool()>([tween = *this] { return !tween.running(); })).await_suspend(frame);
}

Tween TweenMove(Node object, Vec3 to, float seconds) {
    return Make(object, seconds, Property::Position, [to](GameObject& target) -> Apply {
        Transform& transform = target.transform();
        const Vec3 from = transform.position();
        return [&transform, from, to](float k) { transform.SetPosition(Lerp(from, to, k)); };
    });
}

Tween TweenMove(Node object, Axis axis, float to, float seconds) { return MoveAxis(object, axis, to, seconds, false); }

Tween TweenMoveLocal(Node object, Vec3 to, float seconds) {
    return Make(object, seconds, Property::Position, [to](GameObject& target) -> Apply {
        Transform& transform = target.transform();
        const Vec3 from = transform.localPosition();
        return [&transform, from, to](float k) { transform.SetLocalPosition(Lerp(from, to, k)); };
    });
}

Tween TweenMoveLocal(Node object, Axis axis, float to, float seconds) {
    return MoveAxis(object, axis, to, seconds, true);
}

Tween TweenAnchored(Node object, Vec2 to, float seconds) {
    // Checked here because the closure below dereferences the rectangle when it starts. An empty
    // node passes through to Make, which returns an empty tween.
    if (object.get() && !object.get()->rect()) {
        Log::Error("[Tween] '{}' has no rectangle to move", object.get()->name);
        return {};
    }
    return Make(object, seconds, Property::Position, [to](GameObject& target) -> Apply {
        RectTransform& rect = *target.rect();
        const Vec2 from = rect.anchoredPosition();
        return [&rect, from, to](float k) { rect.SetAnchoredPosition(Lerp(from, to, k)); };
    });
}

Tween TweenAnchored(Node object, Axis axis, float to, float seconds) {
    // An anchored position has two components, so Z would index past its end.
    if (axis == Axis::Z || (object.get() && !object.get()->rect())) {
        Log::Error("[Tween] No rectangle axis to move");
        return {};
    }
    return Make(object, seconds, Property::Position, [axis, to](GameObject& target) -> Apply {
        RectTransform& rect = *target.rect();
        const float from = rect.anchoredPosition()[int(axis)];
        return [&rect, from, axis, to](float k) {
            Vec2 at = rect.anchoredPosition();
            at[int(axis)] = Lerp(from, to, k);
            rect.SetAnchoredPosition(at);
        };
    });
}

Tween TweenScale(Node object, Vec3 to, float seconds) {
    return Make(object, seconds, Property::Scale, [to](GameObject& target) -> Apply {
        Transform& transform = target.transform();
        const Vec3 from = transform.localScale();
        return [&transform, from, to](float k) { transform.SetLocalScale(Lerp(from, to, k)); };
    });
}

Tween TweenScale(Node object, float to, float seconds) { return TweenScale(object, Vec3(to), seconds); }

Tween TweenScale(Node object, Axis axis, float to, float seconds) {
    return Make(object, seconds, Property::Scale, [axis, to](GameObject& target) -> Apply {
        Transform& transform = target.transform();
        const float from = transform.localScale()[int(axis)];
        return [&transform, from, axis, to](float k) {
            Vec3 scale = transform.localScale();
            scale[int(axis)] = Lerp(from, to, k);
            transform.SetLocalScale(scale);
        };
    });
}

Tween TweenRotate(Node object, Vec3 toDegrees, float seconds) { return Rotate(object, toDegrees, seconds, false); }
Tween TweenRotateLocal(Node object, Vec3 toDegrees, float seconds) { return Rotate(object, toDegrees, seconds, true); }

Tween TweenSpin(Node object, Vec3 byDegrees, float seconds) {
    return Make(object, seconds, Property::Rotation, [byDegrees](GameObject& target) -> Apply {
        Transform& transform = target.transform();
        const Quat from = transform.localRotation();
        // The angles are scaled before they become a quaternion, so 720 degrees makes two full
        // turns; a quaternion built from the whole angle would lose them.
        return [&transform, from, byDegrees](float k) { transform.SetLocalRotation(from * FromEuler(byDegrees * k)); };
    });
}

Tween TweenAlpha(Node object, float to, float seconds) {
    return Make(object, seconds, Property::Alpha, [to](GameObject& target) -> Apply {
        std::vector<Tinted> tinted;
        GatherFaded(target, tinted);
        return [tinted = std::move(tinted), to](float k) {
            for (const auto& each : tinted) {
                // Each tint fades from its own alpha: going to 0, tints at 1 and 0.4 stand at 0.5
                // and 0.2 when k is 0.5.
                if (each.component) each.tint->SetAlpha(Lerp(each.from.a, to, k));
            }
        };
    });
}

Tween TweenColor(Node object, Color to, float seconds) {
    return Make(object, seconds, Property::Color, [to](GameObject& target) -> Apply {
        std::vector<Tinted> tinted;
        for (const auto& component : target.components()) {
            // A canvas group has no colour of its own, only the fade that alpha tweens drive: a tint of what the
            // object draws must not undo that fade.
            auto* tint = dynamic_cast<ITintable*>(component.get());
            if (tint && !tint->FadesChildren()) tinted.push_back({component.get(), tint, tint->color()});
        }
        return [tinted = std::move(tinted), to](float k) {
            for (const auto& each : tinted) {
                if (each.component) each.tint->SetColor(Lerp(each.from, to, k));
            }
        };
    });
}

Tween TweenValue(Node object, float from, float to, float seconds, Callback<float> apply) {
    // With no property, it neither stops yielding tweens nor is stopped by others, so several may
    // run on one object.
    return Make(object, seconds, Property::None, [from, to, apply = std::move(apply)](GameObject&) -> Apply {
        return [from, to, apply](float k) { apply(Lerp(from, to, k)); };
    });
}

Tween TweenDelay(Node object, float seconds, Callback<> call) {
    const Tween tween = Make(object, seconds, Property::None, [](GameObject&) -> Apply { return [](float) {}; });
    // Kept apart from `onComplete`, so the caller can still chain OnComplete; `then` is called
    // first.
    if (const auto state = tween.m_state.lock()) state->then = std::move(call);
    return tween;
}

Tween TweenPulse(Node object, Vec3 rest, Vec3 by, float seconds, int times) {
    CancelTweens(object);
    // Set before the tween is made, because its start value is read later, when it starts. Each
    // pulse takes twice `seconds`, one leg out and one back.
    if (GameObject* target = object.get()) target->transform().SetLocalScale(rest);
    return TweenScale(object, rest * by, seconds).Ease(::Ease::OutQuad).PingPong(times);
}

void CancelTweens(Node object) {
    if (!object.get()) return;
    const ObjectId id = object.get()->id();
    for (const auto& state : all()) {
        // Takes in waiting delays, value tweens and held ones, whatever they drive. Neither
        // completion nor `yielded` is called.
        if (state->owner == id) state->cancelled = true;
    }
}

bool IsTweening(Node object) {
    if (!object.get()) return false;
    const ObjectId id = object.get()->id();
    return std::ranges::any_of(all(), [id](const auto& state) { return state->owner == id && state->live(); });
}

namespace {

/// Stops the yielding tweens that drive what `newer`, just started, drives.
void GiveWay(const Tween::State& newer) {
    if (newer.property == Property::None) return;
    std::vector<std::shared_ptr<Tween::State>> stopped;
    for (const auto& state : all()) {
        // Update calls this only for tweens that do not yield, so `newer` never matches itself,
        // and one yielding tween does not stop another.
        if (state->yields && state->owner == newer.owner && state->property == newer.property && state->live()) {
            state->cancelled = true;
            stopped.push_back(state);
        }
    }
    // Afterwards, since a listener may start tweens of its own.
    for (const auto& state : stopped) state->yielded();
}

}  // namespace

namespace Tweens {

void Reserve(int count) { all().reserve(size_t(std::max(count, 0))); }

void CancelAll() {
    for (const auto& state : all()) state->cancelled = true;
}

void Update() {
    const float delta = Time::delta();
    auto& tweens = all();
    // Tweens made while these run begin next frame.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count && i < tweens.size(); ++i) {
        // A copy of the pointer, not a reference: a callback may add tweens, which can move the
        // vector's storage.
        const auto state = tweens[i];
        if (!state->live()) continue;
        state->elapsed += delta;
        if (state->elapsed < state->delay || state->held) continue;
        if (!state->started) {
            state->started = true;
            Log::Guarded([&] { state->apply = state->begin(); });
            if (!state->apply) {
                // The object is gone or the start failed, so the tween is dropped without
                // completing.
                state->cancelled = true;
                continue;
            }
            // Only now, not when the tween was made: a delayed tween leaves a yielding one running
            // until its own delay is over.
            if (!state->yields) GiveWay(*state);
        }
        const float t = state->elapsed - state->delay;
        // A duration of 0 is done even when the legs are endless, which also keeps the divisions
        // below from dividing by zero. Otherwise 4 legs of 0.5 seconds are done at t = 2.
        const bool done = state->duration <= 0 || (state->legs >= 0 && t >= state->duration * float(state->legs));
        float k;
        if (done) {
            const int lastLeg = std::max(state->legs, 1) - 1;
            // Lands exactly on an end, whatever the frame's overshoot or the ease: 4 alternate
            // legs end with leg 3, which is odd and runs backwards, so k is 0; 3 legs give 1.
            k = state->alternate && lastLeg % 2 == 1 ? 0.0f : 1.0f;
        } else {
            const float legs = std::floor(t / state->duration);
            const float u = t / state->duration - legs;
            // With a duration of 0.5 and t = 0.8, one leg is over and u is 0.6. If legs alternate,
            // this one runs backwards and the ease is given 0.4.
            const bool backwards = state->alternate && int(std::fmod(legs, 2.0f)) == 1;
            k = Evaluate(state->ease, backwards ? 1 - u : u);
        }
        // Tweens are applied in the order they were made, so where two set the same value in a
        // frame, the later one's stands.
        Log::Guarded([&] { state->apply(k); });
        if (done && state->holds) {
            // From the next frame on it is skipped above, so it no longer sets the value but stays
            // in the list.
            state->held = true;
        } else if (done && state->live()) {
            // Set before the callbacks, so that they already see the tween as not running. The
            // live() check above skips completion if applying the last value cancelled the tween
            // or destroyed its owner.
            state->finished = true;
            state->then();
            state->onComplete();
        }
    }
    // The one place where states leave the list, after the walk, so that indices hold throughout
    // it.
    std::erase_if(tweens, [](const auto& state) { return !state->live(); });
}

}  // namespace Tweens
