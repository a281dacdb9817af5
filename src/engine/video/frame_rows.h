#pragma once

// Putting a decoded video picture on the screen. It names FFmpeg's types, so only the video players' own sources
// include it.

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

/// Converts a decoded picture into RGBA rows from the bottom up, as textures keep them, so that the pixels go onto a
/// texture as they are, without a flipped copy on the main thread. `rgba` holds `width` by `height` texels.
inline void ConvertBottomUp(SwsContext& scaler, const AVFrame& decoded, int width, int height, uint8_t* rgba) {
    const int stride = width * 4;
    uint8_t* planes[4] = {rgba + size_t(height - 1) * size_t(stride), nullptr, nullptr, nullptr};
    int strides[4] = {-stride, 0, 0, 0};
    sws_scale(&scaler, decoded.data, decoded.linesize, 0, decoded.height, planes, strides);
}

/// Hands a picture's rows from the bottom up to `texture`, which is made anew only when the size changes.
inline void PutOnTexture(Shared<Texture>& texture, int width, int height, std::vector<uint8_t> rgba) {
    if (!texture || texture->width() != width || texture->height() != height) {
        texture = Texture::FromPixels(width, height, std::move(rgba));
        texture->SetOpaque(true);  // the scaler writes full alpha
    } else {
        texture->SetPixels(std::move(rgba));
    }
}
