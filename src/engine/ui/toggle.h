#pragma once

#include "engine/ui/selectable.h"

class ToggleGroup;

/// A switch that a tap turns on and off, alone or as one of a group of which one at most is on.
class Toggle : public Selectable, public IPointerClick {
public:
    Event<bool> onValueChanged;

    void Bind(Fields& fields) override;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Ref<ToggleGroup> group() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowMark();

    bool m_isOn = false;
    /// Shown while it is on.
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
};

/// Keeps at most one of its toggles on; with `allowSwitchOff` off, exactly one once any is.
class ToggleGroup : public Component {
public:
    void Bind(Fields& fields) override;

    bool allowSwitchOff = false;

    bool AnyOn() const;
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllOff();

private:
    friend class Toggle;

    void OnStart() override;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Ref<Toggle>> m_toggles;
};
