/*
 * Keeps an on/off state, shows it as a mark, and lets a group turn off the others when one turns
 * on. Toggles join their group when enabled and leave when disabled. A change goes through
 * Toggle::Set, which asks the group's rule, stores the state, calls TurnedOn and then notifies;
 * TurnedOn changes the other toggles directly.
 */
#include "engine/ui/toggle.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

void Toggle::Bind(Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(m_isOn, m_graphic, m_group, onValueChanged);
    ACTIONS(SetIsOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Membership follows the running state: a toggle that is not running just stores the group,
    // and OnEnable joins it later.
    if (m_group && running()) m_group->Leave(*this);
    m_group = group;
    if (m_group && running()) {
        m_group->Join(*this);
        if (m_isOn) m_group->TurnedOn(*this);
    }
}

void Toggle::OnWake() {
    Selectable::OnWake();
    ShowMark();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (m_group) m_group->Join(*this);
}

void Toggle::OnDisable() {
    if (m_group) m_group->Leave(*this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    // The last one on in a group that must keep one on stays on.
    if (!on && m_group && running() && !m_group->allowSwitchOff) return;
    m_isOn = on;
    ShowMark();
    // The others go off, and report it, before this one reports that it is on.
    if (on && m_group && running()) m_group->TurnedOn(*this);
    if (notify) onValueChanged(m_isOn);
}

void Toggle::ShowMark() {
    // The mark is hidden by its alpha, so its object stays active.
    if (m_graphic) m_graphic->SetAlpha(m_isOn ? 1.0f : 0.0f);
}

void ToggleGroup::Bind(Fields& fields) { FIELDS(allowSwitchOff); }

bool ToggleGroup::AnyOn() const {
    return std::ranges::any_of(m_toggles, [](const Ref<Toggle>& each) { return each && each->isOn(); });
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const auto& each : m_toggles) {
        if (each && each->isOn()) on.push_back(each);
    }
    return on;
}

void ToggleGroup::SetAllOff() {
    // Set refuses to turn a toggle off while this is false, so it is lifted for the loop and put
    // back after.
    const bool allowed = std::exchange(allowSwitchOff, true);
    for (const auto& each : std::vector(m_toggles)) {
        if (each) each->SetIsOn(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::OnStart() {
    // Authored data may leave several on, or none where one must be.
    const auto on = ActiveToggles();
    if (!on.empty()) {
        // The first one on in joining order wins, and the rest are turned off.
        TurnedOn(*on.front());
    } else if (!allowSwitchOff) {
        for (const auto& each : m_toggles) {
            if (each) {
                each->SetIsOn(true);
                break;
            }
        }
    }
}

void ToggleGroup::Join(Toggle& toggle) {
    // Removing the toggle first keeps it from being listed twice when it joins again, and clears
    // out references that have gone empty.
    std::erase_if(m_toggles, [&](const Ref<Toggle>& each) { return !each || each.get() == &toggle; });
    m_toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ref<Toggle>& each) { return !each || each.get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // A copy is walked because listeners may enable or disable toggles, which changes m_toggles
    // during the loop.
    for (const auto& each : std::vector(m_toggles)) {
        if (each && each.get() != &toggle && each->isOn()) {
            // Written directly, since Set would refuse to switch off in a group that must keep one
            // on.
            each->m_isOn = false;
            each->ShowMark();
            each->onValueChanged(false);
        }
    }
}
