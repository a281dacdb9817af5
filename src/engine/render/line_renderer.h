#pragma once

#include <vector>

#include "engine/render/drawable.h"

/// A line through points, of one width, with round caps and joins, in one colour or a gradient along it.
class LineRenderer : public Drawable, public ITintable {
public:
    void Bind(Fields& fields) override;

    std::vector<Vec3> points;
    /// World units, or the object's when the points are local.
    float width = 0.1f;
    /// Points in the object's own space; otherwise in the world.
    bool useLocalSpace = false;
    Color startColor{1, 1, 1, 1}, endColor{1, 1, 1, 1};

    Color color() const override { return startColor; }
    void SetColor(Color color) override { startColor = endColor = color; }

    void Emit(Batcher& batcher, const Camera& camera) override;
};
