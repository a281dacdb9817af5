#pragma once

#include "engine/ui/selectable.h"

/// A value between two bounds that a finger slides, shown by a fill and a handle.
class Slider : public Selectable, public IBeginDrag, public IDrag {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Event<float> onValueChanged;

    void Bind(Fields& fields) override;

    float value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// 0 at the minimum, 1 at the maximum.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);
    float minValue() const { return m_minValue; }
    float maxValue() const { return m_maxValue; }
    void SetRange(float min, float max);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);
    /// The fill grows from the start, and the handle slides within its parent; either may be empty.
    void SetParts(Ref<RectTransform> fill, Ref<RectTransform> handle);
    void SetDirection(Direction direction);

protected:
    void OnWake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

private:
    float Fit(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(Vec2 pixel);
    void ShowValue();
    bool horizontal() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft; }
    bool reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }

    Ref<RectTransform> m_fillRect, m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_minValue = 0, m_maxValue = 1, m_value = 0;
    bool m_wholeNumbers = false;
};
