/*
 * Plays authored clips on scene objects through a state machine. `UpdateAll` calls `Advance` on
 * the running animators, which may take a transition, moves the clock on, writes the pose with
 * `Apply` and then calls the marks just passed. Default states, `Play` and transitions all start a
 * state through `Enter`, which also sets up the cross-fade. `m_channels` keeps the value that each
 * animated property had when first met, so a property goes back to it when the current clip leaves
 * it alone. States are held as indices into the controller's list and mean nothing for another
 * controller.
 */
#include "engine/animation/animator.h"

#include <set>

#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace {

// `Read` and `Apply` tell properties apart by these same names, so a new one has to be added in
// all three places.
const std::set<std::string_view> kProperties{"position.x", "position.y", "position.z", "rotation.x", "rotation.y",
                                             "rotation.z", "scale.x",    "scale.y",    "scale.z",    "anchored.x",
                                             "anchored.y", "alpha",      "active"};

// The list is built on first use, so it does not depend on the order in which static objects are
// initialised.
std::vector<Ref<Animator>>& animating() {
    static std::vector<Ref<Animator>> all;
    return all;
}

// Relies on the last letter being x, y or z: "position.z" gives 2.
int Axis(const std::string& property) { return property.back() - 'x'; }

bool StartsWith(const std::string& text, std::string_view start) { return text.rfind(start, 0) == 0; }

// Supplies the rest value of a new channel. For alpha the first tintable component speaks for the
// object, though `Apply` writes to all of them; with none the result is 0.
float Read(GameObject& target, const std::string& property) {
    Transform& transform = target.transform();
    if (StartsWith(property, "position.")) return transform.localPosition()[Axis(property)];
    if (StartsWith(property, "rotation.")) return transform.localEuler()[Axis(property)];
    if (StartsWith(property, "scale.")) return transform.localScale()[Axis(property)];
    if (StartsWith(property, "anchored.")) return target.rect() ? target.rect()->anchoredPosition()[Axis(property)] : 0;
    if (property == "active") return target.activeSelf() ? 1 : 0;
    if (property == "alpha") {
        for (const auto& component : target.components()) {
            if (const auto* tint = dynamic_cast<const ITintable*>(component.get())) return tint->color().a;
        }
    }
    return 0;
}

}  // namespace

void AnimationClip::Curve::Bind(Fields& fields) { FIELDS(path, property, keys, smooth); }

// Before the first key and after the last the curve holds their values. For smooth keys (0, 0),
// (1, 4), (2, 6) at time 0.5, the tangents are 0 and 3, and the result is 0.5 * 4 - 0.125 * 3 =
// 1.625, where a straight line would give 2.
float AnimationClip::Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    // The returns above leave only times strictly between the first and last key, so the search
    // stops inside the list. Two inner keys at one time make a step: the earlier value at that
    // instant, the later one just after.
    size_t i = 1;
    while (i < keys.size() && keys[i].x < time) ++i;
    const Vec2 a = keys[i - 1], b = keys[i];
    const float span = b.x - a.x;
    if (span <= 0) return b.y;
    const float u = (time - a.x) / span;
    if (!smooth) return Lerp(a.y, b.y, u);
    // Tangents follow the neighbours, and lie flat at a peak or a trough so that nothing overshoots a key.
    const auto tangent = [&](size_t k) {
        // The first and last keys have a neighbour on one side only and get a flat tangent, so
        // motion eases in and out there.
        if (k == 0 || k + 1 >= keys.size()) return 0.0f;
        const float before = (keys[k].y - keys[k - 1].y), after = (keys[k + 1].y - keys[k].y);
        if (before * after <= 0) return 0.0f;
        // The slope is per second, but `u` runs from 0 to 1 over the whole span, so it is scaled
        // by the span.
        return (keys[k + 1].y - keys[k - 1].y) / (keys[k + 1].x - keys[k - 1].x) * span;
    };
    const float m0 = tangent(i - 1), m1 = tangent(i);
    const float u2 = u * u, u3 = u2 * u;
    // The cubic Hermite form: it gives `a.y` at u = 0 and `b.y` at u = 1, with `m0` and `m1` as
    // the slopes there.
    return (2 * u3 - 3 * u2 + 1) * a.y + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * b.y + (u3 - u2) * m1;
}

void AnimationClip::Mark::Bind(Fields& fields) { FIELDS(time, action, value); }

