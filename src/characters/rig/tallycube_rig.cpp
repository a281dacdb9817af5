#include "characters/rig/tallycube_rig.h"

#include "characters/cubes/tint_all.h"
#include "engine/content/fields.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace {

const Shared<Mesh>& Limb() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox({0.2f, 1, 0.2f}, 0.09f, 1);
    return mesh;
}
const Shared<Mesh>& Mitten() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox({0.24f, 0.24f, 0.2f}, 0.1f, 1);
    return mesh;
}
const Shared<Mesh>& Boot() {
    static const Shared<Mesh> mesh = Mesh::RoundedBox({0.3f, 0.16f, 0.36f}, 0.07f, 1);
    return mesh;
}

constexpr float kHips = 0.65f;  // cubes; the builder sets the body this far below the hips

GameObject& Bone(const char* name, Node parent, Vec3 at = Vec3(0)) {
    GameObject& bone = GameObject::Create(name, parent);
    bone.transform().SetLocalPosition(at);
    return bone;
}

/// A piece of limb of `length` from the bone along `direction` (in the bone's plane), with its end.
void GrowPiece(GameObject& bone, const char* geometry, Vec2 from, Vec2 to, const char* end,
               const Shared<Mesh>& endMesh) {
    GameObject& piece = GameObject::Create(geometry, bone);
    const Vec2 along = to - from;
    piece.transform().SetLocalPosition(Vec3((from + to) / 2.0f, 0));
    piece.transform().SetLocalEuler({0, 0, glm::degrees(std::atan2(-along.x, along.y))});
    piece.transform().SetLocalScale({1, glm::length(along), 1});
    piece.Add<MeshRenderer>().mesh = Limb();
    if (!end) return;
    GameObject& tip = GameObject::Create(end, bone);
    tip.transform().SetLocalPosition(Vec3(to, 0));
    tip.Add<MeshRenderer>().mesh = endMesh;
}

}  // namespace

void TallycubeRig::Bind(Fields& fields) { FIELDS(kind); }

void TallycubeRig::Grow() {
    if (gameObject().childCount() > 0) return;  // laid out by its template
    if (kind == Kind::Eight) {
        GrowEight();
    } else {
        GrowTwoArmed();
    }
}

void TallycubeRig::GrowTwoArmed() {
    GameObject& self = gameObject();
    Bone("Hips", self, {0, kHips, 0});
    // An arm's bone is its shoulder, on the side of its cube (the builder puts it there), so that it turns about the
    // shoulder and a raised arm stays beside the body rather than swinging into it; the arm reaches out and down.
    // Legs stand on the ground under their cube.
    const float reach = kind == Kind::Short ? 0.3f : 0.5f;
    const Vec2 hand{reach, -0.33f};
    for (const float side : {-1.0f, 1.0f}) {
        const bool left = side > 0;
        GameObject& arm = Bone(left ? "ArmL" : "ArmR", self);
        GrowPiece(arm, left ? "ArmGeoL" : "ArmGeoR", {0, 0}, {side * hand.x, hand.y}, nullptr, nullptr);
        GameObject& mitten = Bone(left ? "HandL" : "HandR", arm, {side * hand.x, hand.y, 0});
        mitten.Add<MeshRenderer>().mesh = Mitten();
        GameObject& leg = Bone(left ? "LegL" : "LegR", self);
        GrowPiece(leg, left ? "LegGeoL" : "LegGeoR", {0, 0.58f}, {0, 0.12f}, nullptr, nullptr);
        GameObject& foot = Bone(left ? "FootL" : "FootR", leg, {side * 0.04f, 0.1f, -0.06f});
        foot.Add<MeshRenderer>().mesh = Boot();
    }
}

void TallycubeRig::GrowEight() {
    GameObject& hips = Bone("Eight_rig:hips", gameObject(), {0, kHips, 0});
    GameObject& spine = Bone("Eight_rig:spine", hips);
    for (int i = 1; i <= 6; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        GameObject& arm = Bone(fmt::format("Eight_rig:spine0{}", i).c_str(), spine);
        // the joint is the shoulder (the builder puts it on the side of its cube), so that a raised arm turns about it
        GrowPiece(arm, "Geo", {0, 0}, {side * 0.45f, -0.2f}, "Tip", Mitten());
    }
    for (const char* side : {"Left", "Right"}) {
        for (int i = 0; i < 4; ++i) {
            const std::string name = fmt::format("Eight_rig:{}Tentacle01Leg{}", side, i == 0 ? "" : std::to_string(i));
            GameObject& leg = Bone(name.c_str(), hips);
            GrowPiece(leg, "Geo", {0, 0.55f - kHips}, {0, 0.05f - kHips}, "Tip", Mitten());
        }
    }
    Bone("Eight_rig:watchArm", spine);
    // the eight-limbed rig keeps colours of its own
    TintAll(gameObject(), Color::Hex(0x8a1f6e));
}
