#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/asset.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

/// Triangles with normals and texture coordinates. Goes to the GPU on first draw.
class Mesh : public Asset {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
    };

    ~Mesh() override;

    /// A box of `size` whose edges are rounded by `radius`, with `segments` steps to each rounded edge. One segment
    /// gives 108 triangles, which is what a crowd of characters can afford. It comes with a lighter level for each
    /// smaller count of steps.
    static Shared<Mesh> RoundedBox(Vec3 size, float radius, int segments = 1);

    /// A lighter mesh of the same shape, and the most window pixels to one unit of it at which its outline stays
    /// within `kLevelPixels` of this mesh's everywhere: smaller on the window, the two draw alike.
    struct Level {
        float pixelsPerUnit = 0;
        Shared<Mesh> mesh;
    };
    /// Window pixels by which a lighter level's outline may stray from the full mesh's.
    static constexpr float kLevelPixels = 0.5f;
    /// The lighter levels, the lightest first; none for a mesh that is not made by a shape.
    std::vector<Level> levels;
    /// The lightest of `mesh` and its levels that draws as it does at `pixelsPerUnit`.
    static const Shared<Mesh>& ForScale(const Shared<Mesh>& mesh, float pixelsPerUnit);

    std::vector<Vertex> vertices;
    /// Three a triangle, clockwise seen from outside.
    std::vector<uint32_t> indices;

    /// Makes vertices at one place with one normal into one, and drops the triangles that that leaves without area.
    /// What the mesh draws stays the same to the pixel; what it costs to draw falls.
    void Weld();

    Bounds bounds() const;
    /// Sends changed vertices to the GPU before the next draw.
    void Apply();
    /// Rises each time its vertices change, and differs between meshes.
    unsigned version() const { return m_version; }
    /// Binds the vertex and index buffers to the bound vertex array. Main thread, with a context.
    void BindBuffers();

private:
    unsigned m_vertexBuffer = 0, m_indexBuffer = 0, m_generation = 0;
    static unsigned NextVersion();
    unsigned m_version = NextVersion();
    bool m_dirty = true;
};

/// Draws a mesh, lit or unlit, in one colour. Equal meshes draw together.
class MeshRenderer : public Component, public ITintable {
public:
    void Bind(Fields& fields) override;

    Shared<Mesh> mesh;
    /// A glow at the silhouette, 0..1.
    float rim = 0;
    /// Light of its own, 0..1.
    float emission = 0;

    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }

    /// "Lit" unless set; "Unlit" draws the flat colour.
    const Shared<Material>& material() const;
    void SetMaterial(Shared<Material> material) { m_material = std::move(material); }

private:
    Color m_color{1, 1, 1, 1};
    mutable Shared<Material> m_material;
};