void AnimationClip::Bind(Fields& fields) { FIELDS(length, loop, curves, marks); }

void AnimationClip::Validate(std::vector<std::string>& problems) const {
    for (const auto& curve : curves) {
        if (!kProperties.contains(curve.property)) {
            problems.push_back(fmt::format("{}: unknown animated property '{}'", address(), curve.property));
        }
        // `Evaluate` searches forward and needs keys in order; equal times are allowed. One report
        // per curve is enough, hence the break.
        for (size_t i = 1; i < curve.keys.size(); ++i) {
            if (curve.keys[i].x < curve.keys[i - 1].x) {
                problems.push_back(fmt::format("{}: keys of '{}' are out of order", address(), curve.property));
                break;
            }
        }
    }
    // Written as a negation so that a NaN length is reported too.
    if (!(length > 0)) problems.push_back(fmt::format("{}: a clip needs a length above 0", address()));
}

void AnimatorController::Parameter::Bind(Fields& fields) { FIELDS(name, kind, initial); }
void AnimatorController::Condition::Bind(Fields& fields) { FIELDS(parameter, test, value); }
void AnimatorController::Transition::Bind(Fields& fields) { FIELDS(to, when, exitTime, duration); }
void AnimatorController::State::Bind(Fields& fields) { FIELDS(name, clip, speed, group, transitions, behaviours); }
void AnimatorController::Group::Bind(Fields& fields) { FIELDS(name, behaviours); }
void AnimatorController::Bind(Fields& fields) { FIELDS(parameters, states, anyState, groups, defaultState); }

// With duplicate names the first state wins. Animators keep the index, so the list must not be
// reordered while one is playing.
int AnimatorController::StateIndex(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return int(i);
    }
    return -1;
}

const AnimatorController::Parameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& parameter : parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

void AnimatorController::Validate(std::vector<std::string>& problems) const {
    if (states.empty()) problems.push_back(fmt::format("{}: an animator controller needs a state", address()));
    // An empty default is allowed, because the animator then starts in the first state.
    if (!defaultState.empty() && StateIndex(defaultState) < 0) {
        problems.push_back(fmt::format("{}: no state named '{}'", address(), defaultState));
    }
    const auto check = [&](const Transition& transition, const std::string& from) {
        if (StateIndex(transition.to) < 0) {
            problems.push_back(fmt::format("{}: '{}' leads to an unknown state '{}'", address(), from, transition.to));
        }
        // With neither, the transition would hold at once and its state would be left on the next
        // update.
        if (transition.when.empty() && transition.exitTime < 0) {
            problems.push_back(fmt::format("{}: the way from '{}' to '{}' needs a condition or an exitTime", address(),
                                           from, transition.to));
        }
        for (const auto& condition : transition.when) {
            if (!FindParameter(condition.parameter)) {
                problems.push_back(fmt::format("{}: no parameter named '{}'", address(), condition.parameter));
            }
        }
    };
    for (const auto& state : states) {
        for (const auto& transition : state.transitions) check(transition, state.name);
    }
    for (const auto& transition : anyState) check(transition, "any state");
}

void Animator::Bind(Fields& fields) {
    fields("controller", m_controller);
    fields("speed", speed);
}

// Channels are kept across the swap, so properties moved by the old clips return to their rest
// values under the new ones.
void Animator::SetController(Shared<AnimatorController> controller) {
    m_controller = std::move(controller);
    m_values.clear();
    // The old indices must go before `Enter`, which would otherwise look them up in the new
    // controller's states. If the animator is not running, -1 also makes `OnEnable` start the
    // default state later.
    m_state = m_previous = -1;
    if (m_controller) {
        for (const auto& parameter : m_controller->parameters) m_values[parameter.name] = parameter.initial;
    }
    if (running() && m_controller && !m_controller->states.empty()) {
        // A missing default gives -1, which becomes 0, the first state.
        const int first = std::max(m_controller->StateIndex(m_controller->defaultState), 0);
        Enter(first, 0, 0);
        Apply();
    }
}

void Animator::SetTrigger(std::string_view name) { SetValue(name, 1); }
void Animator::ResetTrigger(std::string_view name) { SetValue(name, 0); }

