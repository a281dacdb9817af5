/*
 * Keeps the list of enabled colliders and works out where rays and points meet boxes, spheres,
 * rectangles and circles. Boxes and rectangles take the ray into the object's own space, where the
 * shape is a plain range on each axis; spheres and circles are tested in the world with a scaled
 * radius. Either way a cast ends as a distance in world units, so hits on different shapes can be
 * compared.
 */
#include "engine/physics/collider.h"

#include "engine/content/fields.h"
#include "engine/scene/per_run.h"
#include "engine/scene/transform.h"

namespace {

constexpr float kTiny = 1e-6f;

PerRun<std::vector<Ref<Collider>>> s_colliders;

// The direction keeps the length that the transform gives it. Normalizing it would break the match
// between its parameter and the world ray's.
struct LocalRay {
    Vec3 origin, direction;
};

// The w of 1 lets the object's position shift the origin; the w of 0 keeps it out of the
// direction.
LocalRay ToLocal(const Transform& transform, const Ray& ray) {
    const Mat4 toLocal = transform.worldToLocal();
    return {Vec3(toLocal * Vec4(ray.origin, 1)), Vec3(toLocal * Vec4(ray.direction, 0))};
}

/// A shape squashed to nothing across the view takes no taps; squashed along z it still does.
bool Collapsed(const Transform& transform) {
    const Vec3 scale = transform.worldScale();
    return std::abs(scale.x) < kTiny || std::abs(scale.y) < kTiny;
}

/// The ray's parameter where it enters the box, or 0 from inside; the same in every affine space.
std::optional<float> EnterBox(const LocalRay& ray, const Bounds& box) {
    // `enter` starts at 0, so a ray from inside gives 0, and a box wholly behind makes `leave`
    // negative and is missed.
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        // A ray parallel to this pair of sides cannot cross them: it misses if it starts outside
        // them, and otherwise they set no limit.
        if (std::abs(direction) < kTiny) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        // From x = -3 with direction 1, a box from -0.5 to 0.5 gives 2.5 and 3.5. A negative
        // direction gives them the other way round, hence the swap.
        float near = (box.min[axis] - origin) / direction, far = (box.max[axis] - origin) / direction;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        // The ray has left one pair of sides before entering another, so it passes the box by.
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

/// The ray's parameter where it crosses the object's own z = 0 plane.
std::optional<float> CrossFlat(const LocalRay& ray) {
    // A ray that runs along the plane does not hit it, even when it lies within it.
    if (std::abs(ray.direction.z) < kTiny) return std::nullopt;
    const float t = -ray.origin.z / ray.direction.z;
    if (t < 0) return std::nullopt;
    return t;
}

// Turns a ray parameter into world units: with a direction of length 2, a parameter of 5 is a
// distance of 10.
float Distance(const Ray& ray, float t) { return t * glm::length(ray.direction); }

}  // namespace

void Collider::Bind(Fields& fields) { FIELDS(isTrigger); }

const std::vector<Ref<Collider>>& Collider::All() { return s_colliders; }

void Collider::OnEnable() {
    // Clears out empty Refs, then adds at the end, which keeps the list in the order of enabling.
    std::erase_if(*s_colliders, [](const Ref<Collider>& each) { return !each; });
    s_colliders->emplace_back(this);
}

void Collider::OnDisable() {
    std::erase_if(*s_colliders, [this](const Ref<Collider>& each) { return !each || each.get() == this; });
}

void BoxCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    FIELDS(center, size);
}

Bounds BoxCollider::bounds() const { return Bounds::Around(center, size).Transformed(transform().localToWorld()); }

std::optional<float> BoxCollider::Cast(const Ray& ray) const {
    if (Collapsed(transform())) return std::nullopt;
    const auto t = EnterBox(ToLocal(transform(), ray), Bounds::Around(center, size));
    if (!t) return std::nullopt;
    return Distance(ray, *t);
}

void SphereCollider::Bind(Fields& fields) {
    Collider::Bind(fields);
    FIELDS(center, radius);
}

Bounds SphereCollider::bounds() const {
    const Vec3 scale = glm::abs(transform().worldScale());
    // The scales are taken without sign, so a mirrored object keeps a positive radius. A radius of
    // 0.5 under scales 1, 2 and 1 becomes 1.
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    return Bounds::Around(transform().TransformPoint(center), Vec3(2 * r));
}

