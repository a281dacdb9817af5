/*
 * Gives the image its own copy of a named material and mirrors two switches, a thickness and a
 * colour onto it. The setters store their value first and then call Apply, which does nothing
 * until TakeMaterial has made the copy, so values set before waking take effect then.
 */
#include "core/outline/outline_image.h"

#include "engine/content/fields.h"
#include "engine/scene/log.h"

void OutlineImage::Bind(Fields& fields) {
    FIELDS(m_desaturated, m_outline, m_outlineThinkness, m_outlineColour, m_maskingEnabled);
}

void OutlineImage::OnWake() { TakeMaterial(); }

void OutlineImage::desaturate(bool desaturated) {
    m_desaturated = desaturated;
    Apply();
}

void OutlineImage::outline(bool outline) {
    m_outline = outline;
    Apply();
}

Ref<Image> OutlineImage::image() {
    // Looked up on first use, so it also works for calls made before OnWake.
    if (!m_image) m_image = Get<Image>();
    return m_image;
}

void OutlineImage::SetSprite(Shared<Sprite> sprite) {
    if (const auto shown = image()) shown->sprite = std::move(sprite);
}

void OutlineImage::EnableMasking() {
    m_maskingEnabled = true;
    // The new copy starts without our settings; TakeMaterial ends in Apply, which restores them
    // from the members. Called before waking, this sets the flag that OnWake's own TakeMaterial
    // will follow.
    TakeMaterial();
}

void OutlineImage::TakeMaterial() {
    const auto shown = image();
    if (!shown) {
        Log::Error("[OutlineImage] '{}' has no Image to outline", gameObject().Path());
        return;
    }
    shown->SetMaterial(Material::Copy(*Material::Find(m_maskingEnabled ? c_maskMaterialName : c_materialName)));
    m_hasMaterial = true;
    Apply();
}

void OutlineImage::Apply() {
    // Before waking there is no copy yet, and the shared material must never take the switches.
    if (!m_hasMaterial) return;
    const auto shown = image();
    if (!shown) return;
    Material& material = *shown->material();
    // Each keyword is set either way, since the copy may inherit it switched on from its source.
    m_outline ? material.EnableKeyword("OUTLINE_ON") : material.DisableKeyword("OUTLINE_ON");
    m_desaturated ? material.EnableKeyword("DESATURATION_ON") : material.DisableKeyword("DESATURATION_ON");
    material.SetFloat("_OutlineThickness", m_outlineThinkness);
    material.SetColor("_OutlineColor", m_outlineColour);
}
