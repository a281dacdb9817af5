#include "activities/events/dress_up_fit.h"

#include <algorithm>
#include <cmath>

#include "characters/build/character_build_helper.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/figure/tallycube2.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Halloween {

namespace {

constexpr float kHalfCube = 0.5f;
// The chin is the foot of the face's cube, where a cape's collar closes over the cube below. A friend of one cube has
// no neck: its face is its whole front, so the collar closes under the cube, at the top of its legs.
constexpr float kChinBelowFace = 0.42f, kChinBelowLoneFace = 0.62f;

/// A hand or foot, and the joint on the body that its limb hangs from, as the build asset names their bones.
struct Limb {
    DressUpFit::Part part;
    std::string CharacterBuildHelper::*end;
    std::string CharacterBuildHelper::*joint;
};
constexpr Limb kLimbs[] = {
    {DressUpFit::Part::HandL, &CharacterBuildHelper::_pathHandL, &CharacterBuildHelper::_pathArmL},
    {DressUpFit::Part::HandR, &CharacterBuildHelper::_pathHandR, &CharacterBuildHelper::_pathArmR},
    {DressUpFit::Part::FootL, &CharacterBuildHelper::_pathFootL, &CharacterBuildHelper::_pathLegL},
    {DressUpFit::Part::FootR, &CharacterBuildHelper::_pathFootR, &CharacterBuildHelper::_pathLegR},
};

const Limb* LimbOf(DressUpFit::Part part) {
    for (const Limb& limb : kLimbs) {
        if (limb.part == part) return &limb;
    }
    return nullptr;
}

/// A bone of the figure's rig by the build asset's path for it; empty before the build or for a rig without it.
Ref<GameObject> Bone(const Tallycube2& figure, std::string CharacterBuildHelper::*path) {
    const Shared<CharacterBuildHelper>& paths = figure._characterBuildHelperAsset;
    const Ref<GameObject> rig = figure.limbs();
    if (!paths || !rig || (*paths.*path).empty()) return {};
    return rig->Find(*paths.*path);
}

}  // namespace

void DressUpFit::Bind(Fields& fields) { FIELDS(m_figure, m_part, m_offset, m_alongLimb, m_raiseNumber); }

std::optional<Vec3> DressUpFit::PartPoint() const {
    if (!m_figure || !m_figure->isReady()) return std::nullopt;
    const Transform& figure = m_figure->transform();
    const auto local = [&](const GameObject& object) {
        return figure.InverseTransformPoint(object.transform().position());
    };
    if (const Limb* limb = LimbOf(m_part)) {
        const Ref<GameObject> end = Bone(*m_figure, limb->end);
        if (!end) return std::nullopt;
        return local(*end);
    }
    if (m_part == Part::Top) {
        std::optional<Vec3> top;
        for (const Ref<TallycubeCube>& cube : m_figure->blocks()) {
            if (!cube) continue;
            const Vec3 at = local(cube->gameObject());
            if (!top || at.y > top->y) top = at;
        }
        if (top) top->y += kHalfCube;
        return top;
    }
    const Ref<GameObject> face = m_figure->face();
    if (!face) return std::nullopt;
    Vec3 at = local(*face);
    if (m_part == Part::Chin) {
        const bool cubeUnder = std::ranges::any_of(m_figure->blocks(), [&](const Ref<TallycubeCube>& cube) {
            if (!cube) return false;
            const Vec3 under = local(cube->gameObject()) - at;
            return std::abs(under.x) < kHalfCube && under.y < -kHalfCube && under.y > -3 * kHalfCube;
        });
        return at - Vec3(0, cubeUnder ? kChinBelowFace : kChinBelowLoneFace, 0);
    }
    const Ref<GameObject> left = face->Find("EyeL"), right = face->Find("EyeR");
    if (left && right) at = (local(*left) + local(*right)) / 2.0f;
    return at;
}

void DressUpFit::Fit() {
    const std::optional<Vec3> part = PartPoint();
    if (!part) return;
    const Transform& figure = m_figure->transform();
    transform().SetPosition(figure.TransformPoint(*part + m_offset));
    const Limb* limb = m_alongLimb ? LimbOf(m_part) : nullptr;
    if (const Ref<GameObject> joint = limb ? Bone(*m_figure, limb->joint) : Ref<GameObject>()) {
        const Vec3 along = *part - figure.InverseTransformPoint(joint->transform().position());
        if (glm::length(Vec2(along)) > 1e-4f) {
            const float degrees = glm::degrees(std::atan2(along.y, along.x)) - 90;
            transform().SetRotation(figure.rotation() * FromEuler({0, 0, degrees}));
        }
    }
    if (m_raiseNumber != 0 && !m_raised) {
        if (const Ref<GameObject> number = m_figure->pipling()) {
            Transform& at = number->transform();
            at.SetLocalPosition(at.localPosition() + Vec3(0, m_raiseNumber, 0));
            m_raised = number;
            m_raisedBy = m_raiseNumber;
        }
    }
}

void DressUpFit::OnDisable() {
    if (m_raised) {
        Transform& at = m_raised->transform();
        at.SetLocalPosition(at.localPosition() - Vec3(0, m_raisedBy, 0));
    }
    m_raised = {};
    m_raisedBy = 0;
}

}  // namespace Halloween
