#include "engine/ui/button.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace {

constexpr float kSquashSeconds = 0.08f;
constexpr float kSpringSeconds = 0.3f;

}  // namespace

void Button::Bind(Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(onClick, m_squash);
}

void Button::OnWake() {
    Selectable::OnWake();
    m_restScale = transform().localScale();
}

void Button::OnDisable() {
    if (m_squashed) {
        m_squeeze.Cancel();
        transform().SetLocalScale(m_restScale);
        m_squashed = false;
    }
    Selectable::OnDisable();
}

void Button::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable() || m_squashed) return;
    // Mid-spring the scale is on its way back to the rest scale, which stays as it was.
    if (!m_spring.running()) m_restScale = transform().localScale();
    m_spring.Cancel();
    m_squashed = true;
    // Held for as long as the finger is, so that whatever takes over the size meanwhile keeps it after the release.
    m_squeeze = TweenScale(this, m_restScale * m_squash, kSquashSeconds)
                    .Ease(Ease::OutQuad)
                    .Hold()
                    .Yielding({this, &Button::GiveUpSquash});
}

void Button::OnPointerUp(const PointerEvent& event) {
    Selectable::OnPointerUp(event);
    SpringBack();
}

void Button::SpringBack() {
    if (!m_squashed) return;
    m_squashed = false;
    m_squeeze.Cancel();
    m_spring = TweenScale(this, m_restScale, kSpringSeconds).Ease(Ease::OutBack).Yielding();
}

void Button::GiveUpSquash() { m_squashed = false; }

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick();
}
