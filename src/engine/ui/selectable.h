#pragma once

#include "engine/animation/tween.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"

class Graphic;

/// The base of the controls that a child presses: whether it may be used now, and a tint that shows it.
class Selectable : public Component, public IPointerDown, public IPointerUp, public IPointerEnter, public IPointerExit {
public:
    enum class Transition { None, ColorTint };

    void Bind(Fields& fields) override;

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    /// Interactable, enabled, and under no canvas group that forbids it.
    bool IsInteractable() const;
    /// Held down by a pointer right now.
    bool pressed() const { return m_pressed; }
    /// The tints of its looks at rest and while disabled.
    Color normalColor() const { return m_normalColor; }
    void SetNormalColor(Color color);
    Color disabledColor() const { return m_disabledColor; }

protected:
    enum class Look { Normal, Highlighted, Pressed, Disabled };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    /// Told whenever the look changes; `instant` skips the fade.
    virtual void ShowLook(Look look, bool instant);
    Look look() const { return m_look; }

    Ref<Graphic> m_targetGraphic;
    Transition m_transition = Transition::ColorTint;
    Color m_normalColor{1, 1, 1, 1};
    Color m_highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color m_pressedColor{0.85f, 0.85f, 0.85f, 1};
    /// Laid over a grey of the graphic's own colour.
    Color m_disabledColor = Color::Hex(0xc3c5d4, 0.85f);
    float m_fadeDuration = 0.1f;  // seconds

private:
    Look CurrentLook() const;
    void Refresh(bool instant);

    bool m_interactable = true, m_pressed = false, m_hovered = false;
    Look m_look = Look::Normal;
    Color m_baseColor{1, 1, 1, 1}, m_applied{1, 1, 1, 1};
    Tween m_fade;
};