// Every kind of parameter is stored as a float. A trigger is simply a 1 that stays until a
// transition uses it up or it is reset.
void Animator::SetValue(std::string_view name, float value) {
    if (!m_controller || !m_controller->FindParameter(name)) {
        Log::Warning("[Animator] '{}' has no parameter named '{}'", gameObject().Path(), name);
        return;
    }
    m_values[std::string(name)] = value;
}

float Animator::GetValue(std::string_view name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? 0 : found->second;
}

std::vector<std::string> Animator::parameters() const {
    std::vector<std::string> names;
    if (m_controller) {
        for (const auto& parameter : m_controller->parameters) names.push_back(parameter.name);
    }
    return names;
}

// Cuts to the state without a fade, even when it is already playing, and writes the pose at once
// rather than at the next update.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int index = m_controller ? m_controller->StateIndex(state) : -1;
    if (index < 0) {
        Log::Error("[Animator] '{}' has no state named '{}'", gameObject().Path(), state);
        return;
    }
    Enter(index, normalizedTime, 0);
    Apply();
}

std::string_view Animator::currentState() const {
    if (!m_controller || m_state < 0) return {};
    return m_controller->states[size_t(m_state)].name;
}

// The time is not wrapped for looping clips, so 2.5 means halfway through the third pass. A state
// without a clip stays at 0, so an `exitTime` above 0 is never reached there.
float Animator::normalizedTime() const {
    if (!m_controller || m_state < 0) return 0;
    const auto& clip = m_controller->states[size_t(m_state)].clip;
    return clip && clip->length > 0 ? m_time / clip->length : 0;
}

void Animator::OnWake() {
    if (m_controller) {
        // `try_emplace` leaves alone a value that was set before waking.
        for (const auto& parameter : m_controller->parameters) m_values.try_emplace(parameter.name, parameter.initial);
    }
}

void Animator::OnEnable() {
    animating().push_back(this);
    // An animator that already has a state carries on from where it was disabled; only one without
    // a state starts at the default.
    if (m_state < 0 && m_controller && !m_controller->states.empty()) {
        Enter(std::max(m_controller->StateIndex(m_controller->defaultState), 0), 0, 0);
        Apply();
    }
}

void Animator::OnDisable() { std::erase(animating(), Ref<Animator>(this)); }

void Animator::UpdateAll() {
    // Iterates over a copy, because actions and behaviours called from `Advance` may enable or
    // disable animators and so change the list. One added meanwhile first advances at the next
    // call.
    const auto all = animating();
    const float delta = Time::delta();
    for (const auto& each : all) {
        if (Animator* animator = each.get(); animator && animator->running()) {
            Log::Guarded([&] { animator->Advance(delta * animator->speed); });
        }
    }
    std::erase_if(animating(), [](const auto& each) { return !each; });
}

// Expects a valid index. The state's fields are all set before any behaviour is called, so a
// behaviour sees the animator already in the new state.
void Animator::Enter(int state, float normalizedTime, float fade) {
    const auto& states = m_controller->states;
    // Has to be read before `m_state` changes below.
    const std::string& oldGroup = m_state >= 0 ? states[size_t(m_state)].group : std::string();
    m_previous = m_state;
    // The old state keeps its clock, so that it can go on playing while it fades out.
    m_previousTime = m_time;
    m_state = state;
    const auto& entered = states[size_t(state)];
    m_time = entered.clip ? std::clamp(normalizedTime, 0.0f, 1.0f) * entered.clip->length : 0;
    m_fade = 0;
    m_fadeLength = m_previous >= 0 ? std::max(fade, 0.0f) : 0;
    // Without a fade, or on the very first state, there is nothing to blend from, and `Apply`
    // takes the new state at full weight.
    if (m_fadeLength <= 0) m_previous = -1;
    // A behaviour may destroy this animator; the reference then turns empty and the remaining
    // behaviours are skipped.
    const Ref<Animator> self = this;
    // Moving between two states of one group does not count as entering it.
    if (!entered.group.empty() && entered.group != oldGroup) {
        for (const auto& group : m_controller->groups) {
            if (group.name != entered.group) continue;
            for (const auto& behaviour : group.behaviours) {
                if (behaviour && self) behaviour->OnStateMachineEnter(*this);
            }
        }
    }
    for (const auto& behaviour : entered.behaviours) {
        if (behaviour && self) behaviour->OnStateEnter(*this);
    }
}

