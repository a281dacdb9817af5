#pragma once

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite_geometry.h"

/// Draws a sprite in the world: its pivot at the object, one world unit for each `pixelsPerUnit` texels.
class SpriteRenderer : public Drawable, public ITintable {
public:
    void Bind(Fields& fields) override;

    Shared<Sprite> sprite;
    bool flipX = false, flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// World units, for sliced and tiled drawing.
    Vec2 size{1, 1};

    Color color() const override { return m_color; }
    void SetColor(Color color) override { m_color = color; }

    /// The shared "Sprite" material unless one was set.
    const Shared<Material>& material() const;
    void SetMaterial(Shared<Material> material) { m_material = std::move(material); }

    /// The rectangle it covers in its own space.
    Rect localRect() const;
    void Emit(Batcher& batcher, const Camera& camera) override;
    void Prefetch() override {
        if (sprite) sprite->texture()->Prefetch();
    }

private:
    Color m_color{1, 1, 1, 1};
    mutable Shared<Material> m_material;
};

/// Where its sprite is opaque, it lets through the sprites that are visible inside masks, and holds back those that
/// are visible outside them.
class SpriteMask : public Component {
public:
    void Bind(Fields& fields) override;

    Shared<Sprite> sprite;
    /// Texels at or below this alpha do not count as inside.
    float alphaCutoff = 0.2f;

    void Emit(Batcher& batcher) const;
};
