#include "activities/play/painting/painting_compute.h"

#include <algorithm>
#include <array>

#include "engine/scene/log.h"

namespace {

// The blend of one channel, c + f × (t − c) truncated, depends only on the texel's alpha, the tint byte and the
// canvas byte. A batch has one tint, so a table per channel over (alpha, canvas byte) gives every result by lookup,
// built lazily for the alphas that the batch's brushes use.
class BlendTable {
public:
    explicit BlendTable(const uint8_t tint[4]) { std::copy(tint, tint + 4, m_tint.begin()); }

    const uint8_t* Row(uint8_t alpha) {
        if (!m_built[alpha]) Build(alpha);
        return m_rows[alpha].data();
    }

private:
    void Build(uint8_t alpha) {
        const float f = PaintingComputeFallback::kAlphaStrength * float(alpha) * 0.01f;
        auto& row = m_rows[alpha];
        for (int c = 0; c < 256; ++c) {
            for (int channel = 0; channel < 4; ++channel) {
                row[c * 4 + channel] = uint8_t(int(f * float(int(m_tint[channel]) - c) + float(c)));
            }
        }
        m_built[alpha] = true;
    }

    std::array<uint8_t, 4> m_tint{};
    std::array<bool, 256> m_built{};
    std::array<std::array<uint8_t, 1024>, 256> m_rows{};
};

void StampWith(std::vector<uint8_t>& canvas, int width, int height, const PaintingOperation& operation,
               BlendTable& table) {
    const auto* bytes = operation.bytes.get();
    const int bw = int(operation.stampTextureSize.x), bh = int(operation.stampTextureSize.y);
    if (!bytes || bw <= 0 || bh <= 0 || bytes->size() < size_t(bw) * bh * 4) return;
    if (canvas.size() < size_t(width) * height * 4 || width <= 0 || height <= 1) return;

    const int px = int(operation.stampRect.x * float(width));
    const int py = int(operation.stampRect.y * float(height));
    // A stamp is moved inside the canvas rather than cut at its edge; row 0 is never a first row.
    int startX = px < 0 ? 0 : px;
    if (px + bw >= width) startX = width - bw;
    int startY = py < 1 ? 1 : py;
    if (py + bh >= height) startY = height - bh;
    // A brush larger than the canvas cannot be moved inside it, so what lies outside is dropped.
    const int fromX = std::max(0, -startX), toX = std::min(bw, width - startX);
    const int fromY = std::max(0, -startY), toY = std::min(bh, height - startY);

    const uint8_t* brush = bytes->data();
    uint8_t* paper = canvas.data();
    for (int y = fromY; y < toY; ++y) {
        const uint8_t* texel = brush + (size_t(y) * bw + fromX) * 4;
        uint8_t* at = paper + ((size_t(startY + y) * width) + startX + fromX) * 4;
        for (int x = fromX; x < toX; ++x, texel += 4, at += 4) {
            const uint8_t alpha = texel[3];
            if (alpha == 0) continue;  // f is 0: the canvas stays as it is
            const uint8_t* row = table.Row(alpha);
            at[0] = row[at[0] * 4 + 0];
            at[1] = row[at[1] * 4 + 1];
            at[2] = row[at[2] * 4 + 2];
            at[3] = row[at[3] * 4 + 3];
        }
    }
}

void TintBytes(const Vec4& tint, uint8_t out[4]) {
    const float channels[4] = {tint.x, tint.y, tint.z, tint.w};
    for (int i = 0; i < 4; ++i) out[i] = uint8_t(std::clamp(int(channels[i] * 255.0f), 0, 255));
}

}  // namespace

PaintingComputeFallback::PaintingComputeFallback(int width, int height)
    : m_width(std::max(width, 2)), m_height(std::max(height, 2)) {
    Log::Info("[PaintingCompute] Using Compute Fallback!");
    Clear();
}

void PaintingComputeFallback::Clear() {
    m_canvasTexture = Texture::Create(m_width, m_height);
    m_pixels.assign(size_t(m_width) * m_height * 4, 0);
}

void PaintingComputeFallback::FillCanvas(const Shared<Texture>&) {
    std::fill(m_pixels.begin(), m_pixels.end(), uint8_t(255));
    Upload();
}

void PaintingComputeFallback::Upload() {
    if (!m_canvasTexture) return;
    m_canvasTexture->EditPixels() = m_pixels;
    m_canvasTexture->Apply();
}

void PaintingComputeFallback::ApplyPaintBuffer(const std::vector<PaintingOperation>& operations) {
    if (operations.empty()) return;
    uint8_t tint[4];
    TintBytes(operations.front().stampTint, tint);
    auto table = std::make_unique<BlendTable>(tint);
    for (const PaintingOperation& operation : operations) StampWith(m_pixels, m_width, m_height, operation, *table);
    Upload();
}

void PaintingComputeFallback::Stamp(std::vector<uint8_t>& canvas, int width, int height,
                                    const PaintingOperation& operation, const uint8_t tint[4]) {
    auto table = std::make_unique<BlendTable>(tint);
    StampWith(canvas, width, height, operation, *table);
}
