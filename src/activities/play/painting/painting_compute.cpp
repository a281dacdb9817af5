#include "activities/play/painting/painting_compute.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/scene/log.h"

namespace {

// Per batch: the tint as floats, and the strength for each texel alpha.
struct Blend {
    explicit Blend(const uint8_t tint[4]) {
        for (int c = 0; c < 4; ++c) this->tint[c] = float(tint[c]);
        for (int a = 0; a < 256; ++a) strength[a] = PaintingComputeFallback::kAlphaStrength * float(a) * 0.01f;
    }
    float tint[4];
    std::array<float, 256> strength;
};

// One texel by the rule c + f × (t − c), truncated.
inline void BlendTexel(uint8_t* at, float f, const Blend& blend) {
    for (int c = 0; c < 4; ++c) {
        const float value = float(at[c]);
        at[c] = uint8_t(int(f * (blend.tint[c] - value) + value));
    }
}

// A run of texels of one brush row onto one canvas row. Four texels go at once through the vector unit, with the
// same float steps as the rule, so the bytes are the same as one at a time.
void BlendRun(uint8_t* at, const uint8_t* texel, int count, const Blend& blend) {
    int x = 0;
#if defined(__SSE2__)
    const __m128 tint = _mm_loadu_ps(blend.tint);
    const __m128i zero = _mm_setzero_si128();
    for (; x + 4 <= count; x += 4, at += 16, texel += 16) {
        const uint8_t a0 = texel[3], a1 = texel[7], a2 = texel[11], a3 = texel[15];
        if ((a0 | a1 | a2 | a3) == 0) continue;  // nothing to paint under these four
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
        const __m128 c[4] = {
            _mm_cvtepi32_ps(_mm_unpacklo_epi16(low, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(low, zero)),
            _mm_cvtepi32_ps(_mm_unpacklo_epi16(high, zero)), _mm_cvtepi32_ps(_mm_unpackhi_epi16(high, zero))};
        const float f[4] = {blend.strength[a0], blend.strength[a1], blend.strength[a2], blend.strength[a3]};
        __m128i mixed[4];
        for (int i = 0; i < 4; ++i) {
            const __m128 value = _mm_add_ps(_mm_mul_ps(_mm_set1_ps(f[i]), _mm_sub_ps(tint, c[i])), c[i]);
            mixed[i] = _mm_cvttps_epi32(value);
        }
        const __m128i packed =
            _mm_packus_epi16(_mm_packs_epi32(mixed[0], mixed[1]), _mm_packs_epi32(mixed[2], mixed[3]));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), packed);
    }
#endif
    for (; x < count; ++x, at += 4, texel += 4) {
        if (texel[3] != 0) BlendTexel(at, blend.strength[texel[3]], blend);
    }
}

void StampWith(std::vector<uint8_t>& canvas, int width, int height, const PaintingOperation& operation,
               const Blend& blend) {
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
        BlendRun(at, texel, toX - fromX, blend);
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
    const Blend blend(tint);
    for (const PaintingOperation& operation : operations) StampWith(m_pixels, m_width, m_height, operation, blend);
    Upload();
}

void PaintingComputeFallback::Stamp(std::vector<uint8_t>& canvas, int width, int height,
                                    const PaintingOperation& operation, const uint8_t tint[4]) {
    StampWith(canvas, width, height, operation, Blend(tint));
}