// Takes at most one transition per call, the first that holds: those from any state come first,
// then those of the current state, both in authored order. `m_state` must be valid.
void Animator::ChooseTransition() {
    const auto holds = [this](const AnimatorController::Transition& transition) {
        // Since the played time counts on over the laps, an `exitTime` of 0.5 on a looping clip
        // holds from the middle of the first pass onwards, not just in the second half of each.
        if (transition.exitTime >= 0 && normalizedTime() < transition.exitTime) return false;
        for (const auto& condition : transition.when) {
            const float value = GetValue(condition.parameter);
            bool ok = false;
            switch (condition.test) {
                case AnimatorController::Test::If:
                    ok = value != 0;
                    break;
                case AnimatorController::Test::IfNot:
                    ok = value == 0;
                    break;
                case AnimatorController::Test::Equals:
                    ok = value == condition.value;
                    break;
                case AnimatorController::Test::NotEqual:
                    ok = value != condition.value;
                    break;
                case AnimatorController::Test::Greater:
                    ok = value > condition.value;
                    break;
                case AnimatorController::Test::Less:
                    ok = value < condition.value;
                    break;
            }
            if (!ok) return false;
        }
        return true;
    };
    const auto take = [this](const AnimatorController::Transition& transition) {
        // Triggers are cleared before `Enter`, so one that a behaviour sets on entry survives.
        // Those of transitions not taken stay set and wait.
        for (const auto& condition : transition.when) {
            const auto* parameter = m_controller->FindParameter(condition.parameter);
            if (parameter && parameter->kind == AnimatorController::Kind::Trigger) m_values[condition.parameter] = 0;
        }
        Enter(m_controller->StateIndex(transition.to), 0, transition.duration);
    };
    for (const auto& transition : m_controller->anyState) {
        // Skipping the current state keeps a condition that stays true from restarting it at every
        // update.
        if (m_controller->StateIndex(transition.to) == m_state || m_controller->StateIndex(transition.to) < 0) continue;
        if (holds(transition)) return take(transition);
    }
    for (const auto& transition : m_controller->states[size_t(m_state)].transitions) {
        if (m_controller->StateIndex(transition.to) >= 0 && holds(transition)) return take(transition);
    }
}

void Animator::Advance(float seconds) {
    if (!m_controller || m_state < 0) return;
    // The transition is judged on the time reached by the last update; a state entered here then
    // advances in this same step.
    ChooseTransition();
    const Ref<Animator> self = this;
    if (!self || m_state < 0) return;
    const auto& state = m_controller->states[size_t(m_state)];
    const float from = m_time;
    m_time += seconds * state.speed;
    if (m_previous >= 0) {
        // Each state runs at its own speed, while the fade counts seconds scaled only by the
        // animator's speed.
        m_previousTime += seconds * m_controller->states[size_t(m_previous)].speed;
        m_fade += seconds;
        if (m_fade >= m_fadeLength) m_previous = -1;
    }
    // The pose is written before the marks, so their actions find the objects already moved. Only
    // the current state's clip calls marks, not the one fading out.
    Apply();
    if (state.clip) Mark(*state.clip, from, m_time);
}

// Calls marks later than `from` and up to `to`, so one that falls on the border of two updates is
// called once. Playing backwards calls none.
void Animator::Mark(const AnimationClip& clip, float from, float to) {
    if (clip.marks.empty() || to <= from) return;
    const float length = clip.length;
    const Ref<Animator> self = this;
    for (const auto& mark : clip.marks) {
        // Each pass of a looping clip calls its marks again.
        bool passed = false;
        if (clip.loop && length > 0) {
            // For a clip of length 2 with a mark at 0.5, moving from 1.9 to 2.6 covers laps 0 and
            // 1; the mark falls at 0.5 and 2.5, and the second is passed. A step over several laps
            // still calls it only once.
            const float start = std::floor(from / length), end = std::floor(to / length);
            for (float lap = start; lap <= end && !passed; ++lap) {
                const float at = lap * length + mark.time;
                passed = at > from && at <= to;
            }
        } else {
            passed = mark.time > from && mark.time <= to;
        }
        if (!passed || !self) continue;
        if (const auto action = Fields::FindAction(gameObject(), mark.action)) {
            action(mark.value);
        } else {
            Log::Error("[Animator] '{}' has no action '{}' for its clip", gameObject().Path(), mark.action);
        }
    }
}

