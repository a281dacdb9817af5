#pragma once

#include "engine/ui/selectable.h"

/// Shows where a scroll view stands and how much of its content is in view: a handle whose length is the share in
/// view and whose place is the position, sliding within its parent. Dragging the handle scrolls.
class Scrollbar : public Selectable, public IBeginDrag, public IDrag {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Told the position when a finger moves the handle or `SetValue` changes it.
    Event<float> onValueChanged;

    void Bind(Fields& fields) override;

    /// 0 at the start of the content, 1 at its end.
    float value() const { return m_value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's length as a share of the bar, from 0 to 1.
    float size() const { return m_size; }
    void SetSize(float size);
    void SetHandle(Ref<RectTransform> handle);
    void SetDirection(Direction direction);
    bool horizontal() const { return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft; }

protected:
    void OnWake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;

private:
    void Set(float value, bool notify);
    void ShowValue();
    bool reversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    /// Where the pointer is along the bar's sliding area, from 0 to 1.
    std::optional<float> Along(Vec2 pixel) const;

    Ref<RectTransform> m_handleRect;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0, m_size = 0.2f;
    /// The value less the pointer's place when a drag began, so that the handle keeps its grip.
    float m_grip = 0;
};
