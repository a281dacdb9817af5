#include "characters/cubes/cube_parts.h"

#include <gtest/gtest.h>

#include "engine/render/mesh.h"

namespace {

/// Whether (x, y) falls inside a triangle of `mesh` seen straight on, the mesh moved by `offset`.
bool Covers(const Mesh& mesh, Vec2 offset, Vec2 point) {
    const auto edge = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 corner[3];
        for (int k = 0; k < 3; ++k) corner[k] = Vec2(mesh.vertices[mesh.indices[i + size_t(k)]].position) + offset;
        const float d0 = edge(corner[0], corner[1], point), d1 = edge(corner[1], corner[2], point),
                    d2 = edge(corner[2], corner[0], point);
        if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
    }
    return false;
}

TEST(CubeParts, FourCubesThatMeetLeaveNoLightBetweenThemOnceTheirJointIsPlugged) {
    // a friend's cubes stand a unit apart; seen from the front (and from behind, as a celebration turns), no slot
    // between two of them or corner between four shows what is behind the figure
    const Mesh &cube = *CubeParts::RoundedCube(), &plug = *CubeParts::JointPlug();
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            const Vec2 point{0.2f + 0.015f * float(i), 0.2f + 0.015f * float(j)};
            bool covered = Covers(plug, {0.5f, 0.5f}, point);
            for (const Vec2 at : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}})
                covered = covered || Covers(cube, at, point);
            EXPECT_TRUE(covered) << "light shows through at " << point.x << ", " << point.y;
            if (!covered) return;
        }
    }
}

}  // namespace
