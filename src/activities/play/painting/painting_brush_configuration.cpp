/*
 * Turns a brush tool's pictures into ready texel blocks, then hands out one brush description per
 * stamp. Prepare runs on waking and resamples every picture to the brush's size on the canvas, so
 * stamping only picks a block and shares its pointer. GetConfiguration keeps one cached
 * description and renews its rotation, texels and texture on each call. Size, alpha and blend mode
 * stay in it as Prepare copied them, so changing those fields later needs another Prepare.
 */
#include "activities/play/painting/painting_brush_configuration.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/scene/log.h"
#include "engine/scene/random.h"

namespace {

// Bilinear resampling of the sprite's part of its texture into a square of `side` texels.
std::vector<uint8_t> Resample(const Sprite& sprite, int side) {
    std::vector<uint8_t> out(size_t(side) * side * 4, 0);
    const Shared<Texture>& texture = sprite.texture();
    // A picture that can't be read gives a full-sized block of zeros, so its length still matches
    // `side`.
    if (!texture || side <= 0) return out;
    const auto& pixels = texture->GetPixels();
    const int tw = texture->width(), th = texture->height();
    if (pixels.size() < size_t(tw) * th * 4 || tw <= 0 || th <= 0) return out;
    const Rect rect = sprite.rect();
    const float rx = rect.min.x, ry = rect.min.y, rw = rect.size().x, rh = rect.size().y;
    auto texel = [&](int x, int y, int channel) {
        // Clamping to the sprite's own rectangle first keeps neighbouring pictures in a shared
        // texture from bleeding in at the edges. The inner max keeps the upper bound from falling
        // below the lower, which std::clamp does not allow.
        x = std::clamp(x, int(rx), std::max(int(rx), int(rx + rw) - 1));
        y = std::clamp(y, int(ry), std::max(int(ry), int(ry + rh) - 1));
        x = std::clamp(x, 0, tw - 1);
        y = std::clamp(y, 0, th - 1);
        return float(pixels[(size_t(y) * tw + x) * 4 + channel]);
    };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Texel centres are matched, not corners: 2 texels enlarged to 4 put x = 0 at 0.5 * 2
            // / 4 - 0.5 = -0.25 from the rectangle's left. Floor then gives -1 with fx 0.75, where
            // a plain cast would give 0 and a negative weight.
            const float sx = rx + (float(x) + 0.5f) * rw / float(side) - 0.5f;
            const float sy = ry + (float(y) + 0.5f) * rh / float(side) - 0.5f;
            const int x0 = int(std::floor(sx)), y0 = int(std::floor(sy));
            const float fx = sx - float(x0), fy = sy - float(y0);
            for (int c = 0; c < 4; ++c) {
                const float top = texel(x0, y0 + 1, c) * (1 - fx) + texel(x0 + 1, y0 + 1, c) * fx;
                const float bottom = texel(x0, y0, c) * (1 - fx) + texel(x0 + 1, y0, c) * fx;
                out[(size_t(y) * side + x) * 4 + c] = uint8_t(std::clamp(bottom * (1 - fy) + top * fy, 0.0f, 255.0f));
            }
        }
    }
    return out;
}

}  // namespace

void PaintingBrushConfiguration::Bind(Fields& fields) {
    FIELDS(brushSize, brushAlpha, blendMode, randomTextureRotate, androidBrushTextureStyle, androidBrushTextures,
           m_canvasHeight);
}

void PaintingBrushConfiguration::Prepare() {
    m_textureBytes.clear();
    // For example, 0.05 of 512 is 25.6, which rounds to 26 texels a side.
    m_side = std::max(1, int(std::lround(brushSize * float(m_canvasHeight))));
    for (const auto& sprite : androidBrushTextures) {
        if (!sprite) {
            Log::Error("[PaintingBrushConfiguration] {} has an empty brush picture", gameObject().name);
            // The empty entry keeps later indices in step with androidBrushTextures.
            m_textureBytes.push_back(std::make_shared<const std::vector<uint8_t>>());
            continue;
        }
        m_textureBytes.push_back(std::make_shared<const std::vector<uint8_t>>(Resample(*sprite, m_side)));
    }
    m_configInfo = PaintingBrushConfigurationInfo::DEFAULT();
    m_configInfo.size = GetBrushSize();
    m_configInfo.alpha = GetPaintAlpha();
    m_configInfo.blendMode = blendMode;
    m_configInfo.width = m_configInfo.height = m_side;
    // Fills in the first texels and texture; in Sequential style this also uses up one turn.
    GetConfiguration({});
}

int PaintingBrushConfiguration::NextTextureIndex() {
    const int n = int(m_textureBytes.size());
    switch (androidBrushTextureStyle) {
        case BrushTextureStyles::Single:
            return 0;
        case BrushTextureStyles::Sequential: {
            // The cycle runs over all but the last texture of a set of several.
            const int index = n > 0 ? std::clamp(brushTextureIndex, 0, n - 1) : 0;
            // With four textures the indices run 0, 1, 2, 0.
            brushTextureIndex = index + 1 >= n - 1 ? 0 : index + 1;
            return index;
        }
        case BrushTextureStyles::Random:
            brushTextureIndex = n <= 1 ? 0 : Random::Range(0, n - 1);
            return brushTextureIndex;
    }
    return 0;
}

float PaintingBrushConfiguration::GetBrushRotation() const {
    return randomTextureRotate ? float(Random::Range(0, 360)) : 0.0f;
}

// Every call takes a turn, including those the brush controller makes only to learn the size for
// spacing.
PaintingBrushConfigurationInfo PaintingBrushConfiguration::GetConfiguration(const PaintingBlob&) {
    const int index = NextTextureIndex();
    m_configInfo.rotation = GetBrushRotation();
    // With no pictures, the texels and texture stay as DEFAULT set them.
    if (index < int(m_textureBytes.size())) {
        m_configInfo.bytes = m_textureBytes[size_t(index)];
        m_configInfo.texture = index < int(androidBrushTextures.size()) && androidBrushTextures[size_t(index)]
                                   ? androidBrushTextures[size_t(index)]->texture()
                                   : Shared<Texture>();
    }
    return m_configInfo;
}
