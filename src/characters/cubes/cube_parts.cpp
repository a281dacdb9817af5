#include "characters/cubes/cube_parts.h"

#include "characters/cubes/tallycube_cube_cage.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/transform.h"

namespace CubeParts {
namespace {

constexpr float kCube = 0.94f;   // a seam between neighbours
constexpr float kRound = 0.16f;  // of a unit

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

const Shared<Mesh>& CageBar() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox({1.0f, 0.09f, 0.2f}, 0.04f, 1);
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

GameObject& MakeGlass(Node parent) {
    GameObject& glass = GameObject::Create("Glass", parent);
    auto& renderer = Solid(glass, RoundedCube(), {0.75f, 0.9f, 1, 0.28f});
    renderer.rim = 0.8f;
    return glass;
}

}  // namespace CubeParts
