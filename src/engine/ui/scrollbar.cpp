/*
 * Places a handle from a value and a size, both shares from 0 to 1, and turns dragging back into a
 * value. The setters end in ShowValue, which writes the anchors. A press stores the gap between
 * value and pointer in m_grip, and drags add that gap to what Along returns before calling
 * SetValue.
 */
#include "engine/ui/scrollbar.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_space.h"

namespace {
// A stored NaN would equal nothing, so Set would notify again for the same input; it becomes 0
// here.
float Fit(float value) { return std::isfinite(value) ? Clamp01(value) : 0.0f; }
}  // namespace

void Scrollbar::Bind(Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(m_handleRect, m_direction, m_value, m_size, onValueChanged);
    ACTIONS(SetValue);
}

void Scrollbar::OnWake() {
    Selectable::OnWake();
    m_value = Fit(m_value);
    m_size = Fit(m_size);
    ShowValue();
}

void Scrollbar::SetValue(float value) { Set(value, true); }
void Scrollbar::SetValueWithoutNotify(float value) { Set(value, false); }

void Scrollbar::SetSize(float size) {
    m_size = Fit(size);
    ShowValue();
}

void Scrollbar::SetHandle(Ref<RectTransform> handle) {
    m_handleRect = handle;
    ShowValue();
}

void Scrollbar::SetDirection(Direction direction) {
    m_direction = direction;
    ShowValue();
}

void Scrollbar::Set(float value, bool notify) {
    const float fitted = Fit(value);
    // An equal value redraws without notifying, so a listener that sets it again does not loop.
    if (fitted == m_value) return ShowValue();
    m_value = fitted;
    ShowValue();
    if (notify) onValueChanged(m_value);
}

std::optional<float> Scrollbar::Along(Vec2 pixel) const {
    if (!m_handleRect || !m_handleRect->gameObject().parent()) return std::nullopt;
    const Ref<RectTransform> area = m_handleRect->gameObject().parent()->rect();
    if (!area) return std::nullopt;
    const Rect bounds = area->localRect();
    const int axis = horizontal() ? 0 : 1;
    // the handle's own length is not travel
    const float travel = bounds.size()[axis] * (1 - m_size);
    if (travel <= 0) return std::nullopt;
    // Size 0.2 on a bar from 0 to 100 gives travel 80 and start 10, so a pointer at 50 yields 0.5.
    // The result is not clamped; Set does that once the grip is added.
    const float start = bounds.min[axis] + bounds.size()[axis] * m_size / 2;
    const float fraction = (PointerSpace::ToLocal(*area, pixel)[axis] - start) / travel;
    return reversed() ? 1 - fraction : fraction;
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // taken where the finger lands, so that the way to the start of the drag is not lost
    const auto at = Along(event.position);
    m_grip = at ? m_value - *at : 0;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    if (const auto at = Along(event.position)) SetValue(*at + m_grip);
}

void Scrollbar::ShowValue() {
    if (!m_handleRect) return;
    const int axis = horizontal() ? 0 : 1;
    // Value 0.25 with size 0.2 starts the handle at 0.2, or at 0.6 when reversed.
    const float start = (reversed() ? 1 - m_value : m_value) * (1 - m_size);
    Vec2 min{0}, max{1};
    min[axis] = start;
    max[axis] = start + m_size;
    m_handleRect->SetAnchors(min, max);
}
