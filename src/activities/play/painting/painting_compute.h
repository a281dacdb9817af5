#pragma once

#include <cstdint>
#include <vector>

#include "activities/play/painting/painting_brush.h"

/// Where the canvas's paint lives and how queued stamps are blended into it.
class IPaintingCompute {
public:
    virtual ~IPaintingCompute() = default;
    virtual const Shared<Texture>& canvasTexture() const = 0;
    virtual void ApplyPaintBuffer(const std::vector<PaintingOperation>& operations) = 0;
    virtual void FillCanvas(const Shared<Texture>& texture) = 0;
    virtual void Clear() = 0;
};

/// The canvas as RGBA bytes in memory (rows from the bottom), blended on the CPU and sent up once a batch.
class PaintingComputeFallback : public IPaintingCompute {
public:
    /// How far one fully opaque brush texel moves a canvas byte toward the tint: 0.1 × 255 × 0.01.
    static constexpr float kAlphaStrength = 0.1f;

    PaintingComputeFallback(int width, int height);

    const Shared<Texture>& canvasTexture() const override { return m_canvasTexture; }
    void ApplyPaintBuffer(const std::vector<PaintingOperation>& operations) override;
    /// Opaque white paper; the texture given is not copied.
    void FillCanvas(const Shared<Texture>& texture) override;
    void Clear() override;

    const std::vector<uint8_t>& pixels() const { return m_pixels; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    /// Blends one brush into `canvas` toward `tint`; a brush without texels is skipped and one larger than the
    /// canvas is clipped to it.
    static void Stamp(std::vector<uint8_t>& canvas, int width, int height, const PaintingOperation& operation,
                      const uint8_t tint[4]);

private:
    void Upload();

    int m_width, m_height;
    std::vector<uint8_t> m_pixels;
    Shared<Texture> m_canvasTexture;
};
