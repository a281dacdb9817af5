/*
 * Works out where a camera must stand to frame a set of targets, and glides or jumps there.
 * PositionCamera stores the targets and distance before calling CalculatePosition, which reads
 * them from the fields. The position is worked out once per call, so targets that move later are
 * not followed.
 */
#include "activities/learning/tracing/tracing_camera_focus.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"

void TracingCameraFocus::Bind(Fields& fields) {
    FIELDS(m_targets, m_cameraDistanceFromObject, m_targetCameraDistance, m_minCameraDistance);
}

void TracingCameraFocus::OnWake() {
    m_camera = Get<Camera>();
    // Kept for CalculatePosition to use when there is no main camera.
    if (m_camera) m_fov = m_camera->fieldOfView();
}

void TracingCameraFocus::PositionCamera(const std::vector<Ref<Transform>>& targets, float distance, float duration) {
    m_targets = targets;
    m_targetCameraDistance = distance;
    TweenMove(gameObject(), CalculatePosition(), duration);
}

void TracingCameraFocus::PositionCamera(Ref<Transform> target, float distance, float duration) {
    PositionCamera(std::vector<Ref<Transform>>{std::move(target)}, distance, duration);
}

void TracingCameraFocus::PositionCameraEditor() {
    // Overwrites the distance left by the last PositionCamera call, and jumps without a tween.
    m_targetCameraDistance = m_cameraDistanceFromObject;
    transform().SetPosition(CalculatePosition());
}

// An object scaled up is taken at its centre; any other is taken to stand on its origin.
Bounds TracingCameraFocus::GetBounds(const Transform& target) const {
    const Ref<BoxCollider> box = target.Get<BoxCollider>();
    const Vec3 size = box ? box->size : Vec3(0);
    const Vec3 scale = target.localScale(), at = target.position();
    // With a height of 2 at y 0, a scale of 1.5 covers -1.5 to 1.5, while a scale of 1 covers 0 to
    // 2. Scales below 1 are ignored, so a target still at scale 0 is framed at full size.
    if (scale.x > 1) return Bounds::Around(at, size * scale);
    return Bounds::Around(Vec3(at.x, at.y + size.y * 0.5f, at.z), size);
}

Vec3 TracingCameraFocus::CalculatePosition() {
    std::vector<const Transform*> targets;
    for (const auto& target : m_targets) {
        if (target) targets.push_back(target.get());
    }
    if (targets.empty()) {
        Log::Warning("[TracingCameraFocus] Camera has no targets to focus on!");
        return Vec3(0.5f, 4, -15);
    }
    Bounds box = GetBounds(*targets.front());
    for (const Transform* target : targets) box.Include(GetBounds(*target));
    const Ref<Camera> main = Camera::main();
    const float fov = main ? main->fieldOfView() : m_fov;
    const Vec3 sides = box.size();
    // The largest side is fitted to the height, so that a wide row still fits a 4:3 screen.
    const float side = std::max({sides.x, sides.y, sides.z});
    const float halfView = std::tan(fov * 0.5f * kPi / 180);
    // The distance is measured from the centre, so half a side is added to clear the box's near
    // face. At 60 degrees and a target distance of 1, a side of 10 gives 5 + 8.66 = 13.66; a side
    // of 4 gives 5.46, which the default minimum raises to 10.
    float distance = side * 0.5f + side * m_targetCameraDistance / (2 * halfView);
    distance = std::max(distance, m_minCameraDistance);
    const Vec3 forward = main ? main->transform().forward() : Vec3(0, 0, 1);
    return box.center() - distance * forward;
}
