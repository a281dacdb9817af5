/*
 * Gives EmitSprite the rectangle, scale and look it needs to add a sprite's quads to the batch.
 * Everything is worked out in the object's own space, and its localToWorld matrix then places it.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/scene/transform.h"

void SpriteRenderer::Bind(Fields& fields) {
    Drawable::Bind(fields);
    FIELDS(sprite, flipX, flipY, drawMode, size);
    fields("color", m_color);
}

const Shared<Material>& SpriteRenderer::material() const {
    if (!m_material) m_material = Material::Find("Sprite");
    return m_material;
}

// Flipping mirrors the pivot too, so the picture turns about the object's position. With an extent
// of 2 by 1 and a pivot of (0.25, 0.5), x runs from -0.5 to 1.5; with flipX it runs from -1.5 to
// 0.5.
Rect SpriteRenderer::localRect() const {
    if (!sprite) return {};
    const Vec2 extent = drawMode == SpriteDrawMode::Simple ? sprite->size() : size;
    Vec2 pivot = sprite->pivot();
    if (flipX) pivot.x = 1 - pivot.x;
    if (flipY) pivot.y = 1 - pivot.y;
    const Vec2 min = -pivot * extent;
    return {min, min + extent};
}

void SpriteRenderer::Emit(Batcher& batcher, const Camera&) {
    if (!sprite || m_color.a <= 0) return;
    EmitSprite(batcher, transform().localToWorld(), *sprite, localRect(), drawMode, 1.0f / sprite->pixelsPerUnit(),
               m_color, SpriteLook::Of(material().get()), flipX, flipY);
}

void SpriteMask::Bind(Fields& fields) { FIELDS(sprite, alphaCutoff); }

void SpriteMask::Emit(Batcher& batcher) const {
    if (!sprite) return;
    const Vec2 extent = sprite->size();
    const Vec2 min = -sprite->pivot() * extent;
    EmitSprite(batcher, transform().localToWorld(), *sprite, {min, min + extent}, SpriteDrawMode::Simple,
               1.0f / sprite->pixelsPerUnit(), Color{1, 1, 1, 1}, {.cutoff = alphaCutoff});
}
