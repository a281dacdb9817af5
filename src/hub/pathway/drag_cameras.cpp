/*
 * Turns pointer presses into sideways movement for two components: one moves a camera within
 * bounds, the other moves its own object without any. Both work the same way: a press that hits no
 * blocking layer records the pointer and the position at that moment, and each later frame derives
 * a target from those two records and steps towards it. After release the last target stays, and
 * stepping goes on until the remaining distance is small enough. Waking must come first, since it
 * measures the depths that the later sums use.
 */
#include "hub/pathway/drag_cameras.h"

#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Hub {

namespace {

/// The pathway is laid out this far in front of the world's origin, so the view is measured there.
constexpr float kPathwayDepth = 17;
constexpr float kSceneRayLength = 200, kUiRayLength = 200, kDragRayLength = 500;

/// A layer mask is written as a list of layer names, or as the bits themselves.
void ReadMask(Fields& fields, std::string_view name, uint32_t& mask) {
    const Data* data = fields.Take(name);
    // A name missing from the content leaves the mask at its default.
    if (!data) return;
    if (data->kind == Data::Kind::List) {
        // A list replaces the default mask instead of adding to it, so an empty list blocks
        // nothing.
        mask = 0;
        for (const Data& layer : data->items) mask |= Layers::Bit(layer.text);
    } else {
        int bits = 0;
        fields.Read(*data, bits);
        mask = uint32_t(bits);
    }
}

// A missing camera or an empty mask counts as no hit, so leaving out the UI camera just drops that
// test.
bool RayHits(const Ref<Camera>& camera, Vec2 pixel, uint32_t mask, float length) {
    if (!camera || mask == 0) return false;
    return Physics::Raycast(camera->ScreenPointToRay(pixel), mask, length).has_value();
}

}  // namespace

void CameraDragBounds::Bind(Fields& fields) { FIELDS(Min, Max); }

void PathwayMenuCameraController::Bind(Fields& fields) {
    FIELDS(Event_CameraMoved, sceneCamera, uiCamera, dragEasingMouseDown, dragEasingMouseUp, dragDistanceMulti,
           minMoveDistance, minMax);
    ReadMask(fields, "blockingLayerMasks", blockingLayerMasks);
    ReadMask(fields, "blockingLayerMasksUI", blockingLayerMasksUI);
}

void PathwayMenuCameraController::OnWake() {
    if (!sceneCamera) {
        Log::Error("[PathwayMenuCameraController] No scene camera on {}", gameObject().name);
        return;
    }
    lastCameraPosition = sceneCamera->transform().position();
    lastMousePosition = lastCameraPosition;
    cameraZPos = lastCameraPosition.z;
    // Depth is counted from the camera: one at z -10 gives 17 - (-10) = 27. Both screen edges are
    // projected at that depth, and half the distance between them is the half width.
    const float depth = kPathwayDepth - cameraZPos;
    const Vec3 left = sceneCamera->ScreenToWorldPoint({0, 0, depth});
    const Vec3 right = sceneCamera->ScreenToWorldPoint({Screen::size().x, 0, depth});
    cameraHalfWidth = (right.x - left.x) * 0.5f;
}

void PathwayMenuCameraController::OnUpdate() {
    if (!isActive || !sceneCamera) return;
    // Release reports the position at once and skips this frame's step. If the camera is still
    // short of its target, isMoving stays set, and Pan reports again when it comes to rest.
    if (Input::GetPointerUp()) {
        isMouseDown = false;
        Event_CameraMoved(sceneCamera->transform().position());
        return;
    }
    if (Input::GetPointerDown()) {
        const Vec2 pixel = Input::pointerPosition();
        if (RayHits(sceneCamera, pixel, blockingLayerMasks, kSceneRayLength) ||
            RayHits(uiCamera, pixel, blockingLayerMasksUI, kUiRayLength)) {
            // A blocked press also ends any glide left from the last drag, so the camera stops
            // where it is.
            isMouseDown = false;
            isMoving = false;
        } else {
            isMouseDown = true;
            lastMousePosition = Vec3(pixel / Screen::size(), 0);
            lastCameraPosition = sceneCamera->transform().position();
        }
    }
    if (isMouseDown) {
        const float viewportX = Input::pointerPosition().x / Screen::size().x;
        // The distance is measured from the press, not added up frame by frame. With a multiplier
        // of 10, a quarter of the screen's width gives 2.5 world units on any resolution.
        mouseDragDistance = Vec3((viewportX - lastMousePosition.x) * dragDistanceMulti, 0, 0);
        isMoving = true;
        Pan();
    } else if (isMoving) {
        Pan();
    }
}

