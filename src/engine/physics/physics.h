#pragma once

#include <limits>

#include "engine/physics/collider.h"

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Asks the colliders what a ray meets.
namespace Physics {

/// The nearest collider whose object's layer is in `mask`.
std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t mask = ~0u,
                                  float maxDistance = std::numeric_limits<float>::infinity(), bool triggers = true);
/// Every collider met, nearest first.
std::vector<RaycastHit> RaycastAll(const Ray& ray, uint32_t mask = ~0u,
                                   float maxDistance = std::numeric_limits<float>::infinity(), bool triggers = true);

}  // namespace Physics

/// Asks the flat colliders what lies at a point.
namespace Physics2D {

/// The flat collider at the world's x and y that is nearest the viewer (lowest z).
Ref<Collider> OverlapPoint(Vec2 point, uint32_t mask = ~0u);
std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, uint32_t mask = ~0u);

}  // namespace Physics2D
