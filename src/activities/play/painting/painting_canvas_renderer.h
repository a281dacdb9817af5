#pragma once

#include <memory>
#include <optional>

#include "activities/play/painting/painting_compute.h"
#include "engine/scene/component.h"

class PaintingPaint;
class RawImage;

/// The picture the child paints on: queues a stamp per brush sample and blends the queue once a frame into the
/// canvas texture that its raw image shows.
class PaintingCanvasRenderer : public Component {
public:
    static constexpr int kFrameRate = 60;  // frames a second, asked of the game while it paints

    void Bind(Fields& fields) override;

    void ApplyPaint(const PaintingBlob& blob, const PaintingBrushConfigurationInfo& configuration, Color paint);
    void Clear();
    /// Blends what is queued now rather than at the end of the frame.
    void Flush();

    Shared<Texture> texture() const;
    /// The canvas's width over its height, in texels: how much longer a step of one across is than one up.
    float aspect() const;
    IPaintingCompute* compute() const { return m_compute.get(); }
    const std::vector<PaintingOperation>& queue() const { return m_paintOperations; }

    /// Texels of the canvas; the stamp's width in UV follows `iosCanvasSize`'s shape.
    Vec2 androidCanvasSize{1024, 576};
    Vec2 iosCanvasSize{1024, 576};
    /// White paper under the paint from the start, rather than see-through.
    bool defaultFill = false;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { Clear(); }
    void OnLateUpdate() override { Flush(); }

    std::unique_ptr<IPaintingCompute> m_compute;
    Ref<RawImage> m_rawImage;
    std::vector<PaintingOperation> m_paintOperations;
    /// The pace the game had before the canvas asked for its own, given back when the canvas goes.
    std::optional<int> m_frameRateBefore;
};
