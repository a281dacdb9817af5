/*
 * Moves a camera against the pointer's drag and holds its centre where the view stays inside a
 * box. OnEnable caches the camera's transform, its z and the box; OnUpdate turns the pointer into
 * a target position, and OnLateUpdate writes that target to the camera whether or not a drag is
 * on. Anything else that moves the camera is therefore overridden. The box is read only on
 * enabling, so a later change to the collider counts from the next enabling.
 */
#include "core/toolkit/camera_drag_controller.h"

#include "engine/content/fields.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/transform.h"

namespace Fernwick {

void CameraDragController::Bind(Fields& fields) {
    fields("_camera", m_camera);
    fields("_dragX", m_dragX);
    fields("_dragY", m_dragY);
    fields("_boxColliderBounds", m_boxColliderBounds);
    fields("_useBounds", m_useBounds);
    fields("_cameraTransform", m_cameraTransform);
    fields("_mouseOriginPos", m_mouseOriginPos);
    fields("_cameraOriginPos", m_cameraOriginPos);
    fields("_cameraTargetPos", m_cameraTargetPos);
    fields("_camExtentVert", m_camExtentVert);
    fields("_camExtentHoriz", m_camExtentHoriz);
    fields("_cameraZ", m_cameraZ);
}

void CameraDragController::Configure(Ref<Camera> camera, Ref<BoxCollider2D> bounds, bool dragX, bool dragY,
                                     bool useBounds) {
    m_camera = camera;
    m_boxColliderBounds = bounds;
    m_dragX = dragX;
    m_dragY = dragY;
    m_useBounds = useBounds;
}

void CameraDragController::OnEnable() {
    if (!m_camera) {
        Log::Error("[CameraDragController] {}: has no camera to drag", gameObject().Path());
        return;
    }
    m_cameraTransform = &m_camera->transform();
    const Vec3 position = m_cameraTransform->position();
    // Starting the target at the camera's present place keeps OnLateUpdate from throwing the
    // camera to the origin before the first drag.
    m_cameraTargetPos = position;
    m_mouseOriginPos.z = position.z;
    m_cameraZ = position.z;
    MeasureView();
    if (!m_boxColliderBounds) {
        Log::Error("[CameraDragController] Start: Has not bounds collider. It probably should have.");
        _colliderBounds = {};
    } else {
        _colliderBounds = m_boxColliderBounds->bounds();
    }
}

void CameraDragController::MeasureView() {
    m_screenSeen = Screen::size();
    m_camExtentVert = m_camera->orthographicSize();
    // Half width is half height times the aspect: size 5 in a window of 1600 by 800 gives 5 * 1600
    // / 800 = 10. A window without height gives 0 rather than a division by zero.
    m_camExtentHoriz = m_screenSeen.y > 0 ? m_camera->orthographicSize() * m_screenSeen.x / m_screenSeen.y : 0;
}

void CameraDragController::OnUpdate() {
    if (!m_camera || !m_cameraTransform) return;
    // The window may be resized while the scene runs: a view that grew wider must not show beyond the bounds, nor one
    // that narrowed keep the child from the edges.
    if (Screen::size() != m_screenSeen) MeasureView();
    if (Input::GetPointerDown()) {
        const Vec2 pointer = Input::pointerPosition();
        // a press on a button, or on a screen laid over the scene, is not a drag of the scene beneath it
        m_dragging = !EventSystem::Raycast(pointer).ui;
        m_mouseOriginPos = {pointer.x, pointer.y, m_cameraZ};
        m_cameraOriginPos = m_cameraTransform->position();
    }
    if (!Input::GetPointer()) m_dragging = false;
    if (m_dragging) {
        const Vec2 pointer = Input::pointerPosition();
        // The press is kept in pixels and converted afresh each frame. Both points then go through
        // the camera as it stands now, so its own movement since the press cancels out in the
        // difference.
        const Vec3 from = m_camera->ScreenToWorldPoint(m_mouseOriginPos);
        const Vec3 to = m_camera->ScreenToWorldPoint({pointer.x, pointer.y, m_cameraZ});
        // A press at world x 2 dragged to 5, with the camera at 10 when pressed, gives 2 - 5 + 10
        // = 7: the camera goes left and the scene appears to go right with the finger.
        if (m_dragX) m_cameraTargetPos.x = from.x - to.x + m_cameraOriginPos.x;
        if (m_dragY) m_cameraTargetPos.y = m_cameraOriginPos.y + (from.y - to.y);
        m_cameraTargetPos.z = m_cameraZ;
    }
    // Runs without a drag too, so that a view widened by a resize is brought back inside.
    if (m_useBounds) {
        m_cameraTargetPos.x = Limit(m_cameraTargetPos.x, 0, m_camExtentHoriz);
        m_cameraTargetPos.y = Limit(m_cameraTargetPos.y, 1, m_camExtentVert);
    }
}

// The centre must stay one half view away from each edge: a box centred on 0 with half size 10 and
// an extent of 4 allows -6 to 6.
float CameraDragController::Limit(float value, int axis, float extent) const {
    const float center = _colliderBounds.center()[axis], half = _colliderBounds.extents()[axis];
    const float lower = center - half + extent, upper = center + half - extent;
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

void CameraDragController::OnLateUpdate() {
    if (m_camera && m_cameraTransform) m_cameraTransform->SetPosition(m_cameraTargetPos);
}

}  // namespace Fernwick
