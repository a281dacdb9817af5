/*
 * Works out where objects are from local values and the chain of parents. Setters store a local
 * value and mark the cached matrix stale here and below, and localToWorld rebuilds it on demand.
 * World setters convert into the parent's space and then use the local setters. Rectangles derive
 * their local position from anchors, pivot and the parent's rectangle, so a change of size must
 * reach the children too.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/content/fields.h"

namespace {

// Avoids dividing by zero: a scale of (2, 0, 0) gives (0.5, 0, 1).
Vec3 SafeInverse(Vec3 scale) {
    Vec3 inverse;
    for (int i = 0; i < 2; ++i) inverse[i] = scale[i] != 0 ? 1 / scale[i] : 0;
    inverse.z = scale.z != 0 ? 1 / scale.z : 1;
    return inverse;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    m_position = position;
    Invalidate();
}

void Transform::SetLocalRotation(Quat rotation) {
    const float length = glm::length(rotation);
    // Keeps the stored rotation at unit length, which the conjugate in worldToLocal relies on. A
    // zero or non-finite rotation becomes the identity.
    m_rotation = length > 1e-12f && std::isfinite(length) ? rotation / length : Quat(1, 0, 0, 0);
    Invalidate();
}

void Transform::SetLocalScale(Vec3 scale) {
    m_scale = scale;
    Invalidate();
}

void Transform::SetPosition(Vec3 position) {
    const Transform* above = parent();
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    const Transform* above = parent();
    return above ? above->rotation() * m_rotation : m_rotation;
}

void Transform::SetRotation(Quat rotation) {
    const Transform* above = parent();
    SetLocalRotation(above ? glm::inverse(above->rotation()) * rotation : rotation);
}

Vec3 Transform::worldScale() const {
    const Transform* above = parent();
    return above ? above->worldScale() * m_scale : m_scale;
}

const Mat4& Transform::localToWorld() const {
    if (m_stale) {
        const Mat4 local = glm::scale(glm::translate(Mat4(1), localPosition()) * glm::mat4_cast(m_rotation), m_scale);
        const Transform* above = parent();
        // Asking the parent refreshes it as well, so a fresh matrix has only fresh ones above it.
        // Invalidate depends on this when it stops early.
        m_localToWorld = above ? above->localToWorld() * local : local;
        m_stale = false;
    }
    return m_localToWorld;
}

Mat4 Transform::worldToLocal() const {
    // Undoes the local steps in reverse order: translation first, then rotation, then scale. It is
    // built from the parts because a matrix with a zero scale has no inverse.
    const Mat4 inverse = glm::translate(
        glm::scale(Mat4(1), SafeInverse(m_scale)) * glm::mat4_cast(glm::conjugate(m_rotation)), -localPosition());
    const Transform* above = parent();
    return above ? inverse * above->worldToLocal() : inverse;
}

Transform* Transform::parent() const {
    GameObject* above = gameObject().parent();
    return above ? &above->transform() : nullptr;
}

void Transform::Invalidate() {
    // A stale transform has only stale ones under it, so the walk can stop here.
    if (m_stale) return;
    m_stale = true;
    for (const auto& child : gameObject().childList()) child->transform().Invalidate();
}

void RectTransform::Bind(Fields& fields) {
    fields("anchorMin", m_anchorMin);
    fields("anchorMax", m_anchorMax);
    fields("pivot", m_pivot);
    fields("anchoredPosition", m_anchoredPosition);
    fields("sizeDelta", m_sizeDelta);
    if (const Data* size = fields.Take("size")) {
        // With equal anchors their span is zero, so the size and the size delta are the same
        // value.
        if (m_anchorMin != m_anchorMax) {
            fields.Refuse(*size, "'size' needs equal anchors; stretched rectangles take 'sizeDelta'");
        } else {
            fields.Read(*size, m_sizeDelta);
        }
    }
    Invalidate();
}

Vec3 RectTransform::localPosition() const { return Vec3(AnchorPoint() + m_anchoredPosition, m_position.z); }

void RectTransform::SetLocalPosition(Vec3 position) {
    // The reverse of localPosition: the anchored offset is what remains after the anchor point.
    // Only z is kept in the base member.
    m_anchoredPosition = Vec2(position) - AnchorPoint();
    m_position.z = position.z;
    Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
    Invalidate();
}

// In a parent 200 wide, anchors at 0.25 and 0.75 span 100, and a delta of 10 makes the width 110.
Vec2 RectTransform::size() const { return ParentRect().size() * (m_anchorMax - m_anchorMin) + m_sizeDelta; }

Rect RectTransform::localRect() const {
    const Vec2 extent = size();
    // Puts the pivot at the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    const Vec2 min = -m_pivot * extent;
    return {min, min + extent};
}

Bounds RectTransform::worldBounds() const {
    const Rect local = localRect();
    return Bounds{Vec3(local.min, 0), Vec3(local.max, 0)}.Transformed(localToWorld());
}

Rect RectTransform::ParentRect() const {
    GameObject* above = gameObject().parent();
    if (!above) return {};
    const auto parentRect = above->rect();
    return parentRect ? parentRect->localRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect parentRect = ParentRect();
    // The pivot picks a point between the two anchors. In a parent from -100 to 100, anchors 0 and
    // 1 with a pivot of 0.25 give -50.
    return parentRect.min + parentRect.size() * (m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot);
}

void RectTransform::Change(Vec2& member, Vec2 value) {
    // An equal value returns early and spares the walk over the children.
    if (member == value) return;
    member = value;
    Invalidate();
}
