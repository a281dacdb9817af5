#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"

class Scrollbar;

/// Lets a finger drag content that is larger than its viewport, flinging it on and pulling it back at the edges.
class ScrollRect : public Component, public IBeginDrag, public IDrag, public IEndDrag {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    /// Told the normalised position whenever the content moves.
    Event<Vec2> onValueChanged;

    void Bind(Fields& fields) override;

    /// 0 shows the content's left or bottom edge and 1 its right or top edge; 0 on an axis where it fits whole.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    /// Viewport units a second.
    Vec2 velocity() const { return m_velocity; }
    void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vec2(0); }
    bool dragging() const { return m_dragging; }
    /// The content moves inside this object's own rectangle along the axes allowed.
    void SetContent(Ref<RectTransform> content, bool horizontal, bool vertical);
    Ref<RectTransform> content() const { return m_content; }
    /// The rectangle that the content shows through: the viewport when one is set, else this object's own.
    RectTransform* viewport() const;
    /// Bars that show where the content stands and how much of it is in view, and scroll it when dragged.
    void SetScrollbars(Ref<Scrollbar> horizontal, Ref<Scrollbar> vertical);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    Rect ViewBounds() const;
    /// The content's rectangle in the viewport's space, grown to the viewport where it is smaller.
    Rect ContentBounds() const;
    /// How far the content must move, after moving by `delta`, to fill the view again.
    Vec2 Offset(Vec2 delta) const;
    void MoveContent(Vec2 anchored);
    void Report();
    void UpdateScrollbars();
    void ListenToScrollbars(bool listen);
    void HorizontalBarMoved(float value);
    void VerticalBarMoved(float value);

    Ref<RectTransform> m_content, m_viewport;
    Ref<Scrollbar> m_horizontalScrollbar, m_verticalScrollbar;
    bool m_horizontal = true, m_vertical = true;
    Movement m_movementType = Movement::Elastic;
    /// Seconds that a pulled edge takes to settle.
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    /// The share of its speed that a flung content keeps after a second.
    float m_decelerationRate = 0.135f;

    Vec2 m_velocity{0}, m_pointerStart{0}, m_contentStart{0}, m_previous{0};
    bool m_dragging = false;
};
