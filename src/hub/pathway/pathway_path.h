#pragma once

#include "engine/scene/component.h"

namespace Hub {

/// The winding route of a pathway level: a smooth curve through authored points, in world units, that can be asked
/// for the point at a distance along it.
class PathwayPath : public Component {
public:
    void Bind(Fields& fields) override;
    /// Clamped to the ends; the origin for a path with no points.
    Vec3 PointAt(float distance) const;
    /// Where the curve first crosses `x`, clamped to its ends; the origin for a path with no points.
    Vec3 PointAtX(float x) const;
    float length() const;
    void SetPoints(std::vector<Vec2> points);

private:
    void OnWake() override { Sample(); }
    void Sample() const;

    std::vector<Vec2> m_points;
    /// The curve as short straight pieces, and the distance along it at each piece's start.
    mutable std::vector<Vec2> m_samples;
    mutable std::vector<float> m_distances;
};

/// Drags a pathway's camera sideways with a finger; let go, it glides on and slows, and stays within its bounds.
class PathwayPanAndZoom : public Component {
public:
    void Bind(Fields& fields) override;
    void SetBounds(float minX, float maxX);
    /// Moves at once, within the bounds, and stops any glide.
    void MoveTo(float x);
    float minX() const { return m_minX; }
    float maxX() const { return m_maxX; }

private:
    void OnEnable() override;
    void OnUpdate() override;
    float Clamp(float x) const;

    float m_minX = 0, m_maxX = 0;
    /// Of the glide's speed lost each second.
    float m_damping = 4;
    float m_velocity = 0;
    bool m_dragging = false;
    float m_lastPixelX = 0;
};

/// Keeps a layer of scenery moving with the camera by a share of its movement: 1 stays put on screen, 0 stays
/// with the land, so far hills drift slowly behind the near ones.
class PathwayParallax : public Component {
public:
    void Bind(Fields& fields) override;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    Ref<GameObject> m_camera;
    float m_follow = 0.5f;
    Vec3 m_home{0};
    float m_cameraHome = 0;
};

}  // namespace Hub
