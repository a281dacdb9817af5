#pragma once

#include <vector>

#include "engine/engine.h"

class Camera;

/// Glides the camera that it stands on to frame a set of objects by their box colliders, far enough back for the
/// largest side of what they cover, and never nearer than a least distance.
class TracingCameraFocus : public Component {
public:
    void Bind(Fields& fields) override;

    void PositionCamera(const std::vector<Ref<Transform>>& targets, float distance, float duration);
    void PositionCamera(Ref<Transform> target, float distance, float duration);
    void PositionCameraEditor();
    /// Where the camera would stand for the current targets.
    Vec3 CalculatePosition();

    std::vector<Ref<Transform>> m_targets;
    float m_cameraDistanceFromObject = 1;
    float m_targetCameraDistance = 1;
    /// World units.
    float m_minCameraDistance = 10;

private:
    void OnWake() override;
    Bounds GetBounds(const Transform& target) const;

    Ref<Camera> m_camera;
    float m_fov = 60;
};
