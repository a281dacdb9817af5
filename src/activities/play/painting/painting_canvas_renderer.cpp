#include "activities/play/painting/painting_canvas_renderer.h"

#include <algorithm>
#include <utility>

#include "engine/content/fields.h"
#include "engine/scene/game_object.h"
#include "engine/scene/screen.h"
#include "engine/ui/image.h"

void PaintingCanvasRenderer::Bind(Fields& fields) { FIELDS(androidCanvasSize, iosCanvasSize, defaultFill); }

void PaintingCanvasRenderer::OnWake() {
    m_compute = std::make_unique<PaintingComputeFallback>(std::max(2, int(androidCanvasSize.x)),
                                                          std::max(2, int(androidCanvasSize.y)));
    m_rawImage = gameObject().Get<RawImage>();
}

void PaintingCanvasRenderer::OnEnable() {
    // A stroke is sampled once a frame, so painting asks for more frames than the menus do, and only while the
    // canvas is there: the menu the child goes back to runs at its own pace again.
    m_frameRateBefore = Screen::wishes().targetFrameRate;
    Screen::wishes().targetFrameRate = kFrameRate;
}

void PaintingCanvasRenderer::OnDisable() {
    if (m_frameRateBefore) Screen::wishes().targetFrameRate = *std::exchange(m_frameRateBefore, std::nullopt);
}

void PaintingCanvasRenderer::Clear() {
    if (!m_compute) OnWake();
    m_compute->Clear();
    if (m_rawImage) m_rawImage->texture = m_compute->canvasTexture();
    if (defaultFill) m_compute->FillCanvas(nullptr);
}

Shared<Texture> PaintingCanvasRenderer::texture() const { return m_compute ? m_compute->canvasTexture() : nullptr; }

float PaintingCanvasRenderer::aspect() const {
    return androidCanvasSize.x > 0 && androidCanvasSize.y > 0 ? androidCanvasSize.x / androidCanvasSize.y : 1.0f;
}

void PaintingCanvasRenderer::ApplyPaint(const PaintingBlob& blob, const PaintingBrushConfigurationInfo& configuration,
                                        Color paint) {
    const float h = configuration.size;
    const float aspect = iosCanvasSize.x > 0 ? iosCanvasSize.y / iosCanvasSize.x : 1.0f;
    const float w = h * aspect;
    PaintingOperation operation;
    operation.stampRect = Vec4(blob.UV.x - w / 2, blob.UV.y - h / 2, w, h);
    operation.stampTint = configuration.blendMode == PaintingBlendModes::Subtractive
                              ? Vec4(1)
                              : Vec4(paint.r, paint.g, paint.b, paint.a * configuration.alpha);
    operation.stampRotation = configuration.rotation;
    operation.blendMode = configuration.blendMode;
    operation.stampTexture = configuration.texture;
    operation.bytes = configuration.bytes;
    operation.stampTextureSize = Vec2(configuration.width, configuration.height);
    m_paintOperations.push_back(std::move(operation));
}

void PaintingCanvasRenderer::Flush() {
    if (m_paintOperations.empty() || !m_compute) return;
    // The CPU back end takes one tint a batch, so a batch ends wherever the colour changes (a rainbow stroke, or
    // paint and eraser in one frame).
    size_t start = 0;
    std::vector<PaintingOperation> run;
    for (size_t i = 1; i <= m_paintOperations.size(); ++i) {
        if (i == m_paintOperations.size() || m_paintOperations[i].stampTint != m_paintOperations[start].stampTint) {
            run.assign(m_paintOperations.begin() + long(start), m_paintOperations.begin() + long(i));
            m_compute->ApplyPaintBuffer(run);
            start = i;
        }
    }
    m_paintOperations.clear();
}
