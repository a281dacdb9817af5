#pragma once

#include "engine/render/batch.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"

/// A sprite on a canvas: whole, sliced by its borders, tiled, or filled part-way for timers and progress.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    void Bind(Fields& fields) override;

    Shared<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    /// Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keeps the sprite's shape inside the rectangle when simple or filled.
    bool preserveAspect = false;
    /// Scales the borders of sliced and tiled drawing.
    float pixelsPerUnitMultiplier = 1;

    /// The shared "Sprite" material unless one was set.
    const Shared<Material>& material() const;
    void SetMaterial(Shared<Material> material) { m_material = std::move(material); }

    void Emit(Batcher& batcher, float alpha) override;
    void Prefetch() override {
        if (sprite) sprite->texture()->Prefetch();
    }

private:
    Rect DrawnRect() const;
    void EmitFilled(Batcher& batcher, const Mat4& matrix, Rect area, Color color, const SpriteLook& look) const;

    mutable Shared<Material> m_material;
};

/// A texture on a canvas, such as a video frame or a painting, showing `uvRect` of it.
class RawImage : public Graphic {
public:
    void Bind(Fields& fields) override;

    Shared<Texture> texture;
    Rect uvRect{Vec2(0), Vec2(1)};

    void Emit(Batcher& batcher, float alpha) override;
    void Prefetch() override {
        if (texture) texture->Prefetch();
    }
};
