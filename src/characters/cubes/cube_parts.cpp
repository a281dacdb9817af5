#include "characters/cubes/cube_parts.h"

#include "characters/cubes/tallycube_cube_cage.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace CubeParts {
namespace {

constexpr float kCube = 1.004f;  // neighbours just overlap: the seam between them is their rounded edges, never a slot
constexpr float kRound = 0.16f;  // of a unit
constexpr float kBar = 0.09f;    // a cage bar's thickness
constexpr float kPlug = 0.6f;    // the side of the joint plug's square

MeshRenderer& Solid(GameObject& object, const Shared<Mesh>& mesh, Color color) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh;
    renderer.SetColor(color);
    return renderer;
}

const Shared<Mesh>& GlowShell();

}  // namespace

const Shared<Mesh>& RoundedCube() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox(Vec3(kCube), kRound, 1);
    return mesh;
}

const Shared<Mesh>& JointPlug() {
    static const Shared<Mesh> mesh = [] {
        auto plug = std::make_shared<Mesh>();
        // two small squares across the middle depth, one facing each way: the cubes hide all of them but what shows
        // through where four rounded corners meet
        const float h = kPlug / 2, z = 0.1f;
        for (const float side : {-1.0f, 1.0f}) {
            const auto base = uint32_t(plug->vertices.size());
            for (const Vec2 corner : {Vec2{-h, -h}, Vec2{-h, h}, Vec2{h, -h}, Vec2{h, h}}) {
                plug->vertices.push_back({{corner.x, corner.y, side * z}, {0, 0, side}, corner / (2 * h) + 0.5f});
            }
            // clockwise seen from the side it faces
            const uint32_t front[] = {0, 1, 2, 2, 1, 3}, back[] = {0, 2, 1, 2, 3, 1};
            for (const uint32_t i : side < 0 ? front : back) plug->indices.push_back(base + i);
        }
        return plug;
    }();
    return mesh;
}

const Shared<Mesh>& CageBar() {
    // half its thickness longer at each end than the cube: the bars of two cubes overlap rather than meet at their
    // rounded ends, and two bars close a corner square
    static const Shared<Mesh> mesh = Mesh::RoundedBox({1.0f + kBar, kBar, 0.2f}, 0.04f, 1);
    return mesh;
}

namespace {
const Shared<Mesh>& GlowShell() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox(Vec3(kCube + 0.08f), kRound + 0.04f, 1);
    return mesh;
}
}  // namespace

GameObject& MakeCube(Node parent) {
    GameObject& cube = GameObject::Create("Cube", parent);
    Solid(cube, RoundedCube(), {1, 1, 1, 1}).rim = 0.25f;

    GameObject& overlay = GameObject::Create("SpriteOverlay", cube);
    overlay.transform().SetLocalPosition({0, 0, -kCube / 2 - 0.01f});
    overlay.Add<SpriteRenderer>();

    GameObject& frame = GameObject::Create("Cage", cube);
    auto& cage = frame.Add<TallycubeCubeCage>();
    const struct {
        Ref<GameObject>& edge;
        const char* name;
        Vec3 at;
        float turn;
    } edges[] = {{cage.up, "Up", {0, 0.5f, -0.42f}, 0},
                 {cage.down, "Down", {0, -0.5f, -0.42f}, 0},
                 {cage.left, "Left", {-0.5f, 0, -0.42f}, 90},
                 {cage.right, "Right", {0.5f, 0, -0.42f}, 90}};
    for (const auto& [edge, name, at, turn] : edges) {
        GameObject& bar = GameObject::Create(name, frame);
        bar.transform().SetLocalPosition(at);
        bar.transform().SetLocalEuler({0, 0, turn});
        Solid(bar, CageBar(), {1, 1, 1, 1});
        edge = bar;
    }

    GameObject& glow = GameObject::Create("Glow", cube);
    auto& shell = Solid(GameObject::Create("Shell", glow), GlowShell(), {1, 1, 1, 0.35f});
    shell.emission = 1;
    shell.rim = 1;
    return cube;
}

GameObject& PlugJoint(GameObject& cube, Color colour) {
    GameObject& plug = GameObject::Create("Joint", cube);
    plug.transform().SetLocalPosition({kCube / 2, kCube / 2, 0});
    // as dark as the seams round it
    Solid(plug, JointPlug(), {colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, 1});
    return plug;
}

GameObject& PlugSeam(GameObject& cube, Color colour, bool above) {
    GameObject& plug = GameObject::Create("Seam", cube);
    // as wide as the cube, no wider, and across the rounded edges on either side of the seam
    const float across = 2 * kRound + 0.1f;
    plug.transform().SetLocalPosition(above ? Vec3{0, kCube / 2, 0} : Vec3{kCube / 2, 0, 0});
    plug.transform().SetLocalScale(above ? Vec3{1 / kPlug, across / kPlug, 1} : Vec3{across / kPlug, 1 / kPlug, 1});
    Solid(plug, JointPlug(), {colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, 1});
    return plug;
}

GameObject& MakeGlass(Node parent) {
    GameObject& glass = GameObject::Create("Glass", parent);
    auto& renderer = Solid(glass, RoundedCube(), {0.75f, 0.9f, 1, 0.28f});
    renderer.rim = 0.8f;
    return glass;
}

}  // namespace CubeParts
