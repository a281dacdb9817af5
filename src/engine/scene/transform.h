#pragma once

#include "engine/scene/component.h"

/// Where an object is. Every object has exactly one. A scale may hold zeros.
class Transform : public Component {
public:
    virtual Vec3 localPosition() const { return m_position; }
    virtual void SetLocalPosition(Vec3 position);
    Quat localRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 localEuler() const { return ToEuler(m_rotation); }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 localScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat rotation() const;
    void SetRotation(Quat rotation);
    Vec3 euler() const { return ToEuler(rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales from the root down.
    Vec3 worldScale() const;
    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

    void Translate(Vec3 worldOffset) { SetPosition(position() + worldOffset); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_rotation * FromEuler(degrees)); }

    const Mat4& localToWorld() const;
    /// A zero x or y scale collapses that axis; a zero z scale counts as 1, so that flat things can be hit.
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    Vec3 InverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }

    /// Null at the root.
    Transform* parent() const;
    /// Forgets what was worked out for this object and those under it.
    void Invalidate();

protected:
    Vec3 m_position{0};

private:
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_scale{1};
    mutable Mat4 m_localToWorld{1};
    mutable bool m_stale = true;
};

/// The transform of a UI object: a rectangle anchored in its parent's rectangle.
class RectTransform final : public Transform {
public:
    void Bind(Fields& fields) override;

    Vec3 localPosition() const override;
    void SetLocalPosition(Vec3 position) override;

    /// Fractions of the parent's rectangle, from its bottom left.
    Vec2 anchorMin() const { return m_anchorMin; }
    Vec2 anchorMax() const { return m_anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot) { Change(m_pivot, pivot); }
    /// The pivot's offset from the anchors.
    Vec2 anchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vec2 position) { Change(m_anchoredPosition, position); }
    /// How much larger the rectangle is than the span of its anchors.
    Vec2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 size) { Change(m_sizeDelta, size); }

    Vec2 size() const;
    void SetSize(Vec2 newSize) { SetSizeDelta(m_sizeDelta + newSize - size()); }
    /// In the object's own space, whose origin is the pivot.
    Rect localRect() const;
    Bounds worldBounds() const;

private:
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;
    void Change(Vec2& member, Vec2 value);

    Vec2 m_anchorMin{0.5f}, m_anchorMax{0.5f}, m_pivot{0.5f}, m_anchoredPosition{0}, m_sizeDelta{100};
};
