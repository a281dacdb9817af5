#pragma once

#include "engine/ui/selectable.h"

/// A control that does something when tapped. A press squashes it and a release springs it back.
class Button : public Selectable, public IPointerClick {
public:
    Event<> onClick;

    void Bind(Fields& fields) override;

    /// The scale it springs back to.
    Vec3 restScale() const { return m_restScale; }

protected:
    void OnWake() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

private:
    void SpringBack();
    /// Another tween has taken over the size since the press, and settles it.
    void GiveUpSquash();

    /// Of the rest scale, while held down.
    float m_squash = 0.9f;
    Vec3 m_restScale{1};
    bool m_squashed = false;
    Tween m_squeeze, m_spring;
};
