#include "engine/render/mesh.h"

#include <array>
#include <atomic>
#include <map>

#include "engine/content/fields.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"

unsigned Mesh::NextVersion() {
    static std::atomic<unsigned> next{0};
    return ++next;
}

void Mesh::Apply() {
    m_dirty = true;
    m_version = NextVersion();
}

Mesh::~Mesh() {
    if (m_generation == Gpu::Generation() && m_vertexBuffer) {
        glDeleteBuffers(1, &m_vertexBuffer);
        glDeleteBuffers(1, &m_indexBuffer);
    }
}

namespace {

Shared<Mesh> MakeRoundedBox(Vec3 size, float radius, int segments) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 half = glm::max(size * 0.5f, Vec3(0));
    radius = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
    segments = std::clamp(segments, 1, 16);
    const Vec3 inner = half - Vec3(radius);

    // Each face is a grid: `segments` rows across each rounded band, one across the flat middle. A grid point pushed
    // onto the rounded shell takes the shell's normal there, so edges shared by faces agree and shade smoothly.
    const int cells = 2 * segments + 1;
    const auto coordinate = [&](int i, float halfSize, float innerSize) {
        if (i <= segments) {
            const float angle = (1 - float(i) / float(segments)) * kPi * 0.5f;
            return -innerSize - std::sin(angle) * (halfSize - innerSize);
        }
        const int j = cells - i;
        const float angle = (1 - float(j) / float(segments)) * kPi * 0.5f;
        return innerSize + std::sin(angle) * (halfSize - innerSize);
    };
    struct Face {
        int normalAxis, uAxis, vAxis;
        float sign;
    };
    // u × v points inwards on every face, so that triangles (0,0), (0,1), (1,0) wind clockwise seen from outside.
    const Face faces[6] = {{0, 2, 1, 1}, {0, 1, 2, -1}, {1, 0, 2, 1}, {1, 2, 0, -1}, {2, 1, 0, 1}, {2, 0, 1, -1}};
    for (const Face& face : faces) {
        const auto base = uint32_t(mesh->vertices.size());
        for (int vi = 0; vi <= cells; ++vi) {
            for (int ui = 0; ui <= cells; ++ui) {
                Vec3 p{0};
                p[face.normalAxis] = face.sign * half[face.normalAxis];
                p[face.uAxis] = coordinate(ui, half[face.uAxis], inner[face.uAxis]);
                p[face.vAxis] = coordinate(vi, half[face.vAxis], inner[face.vAxis]);
                const Vec3 core = glm::clamp(p, -inner, inner);
                const Vec3 out = p - core;
                const float length = glm::length(out);
                Vec3 normal{0};
                normal[face.normalAxis] = face.sign;
                if (length > 1e-6f) normal = out / length;
                const Vec3 position = radius > 0 && length > 1e-6f ? core + normal * radius : p;
                mesh->vertices.push_back({position, normal, Vec2(float(ui) / cells, float(vi) / cells)});
            }
        }
        const uint32_t row = uint32_t(cells + 1);
        for (int vi = 0; vi < cells; ++vi) {
            for (int ui = 0; ui < cells; ++ui) {
                const uint32_t a = base + uint32_t(vi) * row + uint32_t(ui), b = a + 1, c = a + row, d = c + 1;
                for (uint32_t index : {a, c, b, b, c, d}) mesh->indices.push_back(index);
            }
        }
    }
    mesh->Weld();
    return mesh;
}

}  // namespace

Shared<Mesh> Mesh::RoundedBox(Vec3 size, float radius, int segments) {
    segments = std::clamp(segments, 1, 16);
    Shared<Mesh> mesh = MakeRoundedBox(size, radius, segments);
    radius = std::min(radius, std::min({size.x, size.y, size.z}) * 0.5f);
    if (!(radius > 0)) return mesh;
    // A rounded edge of n steps is a polygon with its corners on the arc: its sides sink below the arc by at most
    // radius * (1 - cos(pi / 4n)), halfway along each. A lighter level's outline strays from the full one's by no more
    // than the difference between the two sinkings.
    const auto sinking = [&](int steps) { return radius * (1 - std::cos(kPi / (4.0f * float(steps)))); };
    for (int steps = 1; steps < segments; ++steps) {
        const float strays = sinking(steps) - sinking(segments);
        mesh->levels.push_back({kLevelPixels / strays, MakeRoundedBox(size, radius, steps)});
    }
    return mesh;
}

const Shared<Mesh>& Mesh::ForScale(const Shared<Mesh>& mesh, float pixelsPerUnit) {
    if (!mesh) return mesh;
    for (const Level& level : mesh->levels) {
        if (pixelsPerUnit <= level.pixelsPerUnit) return level.mesh;
    }
    return mesh;
}

void Mesh::Weld() {
    // Texture coordinates are left out: no mesh program reads them. Equal floats compare equal whatever their sign, and
    // a zero's sign changes no pixel.
    const auto key = [](const Vertex& v) {
        return std::array{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z};
    };
    std::map<std::array<float, 6>, uint32_t> seen;
    std::vector<Vertex> kept;
    std::vector<uint32_t> renamed(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const auto [at, fresh] = seen.try_emplace(key(vertices[i]), uint32_t(kept.size()));
        if (fresh) kept.push_back(vertices[i]);
        renamed[i] = at->second;
    }
    // A triangle with two corners at one point covers no pixel however it is turned, but costs the rasteriser its
    // shading and set-up all the same: the flat middles of a ball's faces are made of them.
    std::vector<uint32_t> triangles;
    triangles.reserve(indices.size());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = renamed[indices[i]], b = renamed[indices[i + 1]], c = renamed[indices[i + 2]];
        if (a == b || b == c || a == c) continue;
        triangles.insert(triangles.end(), {a, b, c});
    }
    vertices = std::move(kept);
    indices = std::move(triangles);
    Apply();
}

Bounds Mesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds box{vertices.front().position, vertices.front().position};
    for (const auto& vertex : vertices) box.Include({vertex.position, vertex.position});
    return box;
}

void Mesh::BindBuffers() {
    if (m_generation != Gpu::Generation()) {
        m_vertexBuffer = m_indexBuffer = 0;
        m_generation = Gpu::Generation();
        m_dirty = true;
    }
    if (!m_vertexBuffer) {
        glGenBuffers(1, &m_vertexBuffer);
        glGenBuffers(1, &m_indexBuffer);
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    if (!m_dirty) return;
    m_dirty = false;
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(), GL_STATIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void MeshRenderer::Bind(Fields& fields) {
    FIELDS(mesh, rim, emission);
    fields("color", m_color);
}

const Shared<Material>& MeshRenderer::material() const {
    if (!m_material) m_material = Material::Find("Lit");
    return m_material;
}