// Finds the channel for an object and property, or adds one with the present value as its rest.
// Adding may move the list, so a returned reference is good only until the next call.
Animator::Channel& Animator::ChannelFor(const AnimationClip::Curve& curve) {
    GameObject* target = curve.path.empty() ? &gameObject() : gameObject().Find(curve.path).get();
    for (auto& channel : m_channels) {
        if (channel.target.get() == target && channel.property == curve.property) return channel;
    }
    Vec3 restEuler = target ? target->transform().localEuler() : Vec3(0);
    // Another axis of this object may have been animated already, so its turn now is no longer the
    // authored one; the earlier channel still has it.
    for (const auto& channel : m_channels) {
        if (channel.target.get() == target && StartsWith(channel.property, "rotation.")) restEuler = channel.restEuler;
    }
    m_channels.push_back({target, curve.property, target ? Read(*target, curve.property) : 0, restEuler});
    return m_channels.back();
}

// Samples both states into lists parallel to `m_channels`, blends them and writes every channel
// that still has its object. Channels stay once added, so changes made elsewhere to an animated
// property are overwritten at the next call.
void Animator::Apply() {
    const auto sample = [this](int stateIndex, float time, std::vector<std::optional<float>>& values) {
        if (stateIndex < 0) return;
        const auto& clip = m_controller->states[size_t(stateIndex)].clip;
        if (!clip) return;
        float local = time;
        // A clip that does not loop needs no wrapping: past its last key, `Evaluate` holds the
        // final value.
        if (clip->loop && clip->length > 0) local = std::fmod(time, clip->length);
        for (const auto& curve : clip->curves) {
            Channel& channel = ChannelFor(curve);
            const size_t index = size_t(&channel - m_channels.data());
            // Entries left empty mean that this clip does not animate the channel, which differs
            // from a sampled 0.
            values.resize(m_channels.size());
            values[index] = curve.Evaluate(local);
        }
    };
    std::vector<std::optional<float>> current, previous;
    sample(m_previous, m_previousTime, previous);
    sample(m_state, m_time, current);
    const float weight = m_previous >= 0 && m_fadeLength > 0 ? Clamp01(m_fade / m_fadeLength) : 1;
    // Sampling the current state may have added channels after `previous` was sized, so both are
    // brought to the full length.
    current.resize(m_channels.size());
    previous.resize(m_channels.size());
    std::vector<std::pair<Ref<GameObject>, Vec3>> turns;
    for (size_t i = 0; i < m_channels.size(); ++i) {
        Channel& channel = m_channels[i];
        GameObject* target = channel.target.get();
        if (!target) continue;
        const float now = current[i].value_or(channel.rest);
        // At 0.025 seconds into a fade of 0.1 the weight is 0.25, so going from 10 to 20 gives
        // 12.5.
        const float value = m_previous >= 0 ? Lerp(previous[i].value_or(channel.rest), now, weight) : now;
        const std::string& property = channel.property;
        Transform& transform = target->transform();
        if (StartsWith(property, "position.")) {
            Vec3 at = transform.localPosition();
            at[Axis(property)] = value;
            transform.SetLocalPosition(at);
        } else if (StartsWith(property, "rotation.")) {
            auto turn = std::ranges::find_if(turns, [target](const auto& each) { return each.first.get() == target; });
            // Axes are gathered per object, starting from the rest turn, and set together after
            // the loop, so an axis without a curve keeps its authored angle.
            if (turn == turns.end()) turn = turns.insert(turns.end(), {Ref<GameObject>(target), channel.restEuler});
            turn->second[Axis(property)] = value;
        } else if (StartsWith(property, "scale.")) {
            Vec3 scale = transform.localScale();
            scale[Axis(property)] = value;
            transform.SetLocalScale(scale);
        } else if (StartsWith(property, "anchored.")) {
            if (auto rect = target->rect()) {
                Vec2 at = rect->anchoredPosition();
                at[Axis(property)] = value;
                rect->SetAnchoredPosition(at);
            }
        } else if (property == "alpha") {
            for (const auto& component : target->components()) {
                if (auto* tint = dynamic_cast<ITintable*>(component.get())) tint->SetAlpha(value);
            }
        } else if (property == "active") {
            // The blended value has to pass one half, so in a fade between 0 and 1 the object
            // switches midway.
            target->SetActive(value > 0.5f);
        }
    }
    for (const auto& [target, euler] : turns) {
        if (target) target->transform().SetLocalEuler(euler);
    }
}