void PathwayMenuCameraController::Pan() {
    Transform& camera = sceneCamera->transform();
    // Subtracting sends the camera against the finger, so the scene appears to move with it.
    Vec3 target = lastCameraPosition - mouseDragDistance;
    // std::clamp needs its low end no higher than its high end; if Max is below Min, the camera is
    // held at Min.
    target.x = std::clamp(target.x, minMax.Min, std::max(minMax.Min, minMax.Max));
    const Vec3 at = camera.position();
    if (glm::distance(at, target) <= minMoveDistance) {
        isMoving = false;
        Event_CameraMoved(at);
        return;
    }
    const float easing = isMouseDown ? dragEasingMouseDown : dragEasingMouseUp;
    // The step is a share of what remains: easing 10 over 0.02 s covers 0.2 of it. The clamp keeps
    // a long frame from overshooting the target.
    camera.SetPosition(Lerp(at, target, std::clamp(easing * Time::delta(), 0.0f, 1.0f)));
}

// Needs the half width from OnWake. With a half width of 8, a max of 50 becomes 42, while a max of
// 5 gives -3 and is raised to 0.
void PathwayMenuCameraController::SetBounds(float min, float max) {
    minMax.Min = min;
    minMax.Max = max - cameraHalfWidth;
    if (minMax.Max <= 0) minMax.Max = 0;
}

void PathwayMenuCameraController::EnableDrag(bool value) {
    isActive = value;
    if (!value) {
        isMouseDown = false;
        isMoving = false;
    }
}

// Moves at once, without easing or an event, and works even while drag is disabled.
void PathwayMenuCameraController::ManualPan(float dir, float distance) {
    if (!sceneCamera) return;
    Transform& camera = sceneCamera->transform();
    Vec3 at = camera.position();
    at.x = std::clamp(at.x + dir * distance, minMax.Min, std::max(minMax.Min, minMax.Max));
    camera.SetPosition(at);
}

void PathwayMenuCameraController::ManualPanWhilstDraggingBlock(float dir, float distance) { ManualPan(dir, distance); }

void PathwayMenuCameraController::ManuallyMoveCameraTo(float targetPositionX, bool instant, float /*delay*/) {
    if (!instant || !sceneCamera) return;
    // Height comes from the last press or from waking, and z from waking; x is taken as given,
    // without the bounds.
    const Vec3 at(targetPositionX, lastCameraPosition.y, cameraZPos);
    sceneCamera->transform().SetPosition(at);
    Event_CameraMoved(at);
}

void DragCamera::Bind(Fields& fields) {
    FIELDS(_sceneCamera, _targetDragLayerZOffset, _dragEasing, _dragDistanceMultiplier, _minMoveDistance,
           _minMaxBounds);
    ReadMask(fields, "_blockingLayerMasks", _blockingLayerMasks);
}

void DragCamera::OnWake() {
    _isActive = true;
    _lastPosition = transform().position();
    _lastMousePosition = _lastPosition;
    if (!_sceneCamera) {
        Log::Error("[DragCamera] No camera on {}", gameObject().name);
        _isActive = false;
        return;
    }
    // Taken once, on waking: a layer at z 5 and a camera at z -10 give a depth of 15.
    _offsetZPos = _targetDragLayerZOffset - _sceneCamera->transform().position().z;
}

Vec3 DragCamera::PointerWorld() const {
    return _sceneCamera->ScreenToWorldPoint(Vec3(Input::pointerPosition(), _offsetZPos));
}

void DragCamera::OnUpdate() {
    if (!_isActive || !_sceneCamera) return;
    if (Input::GetPointerUp()) {
        _isMouseDown = false;
    } else if (Input::GetPointerDown()) {
        if (RayHits(_sceneCamera, Input::pointerPosition(), _blockingLayerMasks, kDragRayLength)) {
            _isMouseDown = false;
            _isMoving = false;
        } else {
            _isMouseDown = true;
            _lastMousePosition = PointerWorld();
            _lastPosition = transform().position();
        }
    }
    if (_isMouseDown) {
        // PointerWorld already answers in world units, so the multiplier is a plain ratio here,
        // not a distance per screen width.
        _mouseDragDistance = (PointerWorld().x - _lastMousePosition.x) * _dragDistanceMultiplier;
        Log::Info("[DragCamera] dragdistance={}", _mouseDragDistance);
        _isMoving = true;
        Move();
    } else if (_isMoving) {
        Move();
    }
}

void DragCamera::Move() {
    // Here too the distance is subtracted: a pointer 2 units right of the press, with a multiplier
    // of 1, puts the target 2 units left of the starting position.
    const Vec3 target(_lastPosition.x - _mouseDragDistance, _lastPosition.y, _lastPosition.z);
    const Vec3 at = transform().position();
    if (glm::distance(at, target) < _minMoveDistance) {
        _isMoving = false;
        return;
    }
    // While the finger is down the object goes straight to its target; easing applies after
    // release.
    const float fraction = _isMouseDown ? 1.0f : std::clamp(_dragEasing * Time::delta(), 0.0f, 1.0f);
    transform().SetPosition(Lerp(at, target, fraction));
}

}  // namespace Hub
