/*
 * Tracks whether a control can be used, is pressed or is hovered, and tints its graphic to match.
 * Events and setters change the flags and call Refresh, which works out the look and passes it to
 * ShowLook when it has changed or must be applied at once. ShowLook multiplies a base colour by
 * the look's tint, so the graphic's own colour must be kept apart from the tinted one.
 */
#include "engine/ui/selectable.h"

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

namespace {

Color Greyed(Color color) {
    // The weights add up to 1, so greys keep their brightness; pure red becomes 0.299 in all three
    // channels.
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {luma, luma, luma, color.a};
}

}  // namespace

void Selectable::Bind(Fields& fields) {
    FIELDS(m_interactable, m_targetGraphic, m_transition, m_normalColor, m_highlightedColor, m_pressedColor,
           m_disabledColor, m_fadeDuration);
}

void Selectable::SetInteractable(bool interactable) {
    if (m_interactable == interactable) return;
    m_interactable = interactable;
    // A press held while the control is switched off must not come back as Pressed when it is
    // switched on again.
    if (!interactable) m_pressed = false;
    Refresh(false);
}

void Selectable::SetNormalColor(Color color) {
    m_normalColor = color;
    // A new tint leaves the look as it was, so without the instant flag Refresh would skip
    // ShowLook.
    Refresh(true);
}

bool Selectable::IsInteractable() const {
    return m_interactable && running() && CanvasGroup::InteractableAt(gameObject());
}

void Selectable::OnWake() {
    if (!m_targetGraphic) m_targetGraphic = Get<Graphic>();
    if (m_targetGraphic) m_baseColor = m_applied = m_targetGraphic->color();
}

void Selectable::OnEnable() { Refresh(true); }

void Selectable::OnDisable() {
    m_pressed = m_hovered = false;
    Refresh(true);
}

void Selectable::OnUpdate() {
    // A canvas group above may have changed its mind.
    if (CurrentLook() != m_look) Refresh(false);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // Release, enter and exit have no such test, so the flags still clear and follow the pointer
    // while the control is disabled.
    if (!IsInteractable()) return;
    m_pressed = true;
    Refresh(false);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    m_pressed = false;
    Refresh(false);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    m_hovered = true;
    Refresh(false);
}

void Selectable::OnPointerExit(const PointerEvent&) {
    m_hovered = false;
    Refresh(false);
}

Selectable::Look Selectable::CurrentLook() const {
    // The order is the priority: disabled hides a press, and a press hides hovering.
    if (!IsInteractable()) return Look::Disabled;
    if (m_pressed) return Look::Pressed;
    return m_hovered ? Look::Highlighted : Look::Normal;
}

void Selectable::Refresh(bool instant) {
    const Look now = CurrentLook();
    const bool changed = now != m_look;
    m_look = now;
    if (changed || instant) ShowLook(now, instant);
}

void Selectable::ShowLook(Look look, bool instant) {
    if (m_transition != Transition::ColorTint || !m_targetGraphic) return;
    // Whoever set the graphic's colour since it was last tinted chose a new colour to tint.
    if (!m_fade.running() && m_targetGraphic->color() != m_applied) m_baseColor = m_targetGraphic->color();
    Color tint = m_normalColor;
    Color base = m_baseColor;
    switch (look) {
        case Look::Normal:
            break;
        case Look::Highlighted:
            tint = m_highlightedColor;
            break;
        case Look::Pressed:
            tint = m_pressedColor;
            break;
        case Look::Disabled:
            tint = m_disabledColor;
            base = Greyed(base);
            break;
    }
    const Color color = base * tint;
    m_applied = color;
    if (instant || m_fadeDuration <= 0) {
        // A fade left running would overwrite the colour set on the next line.
        m_fade.Cancel();
        m_targetGraphic->SetColor(color);
    } else {
        m_fade = TweenColor(m_targetGraphic, color, m_fadeDuration);
    }
}
