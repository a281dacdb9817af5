#pragma once

#include "engine/content/asset.h"
#include "engine/physics/collider.h"

class Mesh;

/// A closed convex mesh in the object's own space, such as the solid that a camera sees.
class MeshCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    Bounds bounds() const override;
    std::optional<float> Cast(const Ray& ray) const override;

    const Shared<Mesh>& sharedMesh() const { return m_mesh; }
    void SetMesh(Shared<Mesh> mesh);
    /// Whether the box shares any point with the solid; a box outside one face's plane does not.
    bool Overlaps(const Bounds& box) const;
    using Collider::Overlaps;

private:
    struct Face {
        Vec3 point, normal;
    };
    /// The solid in the world, made again only when it has moved or its mesh has changed: every moving collider
    /// meets it in every fixed step.
    struct Placed {
        Mat4 toWorld{0};
        unsigned version = 0;
        bool made = false;
        Bounds bounds;
        /// The outward faces.
        std::vector<Face> faces;
    };
    const Placed& Place() const;

    Shared<Mesh> m_mesh;
    mutable Placed m_placed;
};
