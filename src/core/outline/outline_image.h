#pragma once

#include "engine/render/material.h"
#include "engine/ui/image.h"

/// Switches an outline and a grey-scale look on the UI image beside it, through a material of its own so that no
/// other picture changes with it.
class OutlineImage : public Component {
public:
    static constexpr const char* c_materialName = "OutlineSpriteMaterial";
    static constexpr const char* c_maskMaterialName = "SoftMaskGreyScaleMaterial";

    void Bind(Fields& fields) override;

    void desaturate(bool desaturated);
    bool desaturated() const { return m_desaturated; }
    void outline(bool outline);
    Ref<Image> image();
    /// Keeps the material and its switches.
    void SetSprite(Shared<Sprite> sprite);
    /// Moves to the material that works inside a soft mask, keeping the switches.
    void EnableMasking();

private:
    void OnWake() override;
    void TakeMaterial();
    void Apply();

    bool m_desaturated = false;
    bool m_outline = false;
    float m_outlineThinkness = 6;  // texels
    Color m_outlineColour{1, 1, 1, 1};
    Ref<Image> m_image;
    bool m_maskingEnabled = false;
    bool m_hasMaterial = false;
};
