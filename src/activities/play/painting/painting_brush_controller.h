#pragma once

#include <optional>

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
    /// How long a finger on the paper goes unmoved before it counts as resting, in seconds.
    static constexpr float kRestSeconds = 0.05f;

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

    /// The stroke goes on to the finger at this window pixel: stamps a spacing apart up to it, or the stroke's first
    /// stamps when it starts here. Off the paper, the stroke runs on to the paper's edge and comes back onto the
    /// paper where the finger does.
    void PaintAt(Vec2 pixel);
    /// The stroke goes through these window pixels in turn: the places the finger was seen at in one frame.
    void PaintAlong(const std::vector<Vec2>& path);
    /// A frame with the finger resting at this window pixel: it stamps there again.
    void PaintStill(Vec2 pixel);
    /// The finger is let go: the place where the stroke ends takes its share of stamps.
    void EndStroke();

private:
    void OnUpdate() override;
    PaintingBrushConfigurationInfo ConfigurationFor(const PaintingBlob& blob);
    /// Queues the stamps of one sample: one along the stroke, more at either of its ends.
    void Stamp(const PaintingBlob& blob, bool strokeEnd);
    /// Stamps a spacing apart from the stroke's last stamp towards `to`.
    void WalkTo(const PaintingBlob& to);
    /// Where a window pixel lies in the canvas's UV, beyond 0..1 when it is off the canvas.
    std::optional<Vec2> CanvasUV(Vec2 pixel) const;

    Ref<PaintingActivity> m_paintingActivity;
    Ref<PaintingCanvasRenderer> m_paintingCanvas;
    Ref<PaintingPaint> m_paint;
    IPaintingBrushConfigProvider* m_brushConfigurationProvider = nullptr;
    std::vector<PaintingBlob> m_previousBlobLookup, m_currentBlobLookup, m_interpolatedPaintBlobs;
    /// Where the stroke's last stamp went, from which the next are spaced.
    PaintingBlob m_lastStamp;
    /// Where the finger was last seen, in canvas UV, while it is off the paper during a stroke.
    std::optional<Vec2> m_offPaper;
    /// Seconds since the finger last moved.
    float m_stillFor = 0;
    bool m_mouseIsDown = false;
    int m_pointerId = 0;
    float m_sizeMultiplier = 1;
};
