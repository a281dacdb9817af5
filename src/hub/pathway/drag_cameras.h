#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

class Camera;

namespace Hub {

/// The horizontal span that a dragged camera may stand in, world units.
struct CameraDragBounds {
    float Min = 0, Max = 0;

    void Bind(Fields& fields);
};

/// Pans a camera sideways as a finger drags across the scene, easing after it and coming to rest inside its bounds;
/// presses that start on a blocking layer, in the scene or on the UI, never pan. Inactive until drag is enabled.
class PathwayMenuCameraController : public Component {
public:
    /// The camera came to rest, or was put somewhere, at this position.
    Event<Vec3> Event_CameraMoved;

    void Bind(Fields& fields) override;

    void ManuallyMoveCameraTo(float targetPositionX, bool instant, float delay);
    /// The right edge `max` is where the view's right side may reach, so the camera's centre stops half a view short.
    void SetBounds(float min, float max);
    void EnableDrag(bool value);
    void ManualPan(float dir, float distance);
    void ManualPanWhilstDraggingBlock(float dir, float distance);

    const CameraDragBounds& Bounds() const { return minMax; }
    Ref<Camera> CameraScene() const { return sceneCamera; }
    bool dragging() const { return isMouseDown; }
    bool moving() const { return isMoving; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void Pan();
    bool PressIsBlocked(Vec2 pixel) const;

    Ref<Camera> sceneCamera, uiCamera;
    float dragEasingMouseDown = 10, dragEasingMouseUp = 3, dragDistanceMulti = 10, minMoveDistance = 0.05f;
    uint32_t blockingLayerMasks = 0, blockingLayerMasksUI = 0;
    CameraDragBounds minMax;

    bool isActive = false, isMouseDown = false, isMoving = false;
    /// The pointer in viewport units (0 to 1 across the screen) when the drag began.
    Vec3 lastMousePosition{0};
    Vec3 lastCameraPosition{0}, mouseDragDistance{0};
    /// Half the screen's width in world units, at the pathway's depth.
    float cameraHalfWidth = 0;
    float cameraZPos = 0;
};

/// Drags the object it sits on sideways so that it follows the finger across the world, easing to rest after the
/// finger lifts; presses that start on a blocking layer never drag. No bounds hold it.
class DragCamera : public Component {
public:
    void Bind(Fields& fields) override;

    Ref<Camera> SceneCamera() const { return _sceneCamera; }
    bool dragging() const { return _isMouseDown; }
    bool moving() const { return _isMoving; }

private:
    void OnWake() override;
    void OnUpdate() override;
    void Move();
    Vec3 PointerWorld() const;

    Ref<Camera> _sceneCamera;
    /// The depth of the dragged layer, world units in front of the camera once the camera's z is taken off.
    float _targetDragLayerZOffset = 0;
    float _dragEasing = 10, _dragDistanceMultiplier = 1, _minMoveDistance = 0.05f;
    /// Read for the content's sake; the drag does not hold to it.
    Vec4 _minMaxBounds{0};
    uint32_t _blockingLayerMasks = 0;

    bool _isActive = false, _isMouseDown = false, _isMoving = false;
    Vec3 _lastMousePosition{0}, _lastPosition{0};
    float _mouseDragDistance = 0, _offsetZPos = 0;
};

}  // namespace Hub