std::optional<float> SphereCollider::Cast(const Ray& ray) const {
    const Vec3 scale = glm::abs(transform().worldScale());
    const float r = radius * std::max({scale.x, scale.y, scale.z});
    const float length = glm::length(ray.direction);
    if (r < kTiny || length < kTiny) return std::nullopt;
    const Vec3 direction = ray.direction / length;
    const Vec3 toCenter = transform().TransformPoint(center) - ray.origin;
    // `along` is how far down the ray the point nearest the centre lies, and `apart` is the
    // squared distance from there to the centre. With r = 1, a centre 5 ahead and 0.6 aside gives
    // a half chord of 0.8 and a hit at 4.2.
    const float along = glm::dot(toCenter, direction);
    const float apart = glm::dot(toCenter, toCenter) - along * along;
    if (apart > r * r) return std::nullopt;
    const float half = std::sqrt(r * r - apart);
    // The far side is behind the origin too, so the whole sphere is.
    if (along + half < 0) return std::nullopt;
    // The near side is behind the origin when the ray starts inside; that counts as distance 0.
    return std::max(0.0f, along - half);
}

void BoxCollider2D::Bind(Fields& fields) {
    Collider::Bind(fields);
    FIELDS(offset, size);
}

Bounds BoxCollider2D::bounds() const {
    return Bounds::Around(Vec3(offset, 0), Vec3(size, 0)).Transformed(transform().localToWorld());
}

std::optional<float> BoxCollider2D::Cast(const Ray& ray) const {
    if (Collapsed(transform())) return std::nullopt;
    const LocalRay local = ToLocal(transform(), ray);
    const auto t = CrossFlat(local);
    if (!t) return std::nullopt;
    // The crossing is found in the object's own space, so the rectangle needs no turning or
    // scaling.
    const Vec3 at = local.origin + local.direction * *t;
    const Rect rect{offset - size * 0.5f, offset + size * 0.5f};
    if (!rect.Contains(Vec2(at))) return std::nullopt;
    return Distance(ray, *t);
}

bool BoxCollider2D::Overlaps(Vec2 point) const {
    if (Collapsed(transform())) return false;
    // The point has no depth of its own, so it is given the object's z before it goes into the
    // object's space.
    const Vec3 local = transform().InverseTransformPoint(Vec3(point, transform().position().z));
    return Rect{offset - size * 0.5f, offset + size * 0.5f}.Contains(Vec2(local));
}

void CircleCollider2D::Bind(Fields& fields) {
    Collider::Bind(fields);
    FIELDS(offset, radius);
}

Vec3 CircleCollider2D::WorldCenter() const { return transform().TransformPoint(Vec3(offset, 0)); }

float CircleCollider2D::WorldRadius() const {
    // The z scale is left out: it does not widen a flat circle.
    const Vec3 scale = glm::abs(transform().worldScale());
    return radius * std::max(scale.x, scale.y);
}

Bounds CircleCollider2D::bounds() const {
    const float r = WorldRadius();
    return Bounds::Around(WorldCenter(), Vec3(2 * r, 2 * r, 0));
}

std::optional<float> CircleCollider2D::Cast(const Ray& ray) const {
    const float r = WorldRadius();
    if (r < kTiny) return std::nullopt;
    const Vec3 center = WorldCenter(), normal = transform().rotation() * Vec3(0, 0, 1);
    const float facing = glm::dot(ray.direction, normal);
    // A ray along the circle's plane does not hit it. The sign of `facing` is not tested, so the
    // circle can be hit from either side.
    if (std::abs(facing) < kTiny) return std::nullopt;
    const float t = glm::dot(center - ray.origin, normal) / facing;
    if (t < 0 || glm::length(ray.At(t) - center) > r) return std::nullopt;
    return Distance(ray, t);
}

// Compares x and y alone, so the circle's depth plays no part.
bool CircleCollider2D::Overlaps(Vec2 point) const {
    const float r = WorldRadius();
    return r >= kTiny && glm::length(point - Vec2(WorldCenter())) <= r;
}
