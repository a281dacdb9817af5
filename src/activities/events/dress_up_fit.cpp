#include "activities/events/dress_up_fit.h"

#include <cmath>

#include "characters/build/character_build_helper.h"
#include "characters/cubes/tallycube_cube.h"
#include "characters/figure/tallycube2.h"
#include "engine/content/fields.h"
#include "engine/scene/transform.h"

namespace Halloween {

namespace {

constexpr float kHalfCube = 0.5f;
// The chin is the foot of the face's cube, where a cape's collar closes.
constexpr float kChinBelowFace = 0.42f;

}  // namespace

void DressUpFit::Bind(Fields& fields) { FIELDS(m_figure, m_part, m_offset, m_alongLimb, m_raiseNumber); }

std::optional<Vec3> DressUpFit::PartPoint() const {
    if (!m_figure || !m_figure->isReady()) return std::nullopt;
    const Transform& figure = m_figure->transform();
    const auto local = [&](const GameObject& object) {
        return figure.InverseTransformPoint(object.transform().position());
    };
    const auto bone = [&](const std::string& path) -> std::optional<Vec3> {
        const Ref<GameObject> body = m_figure->limbs();
        const Ref<GameObject> found = body && !path.empty() ? body->Find(path) : Ref<GameObject>();
        if (!found) return std::nullopt;
        return local(*found);
    };
    const Shared<CharacterBuildHelper>& paths = m_figure->_characterBuildHelperAsset;
    switch (m_part) {
        case Part::Top: {
            std::optional<Vec3> top;
            for (const Ref<TallycubeCube>& cube : m_figure->blocks()) {
                if (!cube) continue;
                const Vec3 at = local(cube->gameObject());
                if (!top || at.y > top->y) top = at;
            }
            if (top) top->y += kHalfCube;
            return top;
        }
        case Part::Eyes:
        case Part::Chin: {
            const Ref<GameObject> face = m_figure->face();
            if (!face) return std::nullopt;
            Vec3 at = local(*face);
            if (m_part == Part::Chin) return at - Vec3(0, kChinBelowFace, 0);
            const Ref<GameObject> left = face->Find("EyeL"), right = face->Find("EyeR");
            if (left && right) at = (local(*left) + local(*right)) / 2.0f;
            return at;
        }
        case Part::HandL:
            return paths ? bone(paths->_pathHandL) : std::nullopt;
        case Part::HandR:
            return paths ? bone(paths->_pathHandR) : std::nullopt;
        case Part::FootL:
            return paths ? bone(paths->_pathFootL) : std::nullopt;
        case Part::FootR:
            return paths ? bone(paths->_pathFootR) : std::nullopt;
    }
    return std::nullopt;
}

void DressUpFit::Fit() {
    const std::optional<Vec3> part = PartPoint();
    if (!part) return;
    const Transform& figure = m_figure->transform();
    transform().SetPosition(figure.TransformPoint(*part + m_offset));
    if (m_alongLimb) {
        // the limb runs from its joint on the body (the bone's parent) out to the hand or foot
        const Shared<CharacterBuildHelper>& paths = m_figure->_characterBuildHelperAsset;
        const std::string* limb = nullptr;
        if (paths) {
            limb = m_part == Part::HandL   ? &paths->_pathArmL
                   : m_part == Part::HandR ? &paths->_pathArmR
                   : m_part == Part::FootL ? &paths->_pathLegL
                   : m_part == Part::FootR ? &paths->_pathLegR
                                           : nullptr;
        }
        const Ref<GameObject> body = m_figure->limbs();
        const Ref<GameObject> joint = body && limb ? body->Find(*limb) : Ref<GameObject>();
        if (joint) {
            const Vec3 along = *part - figure.InverseTransformPoint(joint->transform().position());
            if (glm::length(Vec2(along)) > 1e-4f) {
                const float degrees = glm::degrees(std::atan2(along.y, along.x)) - 90;
                transform().SetRotation(figure.rotation() * FromEuler({0, 0, degrees}));
            }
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
