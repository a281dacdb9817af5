/*
 * Answers ray and point queries by walking the enabled colliders, filtering them by layer and
 * trigger flag, asking each remaining shape, and sorting those that were met. The single-result
 * forms take the front of the sorted list, so the sort order decides the winner.
 */
#include "engine/physics/physics.h"

#include <cmath>

#include "engine/scene/transform.h"

namespace {

bool Wanted(const Collider& collider, uint32_t mask, bool triggers) {
    if (!collider.running() || (collider.isTrigger && !triggers)) return false;
    const int layer = collider.gameObject().layer;
    // A layer outside 0 to 31 matches no mask, and the range check also keeps the shift valid.
    // Layer 3 is wanted when the mask has the bit of value 8.
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

}  // namespace

namespace Physics {

namespace {
constexpr float kSameDepth = 1e-4f;  // world units
}  // namespace

std::vector<RaycastHit> RaycastAll(const Ray& ray, uint32_t mask, float maxDistance, bool triggers) {
    std::vector<RaycastHit> hits;
    const float length = glm::length(ray.direction);
    // Without a direction there is nothing to meet, and the division by the length below would
    // fail.
    if (length == 0) return hits;
    const auto colliders = Collider::All();
    for (const Ref<Collider>& collider : colliders) {
        if (!collider || !Wanted(*collider, mask, triggers)) continue;
        const auto distance = collider->Cast(ray);
        // A hit exactly at maxDistance still counts.
        if (!distance || *distance > maxDistance) continue;
        hits.push_back({collider, ray.origin + ray.direction / length * *distance, *distance});
    }
    // Touch areas that overlap at one depth, such as flat ones side by side, give the hit to the one whose middle
    // is nearest the point, so that each can be had by touching its middle.
    const auto offCentre = [](const RaycastHit& hit) {
        // Measured in the world's x and y, leaving depth out.
        const Vec3 away = hit.point - hit.collider->bounds().center();
        return away.x * away.x + away.y * away.y;
    };
    std::ranges::stable_sort(hits, [&](const RaycastHit& a, const RaycastHit& b) {
        if (std::abs(a.distance - b.distance) > kSameDepth) return a.distance < b.distance;
        return offCentre(a) < offCentre(b);
    });
    return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t mask, float maxDistance, bool triggers) {
    auto hits = RaycastAll(ray, mask, maxDistance, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

}  // namespace Physics

namespace Physics2D {

std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, uint32_t mask) {
    std::vector<Ref<Collider>> found;
    for (const Ref<Collider>& collider : Collider::All()) {
        // Triggers are included here, and shapes that are not flat are passed over.
        if (collider && collider->flat() && Wanted(*collider, mask, true) && collider->Overlaps(point)) {
            found.push_back(collider);
        }
    }
    // Lowest z first; colliders at the same z stay in the order they were enabled.
    std::ranges::stable_sort(found, {}, [](const Ref<Collider>& each) { return each->transform().position().z; });
    return found;
}

Ref<Collider> OverlapPoint(Vec2 point, uint32_t mask) {
    const auto found = OverlapPointAll(point, mask);
    // An empty Ref means that nothing lies at the point.
    return found.empty() ? Ref<Collider>() : found.front();
}

}  // namespace Physics2D
