#pragma once

#include <optional>

#include "engine/scene/component.h"

/// A shape that rays and points can hit. Flat shapes lie in their object's plane, at its z.
class Collider : public Component {
public:
    void Bind(Fields& fields) override;

    /// Triggers are hit by rays too, unless a query leaves them out.
    bool isTrigger = false;

    /// In the world.
    virtual Bounds bounds() const = 0;
    /// How far along the ray, in world units, it first meets the shape.
    virtual std::optional<float> Cast(const Ray& ray) const = 0;
    /// Only flat shapes take points; the point is in the world's x and y.
    virtual bool Overlaps([[maybe_unused]] Vec2 point) const { return false; }
    virtual bool flat() const { return false; }

    /// The enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Ref<Collider>>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A box in the object's own space.
class BoxCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    Bounds bounds() const override;
    std::optional<float> Cast(const Ray& ray) const override;

    Vec3 center{0}, size{1};
};

class SphereCollider : public Collider {
public:
    void Bind(Fields& fields) override;
    Bounds bounds() const override;
    std::optional<float> Cast(const Ray& ray) const override;

    Vec3 center{0};
    /// Scaled by the largest of the object's scales.
    float radius = 0.5f;
};

/// A rectangle in the object's x-y plane.
class BoxCollider2D : public Collider {
public:
    void Bind(Fields& fields) override;
    Bounds bounds() const override;
    std::optional<float> Cast(const Ray& ray) const override;
    bool Overlaps(Vec2 point) const override;
    bool flat() const override { return true; }

    Vec2 offset{0}, size{1};
};

/// A circle in the object's x-y plane.
class CircleCollider2D : public Collider {
public:
    void Bind(Fields& fields) override;
    Bounds bounds() const override;
    std::optional<float> Cast(const Ray& ray) const override;
    bool Overlaps(Vec2 point) const override;
    bool flat() const override { return true; }

    Vec2 offset{0};
    /// Scaled by the larger of the object's x and y scales.
    float radius = 0.5f;

private:
    Vec3 WorldCenter() const;
    float WorldRadius() const;
};
