/*
 * Gives the sprite's renderer a private copy of the outline material and mirrors the outline and
 * grey-scale switches onto it as keywords. The setters only store their value until OnWake has
 * made the copy; its closing Apply then brings the material up to date.
 */
#include "core/outline/outline_sprite.h"

#include "engine/content/fields.h"
#include "engine/scene/log.h"

void OutlineSprite::Bind(Fields& fields) { FIELDS(m_desaturated, m_outline); }

void OutlineSprite::OnWake() {
    const auto renderer = spriteRenderer();
    if (!renderer) {
        Log::Error("[OutlineSprite] '{}' has no SpriteRenderer to outline", gameObject().Path());
        return;
    }
    // A renderer that already has a material of this name keeps it, so the copy inherits settings
    // made on it, such as its thickness. Any other material is replaced by the named one first.
    if (renderer->material()->name() != c_materialName) renderer->SetMaterial(Material::Find(c_materialName));
    // Without the copy, a keyword would change every sprite that shares the material.
    renderer->SetMaterial(Material::Copy(*renderer->material()));
    m_hasMaterial = true;
    Apply();
}

void OutlineSprite::desaturate(bool desaturated) {
    m_desaturated = desaturated;
    Apply();
}

void OutlineSprite::outline(bool outline) {
    m_outline = outline;
    Apply();
}

Ref<SpriteRenderer> OutlineSprite::spriteRenderer() {
    if (!m_spriteRenderer) m_spriteRenderer = Get<SpriteRenderer>();
    return m_spriteRenderer;
}

Shared<Sprite> OutlineSprite::sprite() {
    const auto renderer = spriteRenderer();
    // Gives null when there is no renderer, so callers must allow for it.
    return renderer ? renderer->sprite : nullptr;
}

void OutlineSprite::SetSprite(Shared<Sprite> sprite) {
    if (const auto renderer = spriteRenderer()) renderer->sprite = std::move(sprite);
}

void OutlineSprite::Apply() {
    // The thickness is the material's own; only the switches are ours.
    if (!m_hasMaterial) return;
    const auto renderer = spriteRenderer();
    if (!renderer) return;
    Material& material = *renderer->material();
    m_outline ? material.EnableKeyword("OUTLINE_ON") : material.DisableKeyword("OUTLINE_ON");
    m_desaturated ? material.EnableKeyword("DESATURATION_ON") : material.DisableKeyword("DESATURATION_ON");
}
