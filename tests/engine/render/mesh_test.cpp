#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/render/mesh.h"

namespace {

struct Shape {
    Vec3 size;
    float radius;
    int segments;
};

// Rounded boxes as the characters use them: cubes, pills, and balls whose rounded bands meet in the middle of each
// face, where a grid row has no width.
const Shape kShapes[] = {{Vec3(1), 0.5f, 3},     {Vec3(1), 0.5f, 4},           {Vec3(1), 0.5f, 2},
                         {Vec3(1.5f), 0.25f, 1}, {{1, 0.34f, 0.5f}, 0.17f, 2}, {Vec3(1), 0, 2}};

TEST(RoundedBox, HasNoTriangleWithoutAreaAndNoVertexTwice) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(testing::Message() << shape.radius << " " << shape.segments);
        const auto mesh = Mesh::RoundedBox(shape.size, shape.radius, shape.segments);
        std::map<std::array<float, 6>, int> seen;
        for (const Mesh::Vertex& v : mesh->vertices) {
            ++seen[{v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z}];
        }
        EXPECT_EQ(seen.size(), mesh->vertices.size());
        size_t flat = 0;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            const Vec3 a = mesh->vertices[mesh->indices[i]].position, b = mesh->vertices[mesh->indices[i + 1]].position,
                       c = mesh->vertices[mesh->indices[i + 2]].position;
            flat += a == b || b == c || a == c;
        }
        EXPECT_EQ(flat, 0u);
        // every edge between two triangles, once each way, for a closed shell wound one way
        std::map<std::pair<Vec3, Vec3>, int, decltype([](const auto& x, const auto& y) {
                     return std::tie(x.first.x, x.first.y, x.first.z, x.second.x, x.second.y, x.second.z) <
                            std::tie(y.first.x, y.first.y, y.first.z, y.second.x, y.second.y, y.second.z);
                 })>
            edges;
        for (size_t i = 0; i < mesh->indices.size(); i += 3) {
            for (int k = 0; k < 3; ++k) {
                const Vec3 from = mesh->vertices[mesh->indices[i + k]].position,
                           to = mesh->vertices[mesh->indices[i + (k + 1) % 3]].position;
                ++edges[{from, to}];
            }
        }
        size_t open = 0;
        for (const auto& [edge, count] : edges) {
            const auto back = edges.find({edge.second, edge.first});
            open += count != 1 || back == edges.end() || back->second != 1;
        }
        EXPECT_EQ(open, 0u);
    }
}

}  // namespace
