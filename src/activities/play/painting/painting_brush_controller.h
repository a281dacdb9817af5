#pragma once

#include "activities/play/painting/painting_brush.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class PaintingActivity;
class PaintingCanvasRenderer;
class PaintingPaint;

/// Turns a finger on the canvas into brush samples: each frame it takes the finger's place, fills the gap since the
/// last frame with evenly spaced samples and queues a stamp for each on the canvas.
class PaintingBrushController : public Component, public IPointerDown, public IPointerUp {
public:
    void Bind(Fields& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void AssignPaint(Ref<PaintingPaint> paint);
    void AssignCofigurationProvider(IPaintingBrushConfigProvider* provider) { m_brushConfigurationProvider = provider; }
    void AssignSizeMultiplier(float multiplier) { m_sizeMultiplier = multiplier; }

    bool IsPainting() const { return m_mouseIsDown; }
    Ref<PaintingCanvasRenderer> canvas() const { return m_paintingCanvas; }
    Ref<PaintingPaint> paint() const { return m_paint; }
    IPaintingBrushConfigProvider* configurationProvider() const { return m_brushConfigurationProvider; }

    /// One frame of a stroke with the finger at these window pixels: what `OnUpdate` does with the finger's place.
    void PaintAt(const std::vector<Vec2>& pixels);

private:
    void OnUpdate() override;
    PaintingBrushConfigurationInfo ConfigurationFor(const PaintingBlob& blob);

    Ref<PaintingActivity> m_paintingActivity;
    Ref<PaintingCanvasRenderer> m_paintingCanvas;
    Ref<PaintingPaint> m_paint;
    IPaintingBrushConfigProvider* m_brushConfigurationProvider = nullptr;
    std::vector<PaintingBlob> m_previousBlobLookup, m_currentBlobLookup, m_interpolatedPaintBlobs;
    bool m_mouseIsDown = false;
    int m_pointerId = 0;
    float m_sizeMultiplier = 1;
};
