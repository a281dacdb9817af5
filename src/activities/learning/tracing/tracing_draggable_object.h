#pragma once

#include "engine/engine.h"
#include "engine/input/pointer.h"

class BoxCollider;
class Collider;

/// Lets the child pick an object up, carry it under the finger, and let it go; it tells whether it was let go over
/// its target.
class TracingDraggableObject : public Component,
                               public IPointerDown,
                               public IBeginDrag,
                               public IDrag,
                               public IPointerUp {
public:
    Event<bool> EVENT_DROPPED;
    Event<> EVENT_STARTED;

    void SetTarget(Ref<Collider> target) { m_target = std::move(target); }
    bool dragging() const { return m_dragging; }

    Ref<Collider> m_target;

private:
    void OnWake() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    /// The pointer in the world at the depth that the drag began at.
    Vec3 PointerAtDepth(Vec2 pixel) const;

    Ref<BoxCollider> m_collider;
    bool m_dragging = false;
    float m_zPosition = 0;
    Vec3 m_position{0}, m_offsetToMouse{0};
};
