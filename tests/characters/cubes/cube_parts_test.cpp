#include "characters/cubes/cube_parts.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "support/world_fixture.h"

namespace {

/// Whether (x, y) falls inside a triangle of `mesh` seen straight on, the mesh scaled by `scale`, turned a quarter
/// when `turned` (as the side bars of a cage are), then moved by `offset`.
bool Covers(const Mesh& mesh, Vec2 offset, Vec2 point, Vec2 scale = {1, 1}, bool turned = false) {
    const auto edge = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vec2 corner[3];
        for (int k = 0; k < 3; ++k) {
            const Vec2 at = Vec2(mesh.vertices[mesh.indices[i + size_t(k)]].position) * scale;
            corner[k] = (turned ? Vec2{-at.y, at.x} : at) + offset;
        }
        if (std::abs(edge(corner[0], corner[1], corner[2])) < 1e-8f) continue;  // edge on: it hides nothing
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

using CagedCubes = WorldFixture;

TEST_F(CagedCubes, ShowNoLightBetweenThemAndTheirBars) {
    // a cage's bars run down the sides of a column of cubes; where two cubes meet, neither the ends of two bars nor
    // the rounded edges of the cubes inside them leave a notch, and the bars close the cage's corners square
    const Mesh &cube = *CubeParts::RoundedCube(), &bar = *CubeParts::CageBar(), &plug = *CubeParts::JointPlug();
    GameObject& made = CubeParts::MakeCube(GameObject::Create("Column"));
    const Vec3 seam = CubeParts::PlugSeam(made, {1, 1, 1, 1}, true).transform().localScale();
    DestroyNow(made);
    const auto covered = [&](Vec2 point) {
        bool any = Covers(plug, {0, 0.5f}, point, Vec2(seam));
        for (const float side : {-0.5f, 0.5f}) {
            for (const float y : {0.0f, 1.0f}) any = any || Covers(bar, {side, y}, point, {1, 1}, true);
        }
        any = any || Covers(bar, {0, 1.5f}, point);  // the cage's top
        for (const Vec2 at : {Vec2{0, 0}, Vec2{0, 1}}) any = any || Covers(cube, at, point);
        return any;
    };
    for (int i = 0; i <= 40; ++i) {
        for (int j = 0; j <= 40; ++j) {
            // across the seam from bar to bar, and the upper corners where the side bars meet the top one
            for (const Vec2 point : {Vec2{-0.54f + 0.027f * float(i), 0.3f + 0.01f * float(j)},
                                     Vec2{0.3f + 0.006f * float(i), 1.3f + 0.005f * float(j)}}) {
                EXPECT_TRUE(covered(point)) << "light shows through at " << point.x << ", " << point.y;
                if (!covered(point)) return;
            }
        }
    }
}

}  // namespace
