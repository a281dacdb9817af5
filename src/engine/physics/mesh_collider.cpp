/*
 * Treats a convex mesh as a set of outward-facing planes in the world, and tests rays and boxes
 * against them. Place builds the planes and the world box, and keeps them until the transform or
 * the mesh changes. The box, overlap and ray queries all go through it, so the first one after a
 * change pays for the rebuild.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/content/fields.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace {
constexpr float kTiny = 1e-6f;
}

void MeshCollider::Bind(Fields& fields) { Collider::Bind(fields); }

void MeshCollider::SetMesh(Shared<Mesh> mesh) {
    m_mesh = std::move(mesh);
    // The new mesh may carry the same version number as the old one, so comparing versions would
    // not be enough.
    m_placed.made = false;
}

// Changes to the vertices or indices of the same mesh are noticed through its version() alone.
const MeshCollider::Placed& MeshCollider::Place() const {
    const Mat4& toWorld = transform().localToWorld();
    const unsigned version = m_mesh ? m_mesh->version() : 0;
    Placed& placed = m_placed;
    if (placed.made && placed.version == version && placed.toWorld == toWorld) return placed;
    placed.made = true;
    placed.version = version;
    placed.toWorld = toWorld;
    placed.faces.clear();
    // Without vertices the solid is a box of no size at the object and has no faces, so nothing
    // overlaps or hits it.
    if (!m_mesh || m_mesh->vertices.empty()) {
        placed.bounds = Bounds::Around(transform().position(), Vec3(0));
        return placed;
    }
    const auto& vertices = m_mesh->vertices;
    const auto& indices = m_mesh->indices;
    Vec3 middle{0};
    // The box grows from the first vertex; started from zero, it would also take in the world's
    // origin.
    placed.bounds = Bounds{Vec3(toWorld * Vec4(vertices.front().position, 1))};
    placed.bounds.max = placed.bounds.min;
    for (const auto& vertex : vertices) {
        const Vec3 at = Vec3(toWorld * Vec4(vertex.position, 1));
        placed.bounds.Include({at, at});
        middle += at;
    }
    // The average of the vertices of a convex solid lies within it, so it can tell outward from
    // inward.
    middle /= float(vertices.size());
    // One or two indices left over at the end make no triangle and are ignored.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
            continue;
        }
        const Vec3 a = Vec3(toWorld * Vec4(vertices[indices[i]].position, 1));
        const Vec3 b = Vec3(toWorld * Vec4(vertices[indices[i + 1]].position, 1));
        const Vec3 c = Vec3(toWorld * Vec4(vertices[indices[i + 2]].position, 1));
        Vec3 normal = glm::cross(b - a, c - a);
        // A triangle with almost no area has no usable normal, and normalizing a zero one would
        // give NaN.
        if (glm::length(normal) < kTiny) continue;
        // Whichever way the triangle winds, its normal points away from the middle.
        if (glm::dot(normal, a - middle) < 0) normal = -normal;
        placed.faces.push_back({a, glm::normalize(normal)});
    }
    return placed;
}

Bounds MeshCollider::bounds() const { return Place().bounds; }

bool MeshCollider::Overlaps(const Bounds& box) const {
    const Placed& placed = Place();
    // With no faces the loop would reject nothing and report an overlap. The box test is the cheap
    // way out for distant colliders.
    if (placed.faces.empty() || !placed.bounds.Intersects(box)) return false;
    for (const Face& face : placed.faces) {
        // The corner of the box farthest inward along the face's normal.
        const Vec3 inward{face.normal.x > 0 ? box.min.x : box.max.x, face.normal.y > 0 ? box.min.y : box.max.y,
                          face.normal.z > 0 ? box.min.z : box.max.z};
        // For a face at x = 1 with its normal along +x, a box from x = 1.5 to 3 has its most
        // inward corner 0.5 outside, so all of it is outside. A box that just touches the plane
        // counts as overlapping.
        if (glm::dot(inward - face.point, face.normal) > kTiny) return false;
    }
    return true;
}

std::optional<float> MeshCollider::Cast(const Ray& ray) const {
    // The solid is convex: the ray enters it where it passes the last of the planes that face it.
    const float length = glm::length(ray.direction);
    if (length < kTiny) return std::nullopt;
    const Vec3 direction = ray.direction / length;
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    const auto& faces = Place().faces;
    if (faces.empty()) return std::nullopt;
    for (const Face& face : faces) {
        const float facing = glm::dot(direction, face.normal);
        const float outside = glm::dot(ray.origin - face.point, face.normal);
        // A ray parallel to a face misses if it starts outside it; otherwise that face sets no
        // limit.
        if (std::abs(facing) < kTiny) {
            if (outside > 0) return std::nullopt;
            continue;
        }
        const float t = -outside / facing;
        // Against a cube from -1 to 1, a ray from x = -5 along +x enters through the left face at
        // 4 and leaves through the right one at 6.
        if (facing < 0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave) return std::nullopt;
    }
    // The direction was normalized, so this is already in world units; from inside it is 0.
    return enter;
}
