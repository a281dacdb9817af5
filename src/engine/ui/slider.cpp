/*
 * Maps a value between two bounds to the anchors of a fill and a handle, and a pointer position
 * back to a value. Pointer input becomes a fraction in FollowPointer, then passes through
 * SetNormalizedValue and SetValue to Set, where Fit limits it. Set stores the result, redraws and
 * then notifies, so listeners see the slider already up to date.
 */
#include "engine/ui/slider.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"
#include "engine/ui/pointer_space.h"

void Slider::Bind(Fields& fields) {
    Selectable::Bind(fields);
    FIELDS(m_fillRect, m_handleRect, m_direction, m_minValue, m_maxValue, m_wholeNumbers, m_value, onValueChanged);
    ACTIONS(SetValue);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const { return InverseLerp(m_minValue, m_maxValue, m_value); }
void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(m_minValue, m_maxValue, Clamp01(fraction))); }

void Slider::SetRange(float min, float max) {
    m_minValue = min;
    m_maxValue = max;
    // The stored value is fitted again to the new bounds; listeners hear of it if that moves it. A
    // value of 8 under a new maximum of 5 becomes 5.
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

void Slider::SetParts(Ref<RectTransform> fill, Ref<RectTransform> handle) {
    m_fillRect = fill;
    m_handleRect = handle;
    ShowValue();
}

void Slider::SetDirection(Direction direction) {
    m_direction = direction;
    ShowValue();
}

void Slider::OnWake() {
    Selectable::OnWake();
    if (m_maxValue < m_minValue) {
        Log::Error("[Slider] {}: the maximum {} is below the minimum {}", gameObject().Path(), m_maxValue, m_minValue);
        m_maxValue = m_minValue;
    }
    // Selectable's flags aside, loaded data is fitted here without notifying, after the bounds
    // have been put in order.
    m_value = Fit(m_value);
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // The base call above ignores a press on a disabled control but does not stop this method, so
    // the test is made again.
    if (IsInteractable()) FollowPointer(event.position);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) FollowPointer(event.position);
}

float Slider::Fit(float value) const {
    if (!std::isfinite(value)) value = m_minValue;
    // std::clamp needs its lower bound to be no greater than its upper one, and SetRange stores
    // its arguments unchecked; with crossed bounds the minimum wins.
    value = std::clamp(value, m_minValue, std::max(m_minValue, m_maxValue));
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    const float fitted = Fit(value);
    // The redraw is needed even for an equal value, since the bounds may have moved: 5 sits at 0.5
    // in 0 to 10, but at 0.25 in 0 to 20.
    if (fitted == m_value) return ShowValue();
    m_value = fitted;
    ShowValue();
    if (notify) onValueChanged(m_value);
}

void Slider::FollowPointer(Vec2 pixel) {
    // The handle slides within its parent's rectangle, else the fill within its parent's, else the slider's own.
    Ref<RectTransform> area = rect();
    const Ref<RectTransform> guide = m_handleRect ? m_handleRect : m_fillRect;
    if (guide && guide->gameObject().parent()) {
        if (const Ref<RectTransform> parent = guide->gameObject().parent()->rect()) area = parent;
    }
    if (!area) return;
    const Rect bounds = area->localRect();
    const int axis = horizontal() ? 0 : 1;
    const float span = bounds.size()[axis];
    // A flat area would mean dividing by zero, so the value stays as it is.
    if (span <= 0) return;
    float fraction = Clamp01((PointerSpace::ToLocal(*area, pixel)[axis] - bounds.min[axis]) / span);
    if (reversed()) fraction = 1 - fraction;
    // With whole numbers from 0 to 4, a fraction of 0.3 gives 1.2, is rounded to 1, and the handle
    // lands at 0.25.
    SetNormalizedValue(fraction);
}

void Slider::ShowValue() {
    const int axis = horizontal() ? 0 : 1;
    const float fraction = normalizedValue();
    if (m_fillRect) {
        Vec2 min{0}, max{1};
        if (reversed()) {
            // At fraction 0.25 the fill spans 0.75 to 1 when reversed, and 0 to 0.25 otherwise.
            min[axis] = 1 - fraction;
        } else {
            max[axis] = fraction;
        }
        m_fillRect->SetAnchors(min, max);
    }
    if (m_handleRect) {
        Vec2 min{0}, max{1};
        // Both anchors meet at one point along the axis, while across it they span the whole
        // parent.
        min[axis] = max[axis] = reversed() ? 1 - fraction : fraction;
        m_handleRect->SetAnchors(min, max);
    }
}
