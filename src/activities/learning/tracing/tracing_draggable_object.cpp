/*
 * Carries an object under the pointer at a fixed depth from the camera and reports where it was
 * let go. OnBeginDrag records the depth and the grip offset, OnDrag applies them, and OnPointerUp
 * clears the offset and tests the target.
 */
#include "activities/learning/tracing/tracing_draggable_object.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

void TracingDraggableObject::OnWake() { m_collider = Get<BoxCollider>(); }

void TracingDraggableObject::OnPointerDown(const PointerEvent&) { EVENT_STARTED(); }

Vec3 TracingDraggableObject::PointerAtDepth(Vec2 pixel) const {
    const Ref<Camera> camera = Camera::main();
    return camera ? camera->ScreenToWorldPoint(Vec3(pixel, m_zPosition)) : transform().position();
}

void TracingDraggableObject::OnBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    const Ref<Camera> camera = Camera::main();
    // The depth must be set before the next line, since PointerAtDepth reads it.
    m_zPosition = camera ? camera->WorldToScreenPoint(transform().position()).z : 0;
    // Keeps the object from jumping to the pointer: gripped 0.5 to the left of its origin, it
    // stays 0.5 to the right of the finger.
    m_offsetToMouse = transform().position() - PointerAtDepth(event.position);
}

void TracingDraggableObject::OnDrag(const PointerEvent& event) {
    // A second finger on the screen is a grown-up's pinch or a stray palm, not a carry.
    if (!m_dragging || Input::touchCount() > 1) return;
    m_position = PointerAtDepth(event.position) + m_offsetToMouse;
    transform().SetPosition(m_position);
}

void TracingDraggableObject::OnPointerUp(const PointerEvent&) {
    m_dragging = false;
    m_offsetToMouse = Vec3(0);
    bool onTarget = false;
    if (m_target) {
        Vec3 at = transform().position();
        // The bounds are boxes in three dimensions, so a difference in depth alone could make them
        // miss. The object keeps the target's depth afterwards.
        at.z = m_target->transform().position().z;
        transform().SetPosition(at);
        onTarget = m_collider && m_collider->bounds().Intersects(m_target->bounds());
    }
    // This is also raised after a press that never became a drag, and with false when there is no
    // target.
    EVENT_DROPPED(onTarget);
}
