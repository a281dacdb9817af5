#pragma once

#include "activities/play/painting/painting_brush.h"
#include "engine/scene/component.h"

/// A brush tool of the toolbar: its size, strength, blend and the brush pictures that each stamp picks from.
class PaintingBrushConfiguration : public Component, public IPaintingBrushConfigProvider {
public:
    void Bind(Fields& fields) override;

    PaintingBrushConfigurationInfo GetConfiguration(const PaintingBlob& blob) override;
    float GetBrushSize() const override { return brushSize; }
    bool Subtractive() const { return blendMode == PaintingBlendModes::Subtractive; }
    float GetBrushRotation() const;
    float GetPaintAlpha() const { return brushAlpha; }

    /// Picks the next texture, as a stamp does, and says which.
    int NextTextureIndex();
    int textureCount() const { return int(m_textureBytes.size()); }

    /// Fraction of the canvas height.
    float brushSize = 1;
    float brushAlpha = 1;
    PaintingBlendModes blendMode = PaintingBlendModes::Additive;
    bool randomTextureRotate = false;
    BrushTextureStyles androidBrushTextureStyle = BrushTextureStyles::Single;
    std::vector<Shared<Sprite>> androidBrushTextures;
    /// Texels up the canvas: each brush picture is resampled to brushSize × this, so that one texel of the brush
    /// covers one of the canvas and the stamp lands centred under the finger.
    int m_canvasHeight = 512;
    int brushTextureIndex = 0;

    /// Builds the tool from pictures already in memory, as waking does.
    void Prepare();

private:
    void OnWake() override { Prepare(); }

    std::vector<std::shared_ptr<const std::vector<uint8_t>>> m_textureBytes;
    int m_side = 0;
    PaintingBrushConfigurationInfo m_configInfo;
};
